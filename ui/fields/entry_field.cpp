#include "ui/fields/entry_field.h"

#include <algorithm>
#include <utility>

#include <QtCore/QPointer>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>

#include "ui/fields/edit_menu.h"
#include "ui/fields/fields_and_results.h"
#include "ui/drawing/focus_ring.h"
#include "ui/desktop/fonts.h"
#include "ui/desktop/selection_reader.h"

namespace vantorel::ui {

namespace {

bool isEditShortcut(const QKeyEvent& event) {
    for (QKeySequence::StandardKey key : {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Undo,
                                          QKeySequence::Redo}) {
        if (event.matches(key)) {
            return true;
        }
    }
    // Ctrl+V; Shift+Insert, the other paste key, pastes.
    return event.matches(QKeySequence::Paste) && event.key() != Qt::Key_Insert;
}

}  // namespace

EntryField::EntryField(QWidget* parent, EntryRules& rules, qreal points) : QLineEdit(parent), rules_(rules) {
    const EntryFieldRow& row = rules.row();
    placeWidget(*this, QString::fromUtf8(row.name), row.place);
    setToolTip(QString::fromUtf8(row.tooltip));
    takeFont(*this, designFont(points));
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The rules hold the field's text. Qt forces a second copy here: a
    // QLineEdit draws, selects, measures and tells assistive technology only
    // the text it holds itself, and its public API cannot lend it another's.
    // So the line edit's text is a picture of the rules', set by showAnswer()
    // alone; any other change (the line edit's own slots: clear, insert,
    // undo...) went round the rules, and the picture is put back.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!showingAnswer_) {
            setText(rules_.text());
        }
    });
    ringOnFocus(*this);
}

// A digit key must arrive as a digit, not as text for a composing input
// method to turn into "１" or "一". Qt 6.4's QLineEdit answers this query
// itself, whatever Qt::WA_InputMethodEnabled says, and the input method asks
// the query, not the attribute; the method's own mode is left as it was.
QVariant EntryField::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImEnabled) {
        return false;
    }
    return QLineEdit::inputMethodQuery(query);
}

void EntryField::replaceRange(int start, int end, const QString& replacement) {
    if (awaitingPaste_) {
        heldInput_.emplace_back([this, start, end, replacement] { replaceRange(start, end, replacement); });
        return;
    }
    finishArrival();
    const int size = int(text().size());
    start = std::clamp(start, 0, size);
    end = std::clamp(end, start, size);
    const TextSpan span{start, end - start};
    // Assistive technology's insertion is how an on-screen keyboard may type.
    showAnswer(replacement.isEmpty() ? rules_.removed(span) : rules_.committed(replacement, span));
}

void EntryField::showRules() {
    showingAnswer_ = true;
    setText(rules_.text());
    showingAnswer_ = false;
    setCursorPosition(rules_.caret());
}

void EntryField::undoEdit() {
    showAnswer(rules_.undo());
}

void EntryField::redoEdit() {
    showAnswer(rules_.redo());
}

// Where a change goes in: the selection, or else the caret.
TextSpan EntryField::spanHere() const {
    return hasSelectedText() ? TextSpan{int(selectionStart()), int(selectedText().size())}
                             : TextSpan{cursorPosition(), 0};
}

TextSpan EntryField::backspaceSpan(bool byWord) {
    if (hasSelectedText()) {
        return spanHere();
    }
    const int caret = cursorPosition();
    if (byWord) {
        // Where the line edit's own word movement stops; the answer to the
        // removal puts the caret where the rules say.
        cursorWordBackward(false);
        return {cursorPosition(), caret - cursorPosition()};
    }
    // One character, both halves of one outside the Basic Multilingual Plane.
    const QString shown = text();
    const int length = caret >= 2 && shown.at(caret - 1).isLowSurrogate() && shown.at(caret - 2).isHighSurrogate() ? 2
                       : caret >= 1                                                                                ? 1
                                                                                                                   : 0;
    return {caret - length, length};
}

// Shows what the rules hold after a change they took, then reports each refusal.
void EntryField::showAnswer(const EntryAnswer& answer) {
    if (answer.changed) {
        showingAnswer_ = true;
        setText(rules_.text());
        showingAnswer_ = false;
        emit changed(rules_.text());
    }
    if (answer.taken) {
        setCursorPosition(rules_.caret());  // ends a selection the change replaced
    }
    for (EntryRefusal refusal : answer.refusals) {
        emit refused(refusal);
    }
}

