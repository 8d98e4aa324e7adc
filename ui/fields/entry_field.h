#pragma once

// A one-line entry field that keeps its text to the field's rules. The rules
// themselves (entry_rules.h) hold the text, the caret after a change and the
// field's own history, and belong to the window's model: this widget is a
// view over them, as Qt's line edit is over its text control. It turns Qt's
// events into their questions, shows the answers and reports each refusal
// with `refused()`. The line edit keeps the caret and the selection, and
// edits nothing itself:
//
//   a key         its text, to the key filter; Backspace (Ctrl+Backspace: back
//                 to the start of the word) removes; Delete empties the field;
//   a paste       Shift+Insert, the context menu or a middle click;
//   a commit      text an input method, an on-screen keyboard or assistive
//                 technology sends whole;
//   a removal     Backspace, the context menu's cut and delete, assistive
//                 technology's deletions.
//
// The input method is kept out of the field's keys (the field answers the
// input-method query with "not enabled"), so a digit key is a digit whatever
// the input method's mode. The context menu's undo and redo step through the
// rules' history, which also takes back Delete's emptying and the regrouping
// of the digits; the control-key shortcuts, Ctrl+Z among them, do nothing in
// the field.

#include <QtCore/QEvent>
#include <QtGui/QClipboard>
#include <QtWidgets/QLineEdit>

#include <functional>
#include <memory>
#include <vector>

#include "ui/drawing/text_places.h"
#include "ui/fields/entry_refusal.h"
#include "ui/fields/entry_rules.h"

namespace vantorel::ui {

struct EntryFieldRow;
class SelectionReader;
struct SelectionText;

class EntryField : public QLineEdit {
    Q_OBJECT
public:
    // The field of `rules`' row, at its place in `parent`, showing `rules`,
    // which must outlive it.
    EntryField(QWidget* parent, EntryRules& rules, qreal points);

    const EntryFieldRow& row() const { return rules_.row(); }

    // Draws what the rules hold after the model changed them itself (Clear),
    // without reporting it as the field's own change.
    void showRules();

    // An edit asked for by assistive technology: the text from `start` to
    // `end` becomes `replacement`, under the same rules as a commit.
    void replaceRange(int start, int end, const QString& replacement);

    // A paste from assistive technology that brought nothing to insert.
    void refuseEmptyPaste() { emit refused(EntryRefusal::PasteNotReceived); }

    // The field's own history of what it showed, for the context menu.
    bool canUndo() const { return rules_.canUndo(); }
    bool canRedo() const { return rules_.canRedo(); }
    void undoEdit();
    void redoEdit();

    // The text as drawn, in the field's own coordinates, for assistive
    // technology (not const: the line edit answers where its caret would go
    // only to a caller that could move it).
    DrawnLine drawnLine();

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    // Where pastes read the primary selection and the clipboard from, without
    // holding up the window; with none, they are read through Qt at once.
    void setSelectionReader(SelectionReader* reader) { selectionReader_ = reader; }

signals:
    // The field's text as the rules changed it: once for each act that
    // changes it, and only then.
    void changed(const QString& text);
    void emptiedByDelete();
    void refused(vantorel::ui::EntryRefusal refusal);

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Whether the text is to be selected once a keyboard arrival has been
    // reported to assistive technology (see focusInEvent).
    enum class Arrival { Settled, SelectionPending };

    TextSpan spanHere() const;
    // The span Backspace takes out: the selection, or else the character (or,
    // by word, the characters) before the caret.
    TextSpan backspaceSpan(bool byWord);
    // Named apart from QWidget::show, which it must not hide.
    void showAnswer(const EntryAnswer& answer);
    void pasteFrom(QClipboard::Mode mode);
    void takePaste(const SelectionText& got);
    void paste(const QString& clipboardText);
    // What the user does in the field while a paste is on its way waits for
    // it, so that it follows the paste, in the order it was done.
    bool waitsForPaste(const QEvent& event) const;
    void releaseHeldInput();
    void cutSelection();
    void deleteSelection();
    void finishArrival();

    EntryRules& rules_;
    Arrival arrival_ = Arrival::Settled;
    SelectionReader* selectionReader_ = nullptr;
    bool awaitingPaste_ = false;
    TextSpan pasteSpan_;  // where the paste on its way goes
    bool showingAnswer_ = false;  // the rules' text is being drawn (see the constructor)
    std::vector<std::function<void()>> heldInput_;
};

}  // namespace vantorel::ui
