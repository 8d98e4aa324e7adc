#include "ui/entry_field.h"

#include <algorithm>

#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QMenu>

#include "core/pasted_text.h"
#include "ui/accessibility.h"
#include "ui/focus_ring.h"
#include "ui/fonts.h"

namespace vantorel::ui {

EntryField::EntryField(QWidget* parent, const QString& name, Twips where, qreal points, Rules rules)
    : QLineEdit(parent), rules_(std::move(rules)) {
    placeWidget(*this, name, where);
    takeFont(*this, designFont(points));
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextMargins(0, 0, 0, 0);
    // Digit keys must arrive as plain digits, not as a composing input method's text.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    // A drop would be one more way around the limit; the fields take none.
    setAcceptDrops(false);
    connect(this, &QLineEdit::textChanged, this, &EntryField::onTextChanged);
    ringOnFocus(*this);
    installAccessibility();
}

void EntryField::replaceRange(int start, int end, const QString& replacement) {
    const int size = int(text().size());
    start = std::clamp(start, 0, size);
    end = std::clamp(end, start, size);
    setSelection(start, end - start);
    if (!replacement.isEmpty()) {
        offer(QString::fromStdString(plainPastedNumber(replacement.toStdString())), Origin::Paste);
    } else if (end > start) {
        del();  // the line edit's own deletion, settled like Delete
    }
}

void EntryField::empty() {
    // The caret and the selection go with the text; the emptying is what gets said.
    withoutCaretNews(*this, [this] { write(QString()); });
}

QString EntryField::passKeyFilter(const QString& typed) const {
    QString accepted;
    for (const QChar c : typed) {
        const char16_t code = rules_.keyPress ? rules_.keyPress(c.unicode()) : c.unicode();
        if (code != 0) {
            accepted.append(QChar(code));
        }
    }
    return accepted;
}

void EntryField::keyPressEvent(QKeyEvent* event) {
    finishArrival();
    emit keyDown(event->key());
    const QString typed = event->text();
    if (typed.isEmpty()) {
        // Keys without a character: caret movement, Delete, Shift+Insert...
        if (event->matches(QKeySequence::Paste)) {
            pasteFrom(QClipboard::Clipboard);
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    QString accepted = passKeyFilter(typed);
    const bool printable = std::all_of(typed.begin(), typed.end(), [](QChar c) { return c.isPrint(); });
    if (printable && accepted.size() < typed.size()) {
        emit refused(Refusal::KeyNotAccepted);  // a letter or sign, not Enter or a control key
    }
    if (accepted == QStringLiteral("\b")) {
        // Backspace deletes as it always does; the change is settled afterwards.
        QLineEdit::keyPressEvent(event);
        return;
    }
    accepted.remove(QChar(u'\b'));
    if (!accepted.isEmpty()) {
        offer(accepted, Origin::Typing);
    }
}

void EntryField::inputMethodEvent(QInputMethodEvent* event) {
    finishArrival();
    event->accept();
    const QString accepted = passKeyFilter(event->commitString()).remove(QChar(u'\b'));
    if (!accepted.isEmpty()) {
        offer(accepted, Origin::Typing);
    }
}

// Text that is about to go in where the caret or selection stands.
void EntryField::offer(const QString& inserted, Origin origin) {
    const int at = hasSelectedText() ? selectionStart() : cursorPosition();
    QString candidate = text();
    candidate.replace(at, selectedText().size(), inserted);
    settle(candidate, inserted, origin);
}

// The one place that decides what a change makes of the field.
void EntryField::settle(const QString& candidate, const QString& inserted, Origin origin) {
    // The maximum length bounds the text as made, commas included, and its
    // normal form, so that a regrouped paste is never cut into another number.
    const bool fitsAsMade = fits(candidate);
    const QString normal = fitsAsMade && rules_.change ? rules_.change(candidate) : candidate;
    if (!fitsAsMade || !fits(normal)) {
        if (text() != settled_) {
            write(settled_);  // an edit that has already happened is taken back
        }
        emit refused(origin == Origin::Typing ? Refusal::KeyTooLong : Refusal::PasteTooLong);
        return;
    }
    if (rules_.change) {
        write(normal);
        return;
    }
    if (origin != Origin::Edit) {
        // Inserted the ordinary way, so the user's own typing can be undone.
        writing_ = true;
        insert(inserted);
        writing_ = false;
    }
    settled_ = text();
}

bool EntryField::fits(const QString& text) const {
    return text.size() <= rules_.maxLength;
}

void EntryField::write(const QString& text) {
    // setText also drops the undo history: what the program writes cannot be undone.
    writing_ = true;
    setText(text);
    writing_ = false;
    settled_ = text;
}

void EntryField::onTextChanged() {
    if (!writing_) {
        // An edit made inside the line edit: Backspace, Delete, Cut, Undo, Redo.
        settle(text(), QString(), Origin::Edit);
    }
}

void EntryField::pasteFrom(QClipboard::Mode mode) {
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    if (!pasted.isEmpty()) {
        offer(QString::fromStdString(plainPastedNumber(pasted.toStdString())), Origin::Paste);
    }
}

bool EntryField::event(QEvent* event) {
    // Ctrl+C is the window's, for a selected result: the fields take none of
    // the clipboard shortcuts.
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}

void EntryField::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        setCursorPosition(cursorPositionAt(event->position().toPoint()));
        pasteFrom(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void EntryField::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::ShortcutFocusReason) {
        QLineEdit::focusInEvent(event);
        return;
    }
    // A field reached from the keyboard selects its text, and Qt does that
    // before it tells assistive technology of the focus. Orca then takes the
    // selection for the arrival and reads neither the caption nor the role.
    // Arrive first; select once Qt has reported the focus, or at the next key
    // if that comes sooner.
    QFocusEvent arrival(QEvent::FocusIn, Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&arrival);
    selectOnArrival_ = true;
    QMetaObject::invokeMethod(this, &EntryField::finishArrival, Qt::QueuedConnection);
}

void EntryField::finishArrival() {
    if (selectOnArrival_ && hasFocus() && !hasSelectedText()) {
        selectAll();
    }
    selectOnArrival_ = false;
}

void EntryField::focusOutEvent(QFocusEvent* event) {
    selectOnArrival_ = false;
    // Qt drops the selection as the focus leaves; Orca would say "Text
    // unselected." of the field being left, before the next one's caption.
    withoutCaretNews(*this, [this, event] { QLineEdit::focusOutEvent(event); });
}

void EntryField::mousePressEvent(QMouseEvent* event) {
    selectOnArrival_ = false;
    QLineEdit::mousePressEvent(event);
}

void EntryField::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Qt 6.4's menu names its actions only by their texts, which end in a tab
    // and the action's shortcut; the shortcuts are what tell them apart.
    // Re-check with each newer Qt: once it names them itself, use its names.
    const struct {
        QKeySequence::StandardKey key;
        const char* name;
    } known[] = {{QKeySequence::Undo, "edit-undo"}, {QKeySequence::Redo, "edit-redo"},
                 {QKeySequence::Cut, "edit-cut"},   {QKeySequence::Copy, "edit-copy"},
                 {QKeySequence::Paste, "edit-paste"}, {QKeySequence::SelectAll, "select-all"}};
    QAction* previous = nullptr;
    for (QAction* action : menu->actions()) {
        const QString hint = action->text().section(QChar(u'\t'), 1);
        for (const auto& k : known) {
            if (!hint.isEmpty() && hint == QKeySequence(k.key).toString(QKeySequence::NativeText)) {
                action->setObjectName(QLatin1String(k.name));
            }
        }
        // Two have no shortcut text: Delete, which has no shortcut, and Copy,
        // whose text drops its shortcut while the window's own Ctrl+C is set.
        if (previous != nullptr && !action->isSeparator() && action->objectName().isEmpty()) {
            if (previous->objectName() == QLatin1String("edit-paste")) {
                action->setObjectName(QStringLiteral("edit-delete"));
            } else if (previous->objectName() == QLatin1String("edit-cut")) {
                action->setObjectName(QStringLiteral("edit-copy"));
            }
        }
        // The fields discard the control-key shortcuts; the menu must not offer them.
        action->setText(action->text().section(QChar(u'\t'), 0, 0));
        previous = action;
    }
    // A paste through the menu is measured before it goes in, like any other.
    if (auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        disconnect(paste, &QAction::triggered, nullptr, nullptr);
        connect(paste, &QAction::triggered, this, [this] { pasteFrom(QClipboard::Clipboard); });
    }
    menu->popup(event->globalPos());
}

}  // namespace vantorel::ui