// A key arrives accepted: the field keeps every key it handles, and hands on
// only what it ignores.
void EntryField::keyPressEvent(QKeyEvent* event) {
    finishArrival();
    if (event->key() == Qt::Key_Delete) {
        // The whole field, whatever the caret, selection or modifiers; the
        // key's own deletion would then act on the empty text.
        showAnswer(rules_.removed({0, int(rules_.text().size())}));
        emit emptiedByDelete();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        return;
    }
    if (isEditShortcut(*event)) {
        // Copy is the window's when nothing is selected here (see event());
        // the rest are off in the fields, and say so: over a selection here,
        // Ctrl+C why the clipboard did not change, and Ctrl+V, Ctrl+X and
        // Ctrl+Z how to paste, cut and undo instead.
        if (!event->matches(QKeySequence::Copy)) {
            emit refused(EntryRefusal::EditKeyOff);
        } else if (hasSelectedText()) {
            emit refused(EntryRefusal::CopyKeyOff);
        }
        return;
    }
    if (event->key() == Qt::Key_Backspace) {
        showAnswer(rules_.removed(backspaceSpan(event->matches(QKeySequence::DeleteStartOfWord))));
        return;
    }
    const QString typed = event->text();
    if (typed.isEmpty()) {
        // Keys without a character: caret movement, Shift+Insert...
        if (event->matches(QKeySequence::Paste)) {
            pasteFrom(QClipboard::Clipboard);
            return;
        }
        QLineEdit::keyPressEvent(event);
        return;
    }
    // A chord is a command (a menu's letter, a shortcut), not typing: it is
    // the window's, and nothing here is refused.
    if (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) {
        event->ignore();
        return;
    }
    showAnswer(rules_.typed(typed, spanHere()));
}

void EntryField::inputMethodEvent(QInputMethodEvent* event) {
    finishArrival();
    // Composing over a selection replaces it, as typing does: the rules take
    // it out first, so that the line edit has nothing of its own to remove.
    if (!event->preeditString().isEmpty() && hasSelectedText()) {
        showAnswer(rules_.removed(spanHere()));
    }
    // Pre-edit text, if an input method sends any, is drawn as Qt draws it;
    // the committed text is the field's to read.
    QInputMethodEvent composing(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&composing);
    const QString commit = event->commitString();
    if (!commit.isEmpty()) {
        showAnswer(rules_.committed(commit, spanHere()));
    }
}

void EntryField::pasteFrom(QClipboard::Mode mode) {
    if (selectionReader_ == nullptr) {
        paste(QGuiApplication::clipboard()->text(mode));
        return;
    }
    // A paste still on its way, here or in another field, gives way to this
    // one; what was held for it goes in first.
    selectionReader_->withdraw();
    awaitingPaste_ = true;
    // Goes in where it was asked once the text arrives: whatever the user
    // does meanwhile in this field is held until then.
    pasteSpan_ = spanHere();
    selectionReader_->read(mode, [field = QPointer<EntryField>(this)](const SelectionText& got) {
        if (!field.isNull()) {
            field->takePaste(got);
        }
    });
}

void EntryField::takePaste(const SelectionText& got) {
    awaitingPaste_ = false;
    switch (got.outcome) {
    case SelectionText::Outcome::Text: showAnswer(rules_.pasted(got.text, pasteSpan_)); break;
    case SelectionText::Outcome::TooLarge: emit refused(EntryRefusal::PasteTooLong); break;
    case SelectionText::Outcome::NotText: emit refused(EntryRefusal::PasteNotText); break;
    case SelectionText::Outcome::NoAnswer: emit refused(EntryRefusal::PasteNotReceived); break;
    case SelectionText::Outcome::Withdrawn: break;
    }
    releaseHeldInput();
}

// Everything that edits the field, moves its caret or selects in it: keys
// (Ctrl+Backspace and Ctrl+arrows included), commits, clicks and drags, the
// context menu. Not a chord with a letter, which is the window's command,
// nor Enter or Escape, which the field hands on; nor a new paste
// (Shift+Insert, the middle button's release), which replaces the one on its
// way, what was held going in first.
bool EntryField::waitsForPaste(const QEvent& event) const {
    switch (event.type()) {
    case QEvent::KeyPress: {
        const auto& key = static_cast<const QKeyEvent&>(event);
        const bool chord = (key.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) &&
                           !key.text().isEmpty() && key.text().front().isPrint();
        const int code = key.key();
        return !chord && !key.matches(QKeySequence::Paste) && code != Qt::Key_Return && code != Qt::Key_Enter &&
               code != Qt::Key_Escape;
    }
    case QEvent::InputMethod: return !static_cast<const QInputMethodEvent&>(event).commitString().isEmpty();
    case QEvent::MouseButtonRelease: return static_cast<const QMouseEvent&>(event).button() != Qt::MiddleButton;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::ContextMenu: return true;
    default: return false;
    }
}

