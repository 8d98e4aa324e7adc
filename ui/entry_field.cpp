#include "ui/entry_field.h"

#include <algorithm>

#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QMenu>

#include "core/mask.h"
#include "core/pasted_text.h"
#include "ui/focus_ring.h"
#include "ui/fonts.h"

namespace vantorel::ui {

namespace {

constexpr char16_t kBackspace = u'\b';

// Unicode's format characters (bidirectional marks and embeddings,
// zero-width spaces and joiners, the word joiner, the byte-order mark) are
// drawn as nothing: left in a field, they would make a visible number fail.
QString withoutFormatCharacters(const QString& text) {
    QList<uint> kept = text.toUcs4();
    kept.removeIf([](uint c) { return QChar::category(char32_t(c)) == QChar::Other_Format; });
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(kept.constData()), kept.size());
}

bool holdsControlCharacter(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

bool isEditShortcut(const QKeyEvent& event) {
    for (QKeySequence::StandardKey key : {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Undo,
                                          QKeySequence::Redo}) {
        if (event.matches(key)) {
            return true;
        }
    }
    return false;
}

}  // namespace

EntryField::EntryField(QWidget* parent, const EntryFieldRow& row, qreal points) : QLineEdit(parent), row_(row) {
    placeWidget(*this, QString::fromUtf8(row.name), row.place);
    setToolTip(QString::fromUtf8(row.tooltip));
    takeFont(*this, designFont(points));
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextMargins(0, 0, 0, 0);
    // A drop would be one more way around the limit; the fields take none.
    setAcceptDrops(false);
    connect(this, &QLineEdit::textChanged, this, &EntryField::onTextChanged);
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
    const int size = int(text().size());
    start = std::clamp(start, 0, size);
    end = std::clamp(end, start, size);
    setSelection(start, end - start);
    if (!replacement.isEmpty()) {
        // Assistive technology's insertion is how an on-screen keyboard may type.
        QInputMethodEvent commit;
        commit.setCommitString(replacement);
        inputMethodEvent(&commit);
    } else if (end > start) {
        del();  // the line edit's own deletion, settled like Backspace
    }
}

void EntryField::empty() {
    undoHistory_.clear();
    redoHistory_.clear();
    showText(QString(), 0);
}

void EntryField::undoEdit() {
    stepThroughHistory(undoHistory_, redoHistory_);
}

void EntryField::redoEdit() {
    stepThroughHistory(redoHistory_, undoHistory_);
}

// Shows the latest text of `from`, keeping what the field showed in `to`.
void EntryField::stepThroughHistory(std::vector<QString>& from, std::vector<QString>& to) {
    if (from.empty()) {
        return;
    }
    to.push_back(settled_);
    const QString shown = from.back();
    from.pop_back();
    showText(shown, shown.size());
}

// The key filter: digits and Backspace pass, and the point where a fraction
// makes sense; everything else is discarded. The point is not counted: 1.2.3
// can be typed, and Execute refuses it.
QString EntryField::passKeyFilter(const QString& typed) const {
    QString accepted;
    for (const QChar c : typed) {
        const bool passes = c == kBackspace || (c >= u'0' && c <= u'9') ||
                            (c == u'.' && row_.keyRule == KeyRule::DigitsAndPoint);
        if (passes) {
            accepted.append(c);
        }
    }
    return accepted;
}

QString EntryField::normalForm(const QString& text) const {
    return QString::fromStdString(normaliseEntryText(text.toStdString(), row_.mask));
}

QString EntryField::readPaste(const QString& pasted) const {
    const std::string text = withoutFormatCharacters(pasted).toStdString();
    return QString::fromStdString(row_.pasteRule == PasteRule::YenAmount ? plainPastedAmount(text)
                                                                         : plainPastedNumber(text));
}

// A commit is taken only whole: every character one that typing would pass,
// and in a normalised field the grouping comma, which normalising drops.
bool EntryField::takesWhenCommitted(const QString& plain) const {
    return std::all_of(plain.begin(), plain.end(), [this](QChar c) {
        return c != kBackspace && (passKeyFilter(QString(c)).size() == 1 || (c == u',' && normalises()));
    });
}

void EntryField::keyPressEvent(QKeyEvent* event) {
    finishArrival();
    if (event->key() == Qt::Key_Delete) {
        // The whole field, whatever the caret, selection or modifiers; the
        // key's own deletion would then act on the empty text.
        event->accept();
        if (!text().isEmpty()) {
            settle(QString(), 0, Origin::Edit);
        }
        emit emptiedByDelete();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        event->accept();
        selectAll();
        return;
    }
    if (isEditShortcut(*event)) {
        // Copy is the window's when nothing is selected here (see event());
        // the rest are off in the fields.
        event->accept();
        return;
    }
    const QString typed = event->text();
    if (typed.isEmpty()) {
        // Keys without a character: caret movement, Shift+Insert...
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
    if (accepted == QChar(kBackspace)) {
        // Backspace deletes as it always does; the change is settled afterwards.
        QLineEdit::keyPressEvent(event);
        return;
    }
    accepted.remove(QChar(kBackspace));
    if (!accepted.isEmpty()) {
        offer(accepted, Origin::Typing);
    }
}

void EntryField::inputMethodEvent(QInputMethodEvent* event) {
    finishArrival();
    event->accept();
    // Pre-edit text, if an input method sends any, is drawn as Qt draws it;
    // the committed text is the field's to read.
    QInputMethodEvent composing(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&composing);
    const QString commit = event->commitString();
    if (commit.isEmpty()) {
        return;
    }
    const QString plain = readPaste(QString::fromStdString(halfWidthDigits(commit.toStdString())));
    if (plain.isEmpty()) {
        return;  // nothing but format characters
    }
    if (!takesWhenCommitted(plain)) {
        emit refused(Refusal::CommitNotAccepted);
        return;
    }
    offer(plain, Origin::Commit);
}

// Text that is about to go in where the caret or selection stands.
void EntryField::offer(const QString& inserted, Origin origin) {
    const qsizetype at = hasSelectedText() ? selectionStart() : cursorPosition();
    QString candidate = text();
    candidate.replace(at, selectedText().size(), inserted);
    settle(candidate, int(at + inserted.size()), origin);
}

// The one place that decides what a change makes of the field.
void EntryField::settle(const QString& candidate, int caret, Origin origin) {
    // The maximum length bounds the text as made, commas included, and its
    // normal form, so that a regrouped paste is never cut into another number.
    if (origin == Origin::Paste && normalises() && !normalisingKeepsValue(candidate.toStdString(), row_.mask)) {
        emit refused(Refusal::PasteNotWhole);
        return;
    }
    const bool fitsAsMade = fits(candidate);
    const QString normal = fitsAsMade && normalises() ? normalForm(candidate) : candidate;
    if (!fitsAsMade || !fits(normal)) {
        if (text() != settled_) {
            showText(settled_, settled_.size());  // an edit that has already happened is taken back
        }
        switch (origin) {
        case Origin::Typing:
        case Origin::Edit: emit refused(Refusal::KeyTooLong); break;
        case Origin::Paste: emit refused(Refusal::PasteTooLong); break;
        case Origin::Commit: emit refused(Refusal::CommitTooLong); break;
        }
        return;
    }
    if (normal != settled_) {
        undoHistory_.push_back(settled_);
        redoHistory_.clear();
    }
    // A normalised field keeps its caret at the end of the text.
    showText(normal, normalises() ? normal.size() : caret);
}

bool EntryField::fits(const QString& text) const {
    return text.size() <= row_.maxLength;
}

void EntryField::showText(const QString& shown, qsizetype caret) {
    if (text() != shown) {
        writing_ = true;
        setText(shown);
        writing_ = false;
    }
    setCursorPosition(int(caret));
    settled_ = shown;
}

void EntryField::onTextChanged() {
    if (!writing_) {
        // An edit made inside the line edit: Backspace, the menu's cut and
        // delete, a deletion by assistive technology.
        settle(text(), cursorPosition(), Origin::Edit);
    }
}

void EntryField::pasteFrom(QClipboard::Mode mode) {
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    if (pasted.isEmpty()) {
        return;
    }
    // Spaces and line breaks round text that is no number go as they do
    // round a number; a control character left inside never reaches the field.
    const QString plain = readPaste(pasted).trimmed();
    if (holdsControlCharacter(plain)) {
        emit refused(Refusal::PasteHasControlCharacter);
        return;
    }
    offer(plain, Origin::Paste);
}

bool EntryField::event(QEvent* event) {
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

// A number is one word: a double click selects all of it, not the digits
// between two commas.
void EntryField::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QLineEdit::mouseDoubleClickEvent(event);
        return;
    }
    event->accept();
    selectAll();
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
    add("edit-undo", "&Undo", canUndo(), &EntryField::undoEdit);
    add("edit-redo", "&Redo", canRedo(), &EntryField::redoEdit);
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
