#pragma once

// A one-line entry field that keeps its text to the field's rules.
//
// Every edit becomes a candidate text, and one function decides what the
// field then shows: the candidate as typed must fit the maximum length, its
// normal form (the change handler's answer) must fit too, and then the field
// shows that normal form, written once. A typed character that does not fit
// is dropped, as any maximum length does; a paste that does not fit is
// refused whole rather than cut into another number. Each says so with
// `refused()`. A paste is first made plain: "１，０００円" is taken as 1,000.
//
//   key down    every key, before anything else happens to it (`keyDown`);
//   key press   each typed character, through the key press handler: the
//               character to insert, or 0 to discard it;
//   change      after every change of the text: the change handler gives the
//               text's normal form (none: the text stays as it is).
//
// The input method is off and drops are not taken; a commit that still
// arrives passes the key press handler like typing.

#include <QtGui/QClipboard>
#include <QtWidgets/QLineEdit>

#include <functional>

#include "ui/geometry.h"

namespace vantorel::ui {

class EntryField : public QLineEdit {
    Q_OBJECT
public:
    using KeyPressHandler = std::function<char16_t(char16_t)>;
    using ChangeHandler = std::function<QString(const QString&)>;
    enum class Refusal { PasteTooLong, KeyTooLong, KeyNotAccepted };

    struct Rules {
        int maxLength;
        KeyPressHandler keyPress;
        ChangeHandler change;  // empty for a field that is not normalised
    };

    EntryField(QWidget* parent, const QString& name, Twips place, qreal points, Rules rules);

    // Empties the field as the program does (Clear, the Delete key): nothing
    // is left to undo.
    void empty();

    // An edit asked for by assistive technology: the text from `start` to
    // `end` becomes `replacement`, under the same rules as a paste.
    void replaceRange(int start, int end, const QString& replacement);

    // Where character `offset` of the text stands, in the field's own
    // coordinates (null past the text), and the character at a point (-1
    // for none): for assistive technology, which reads by character.
    QRect characterBox(int offset);
    int characterAt(const QPoint& point);

signals:
    void keyDown(int key);
    void refused(vantorel::ui::EntryField::Refusal refusal);

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    enum class Origin { Typing, Paste, Edit };

    QString passKeyFilter(const QString& typed) const;
    void offer(const QString& inserted, Origin origin);
    void settle(const QString& candidate, const QString& inserted, Origin origin);
    bool fits(const QString& text) const;
    void write(const QString& text);
    void pasteFrom(QClipboard::Mode mode);
    void onTextChanged();
    void finishArrival();

    Rules rules_;
    QString settled_;  // what the field showed after the last change was settled
    bool writing_ = false;
    bool selectOnArrival_ = false;  // reached from the keyboard, text not yet selected
};

}  // namespace vantorel::ui