// In the order it came; a paste among it holds what follows it again.
void EntryField::releaseHeldInput() {
    std::vector<std::function<void()>> held = std::exchange(heldInput_, {});
    for (const std::function<void()>& input : held) {
        input();
    }
}

void EntryField::paste(const QString& clipboardText) {
    showAnswer(rules_.pasted(clipboardText, spanHere()));
}

void EntryField::cutSelection() {
    copy();
    deleteSelection();
}

void EntryField::deleteSelection() {
    if (hasSelectedText()) {
        showAnswer(rules_.removed(spanHere()));
    }
}

bool EntryField::event(QEvent* event) {
    if (awaitingPaste_ && waitsForPaste(*event)) {
        std::shared_ptr<QEvent> copy(event->clone());
        heldInput_.emplace_back([this, copy] { this->event(copy.get()); });
        return true;
    }
    // Ctrl+C copies the results when nothing is selected here; with a
    // selection here it does nothing, rather than put the results over what
    // the user meant to copy. The other clipboard keys stay with the field,
    // which takes none of them.
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        event->setAccepted(hasSelectedText());
        return true;
    }
    return QLineEdit::event(event);
}

void EntryField::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        // What was held for a paste on its way goes in before the caret moves.
        if (selectionReader_ != nullptr) {
            selectionReader_->withdraw();
        }
        setCursorPosition(cursorPositionAt(event->position().toPoint()));  // a selection ends there
        pasteFrom(QClipboard::Selection);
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
    // if that comes sooner. Seen with Qt 6.4 and Orca 43. Qt 6.8.2 still
    // reports the focus after the field's own focus handling (checked
    // 2027-01-04), though Orca 48 reads the arrival either way; drop this
    // once Qt reports the focus first.
    QFocusEvent arrival(QEvent::FocusIn, Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&arrival);
    arrival_ = Arrival::SelectionPending;
    QMetaObject::invokeMethod(this, &EntryField::finishArrival, Qt::QueuedConnection);
}

void EntryField::finishArrival() {
    if (arrival_ == Arrival::SelectionPending && hasFocus() && !hasSelectedText()) {
        selectAll();
    }
    arrival_ = Arrival::Settled;
}

void EntryField::focusOutEvent(QFocusEvent* event) {
    arrival_ = Arrival::Settled;
    QLineEdit::focusOutEvent(event);
}

void EntryField::mousePressEvent(QMouseEvent* event) {
    arrival_ = Arrival::Settled;
    QLineEdit::mousePressEvent(event);
}

// A number is one word: a double click selects all of it, not the digits
// between two commas.
void EntryField::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        selectAll();
    }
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
    // A paste through the menu is measured before it goes in, like any other.
    auto* menu = new EditMenu(this);
    const auto add = [&](EditCommand command, bool enabled, auto&& slot) {
        connect(menu->add(command, enabled), &QAction::triggered, this, slot);
    };
    add(EditCommand::Undo, canUndo(), &EntryField::undoEdit);
    add(EditCommand::Redo, canRedo(), &EntryField::redoEdit);
    menu->addSeparator();
    add(EditCommand::Cut, hasSelectedText(), &EntryField::cutSelection);
    add(EditCommand::Copy, hasSelectedText(), &QLineEdit::copy);
    // Whether there is anything to paste, asked without waiting on the
    // program that holds the clipboard.
    const bool pastable = selectionReader_ != nullptr ? selectionReader_->mayHoldText(QClipboard::Clipboard)
                                                      : !QGuiApplication::clipboard()->text().isEmpty();
    add(EditCommand::Paste, pastable, [this] { pasteFrom(QClipboard::Clipboard); });
    add(EditCommand::Delete, hasSelectedText(), &EntryField::deleteSelection);
    menu->addSeparator();
    add(EditCommand::SelectAll, !text().isEmpty() && selectedText() != text(), &QLineEdit::selectAll);
    menu->popup(event->globalPos());
    event->accept();
}

// Found from the line edit's own layout of the text: cursorPositionAt answers
// the caret place nearest a point, so the first x where it answers the end of
// the text is the last character's middle; the font's advances place the rest.
DrawnLine EntryField::drawnLine() {
    const QString shown = text();
    const QRect inside = contentsRect();
    DrawnLine line{.text = shown, .font = font(), .left = 0, .top = inside.top(), .height = inside.height()};
    if (shown.isEmpty()) {
        return line;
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
    const QFontMetricsF metrics(font());
    line.left = lo + metrics.horizontalAdvance(shown.back()) / 2 - metrics.horizontalAdvance(shown);
    return line;
}

}  // namespace vantorel::ui
