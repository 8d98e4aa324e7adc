#include "ui/entry_field.h"

#include <algorithm>

#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QMenu>

#include "core/pasted_text.h"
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
    write(QString());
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
    // if that comes sooner. Seen with Qt 6.4 and Orca 43; re-check on Qt 6.5
    // and later, and drop this once Qt reports the focus first.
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
    QLineEdit::focusOutEvent(event);
}

void EntryField::mousePressEvent(QMouseEvent* event) {
    selectOnArrival_ = false;
    QLineEdit::mousePressEvent(event);
}

// A drop would be one more way around the rules; whatever delivers one, the
// fields take none.
void EntryField::dragEnterEvent(QDragEnterEvent* event) {
    event->ignore();
}

void EntryField::dropEvent(QDropEvent* event) {
    event->ignore();
}

void EntryField::contextMenuEvent(QContextMenuEvent* event) {
    // Qt's own entries in Qt's own words, without the shortcut hints: the
    // fields take none of the control-key shortcuts. A paste through the menu
    // is measured before it goes in, like any other.
    const auto qtText = [](const char* text) { return QCoreApplication::translate("QLineEdit", text); };
    const bool hasText = !text().isEmpty();
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto add = [&](const char* name, const char* text, bool enabled, auto&& slot) {
        QAction* action = menu->addAction(qtText(text), this, slot);
        action->setObjectName(QLatin1String(name));
        action->setEnabled(enabled);
    };
    add("edit-undo", "&Undo", isUndoAvailable(), &QLineEdit::undo);
    add("edit-redo", "&Redo", isRedoAvailable(), &QLineEdit::redo);
    menu->addSeparator();
    add("edit-cut", "Cu&t", hasSelectedText(), &QLineEdit::cut);
    add("edit-copy", "&Copy", hasSelectedText(), &QLineEdit::copy);
    add("edit-paste", "&Paste", !QGuiApplication::clipboard()->text().isEmpty(),
        [this] { pasteFrom(QClipboard::Clipboard); });
    add("edit-delete", "Delete", hasSelectedText(), &QLineEdit::del);
    menu->addSeparator();
    add("select-all", "Select All", hasText && selectedText() != text(), &QLineEdit::selectAll);
    menu->popup(event->globalPos());
    event->accept();
}

// Found from the line edit's own layout of the text: cursorPositionAt answers
// the caret place nearest a point, so the first x where it answers the end of
// the text is the last character's middle; the font's advances place the rest.
QRect EntryField::characterBox(int offset) {
    const QString shown = text();
    if (offset < 0 || offset >= shown.size()) {
        return {};
    }
    const int middle = height() / 2;
    const int end = int(shown.size());
    int lo = 0;
    int hi = width();
    while (lo < hi) {
        const int x = (lo + hi) / 2;
        if (cursorPositionAt(QPoint(x, middle)) >= end) {
            hi = x;
        } else {
            lo = x + 1;
        }
    }
    const QFontMetrics metrics = fontMetrics();
    const int textRight = lo + metrics.horizontalAdvance(shown.back()) / 2;
    const int left = textRight - metrics.horizontalAdvance(shown) + metrics.horizontalAdvance(shown.left(offset));
    const QRect inside = contentsRect();
    return QRect(left, inside.top(), metrics.horizontalAdvance(shown.at(offset)), inside.height());
}

int EntryField::characterAt(const QPoint& point) {
    for (int i = 0; i < text().size(); ++i) {
        if (characterBox(i).contains(point)) {
            return i;
        }
    }
    return -1;
}

}  // namespace vantorel::ui
