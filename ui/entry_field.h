#pragma once

// A one-line entry field that keeps its text to the field's rules.
//
// Everything that would change the text comes down to one path: a candidate
// text, and one function (`settle`) that decides what the field then shows.
// The candidate must fit the maximum length as made, its normal form (the
// field's change rule) must fit too, and then the field shows that normal
// form. What does not fit is refused whole, never cut into another number,
// and each refusal is reported with `refused()`:
//
//   typing        each typed character passes the key filter (the character,
//                 or 0 to discard it); a discarded letter or sign is reported;
//   paste         read as people write numbers ("１，０００円" -> 1,000), then
//                 taken whole or refused whole: refused where a control
//                 character is left inside it, or where the field's normal
//                 form would round it into another number ("1234.5" in a
//                 field of whole yen);
//   either        drops the invisible format characters pages carry (the
//                 left-to-right mark, zero-width spaces, the byte-order mark)
//                 wherever they stand, before it is read;
//   commit        text an input method, an on-screen keyboard or Wayland's
//                 text input still sends, read like a paste and taken only if
//                 every character is one the field takes: "百万" or "12月"
//                 never leave a prefix behind;
//   edit          what the line edit does itself (Backspace, the context
//                 menu's cut and delete, assistive technology's deletions).
//
// The input method is kept out of the field's keys (the field answers the
// input-method query with "not enabled"), so a digit key is a digit whatever
// the input method's mode. Delete empties the whole field. The field keeps
// its own undo history of settled texts, so the context menu's undo also
// takes back Delete's emptying and the regrouping of the digits; the
// control-key shortcuts, Ctrl+Z among them, do nothing in the field.

#include <QtGui/QClipboard>
#include <QtWidgets/QLineEdit>

#include <vector>

#include "ui/fields_and_results.h"

namespace vantorel::ui {

class EntryField : public QLineEdit {
    Q_OBJECT
public:
    enum class Refusal {
        KeyNotAccepted,
        KeyTooLong,
        PasteTooLong,
        PasteHasControlCharacter,  // a tab, bell, escape... inside the pasted text
        PasteNotWhole,             // a decimal where the field holds whole numbers
        CommitNotAccepted,
        CommitTooLong
    };

    // The field `row` describes, at its place in `parent`.
    EntryField(QWidget* parent, const EntryFieldRow& row, qreal points);

    const EntryFieldRow& row() const { return row_; }

    // Empties the field as the Clear command does: nothing is left to undo.
    void empty();

    // An edit asked for by assistive technology: the text from `start` to
    // `end` becomes `replacement`, under the same rules as a paste.
    void replaceRange(int start, int end, const QString& replacement);

    // The field's own history of what it showed, for the context menu.
    bool canUndo() const { return !undoHistory_.empty(); }
    bool canRedo() const { return !redoHistory_.empty(); }
    void undoEdit();
    void redoEdit();

    // Where character `offset` of the text stands, in the field's own
    // coordinates (null past the text), and the character at a point (-1
    // for none): for assistive technology, which reads by character.
    QRect characterBox(int offset);
    int characterAt(const QPoint& point);

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    void emptiedByDelete();
    void refused(vantorel::ui::EntryField::Refusal refusal);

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
    enum class Origin { Typing, Paste, Commit, Edit };

    QString passKeyFilter(const QString& typed) const;
    bool normalises() const { return !row_.mask.empty(); }
    QString normalForm(const QString& text) const;
    QString readPaste(const QString& pasted) const;
    bool takesWhenCommitted(const QString& plain) const;
    void offer(const QString& inserted, Origin origin);
    void settle(const QString& candidate, int caret, Origin origin);
    bool fits(const QString& text) const;
    void showText(const QString& shown, qsizetype caret);
    void stepThroughHistory(std::vector<QString>& from, std::vector<QString>& to);
    void pasteFrom(QClipboard::Mode mode);
    void onTextChanged();
    void finishArrival();

    const EntryFieldRow& row_;
    QString settled_;  // what the field showed after the last change was settled
    std::vector<QString> undoHistory_;  // earlier settled texts, the latest last
    std::vector<QString> redoHistory_;
    bool writing_ = false;
    bool selectOnArrival_ = false;  // reached from the keyboard, text not yet selected
};

}  // namespace vantorel::ui
