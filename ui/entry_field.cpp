#include "ui/entry_field.h"

#include <algorithm>

#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QAccessibleWidget>
#include <QtWidgets/QMenu>

namespace vantorel::ui {

namespace {

// QLineEdit's own space between its frame and its text.
constexpr int kLineEditMargin = 2;

// What a screen reader asks of an entry field: Qt's own answers, except that
// the text is one run without attributes (Qt 6.4 gives an empty run at every
// offset, and Orca then reads "110" as "11"), and edits keep the field's rules.
class EntryFieldAccessibility : public QAccessibleWidget,
                                public QAccessibleTextInterface,
                                public QAccessibleEditableTextInterface {
public:
    explicit EntryFieldAccessibility(EntryField* field) : QAccessibleWidget(field, QAccessible::EditableText) {}

    EntryField* field() const { return static_cast<EntryField*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (type == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? field()->text() : QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        s.selectableText = true;
        return s;
    }

    // Text
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index == 0 && field()->hasSelectedText()) {
            *start = field()->selectionStart();
            *end = field()->selectionEnd();
        }
    }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { field()->deselect(); }
    void setSelection(int, int start, int end) override { field()->setSelection(start, end - start); }
    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }
    QString text(int start, int end) const override { return field()->text().mid(start, end - start); }
    int characterCount() const override { return int(field()->text().size()); }
    QRect characterRect(int offset) const override {
        // The text stands right-aligned, short enough never to scroll.
        const QString shown = field()->text();
        if (offset < 0 || offset >= shown.size()) {
            return {};
        }
        const QFontMetrics metrics = field()->fontMetrics();
        const QRect box = field()->contentsRect().marginsRemoved(field()->textMargins());
        const int left = box.right() - kLineEditMargin - metrics.horizontalAdvance(shown) +
                         metrics.horizontalAdvance(shown.left(offset));
        const QRect local(left, box.center().y() - metrics.height() / 2, metrics.horizontalAdvance(shown.mid(offset, 1)),
                          metrics.height());
        return QRect(field()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int) override { field()->setCursorPosition(start); }
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return QString();
    }

    // Editable text
    void deleteText(int start, int end) override { field()->replaceRange(start, end, QString()); }
    void insertText(int offset, const QString& text) override { field()->replaceRange(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override { field()->replaceRange(start, end, text); }
};

QAccessibleInterface* entryFieldAccessibility(const QString& className, QObject* object) {
    if (className == QLatin1String("vantorel::ui::EntryField")) {
        return new EntryFieldAccessibility(static_cast<EntryField*>(object));
    }
    return nullptr;
}

}  // namespace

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
    static const bool accessible = (QAccessible::installFactory(entryFieldAccessibility), true);
    Q_UNUSED(accessible);
}

void EntryField::replaceRange(int start, int end, const QString& replacement) {
    const int size = int(text().size());
    start = std::clamp(start, 0, size);
    end = std::clamp(end, start, size);
    setSelection(start, end - start);
    if (!replacement.isEmpty()) {
        offer(replacement, Origin::Paste);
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
        if (origin != Origin::Typing) {
            emit refused();
        }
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
        offer(pasted, Origin::Paste);
    }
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
    QLineEdit::focusOutEvent(event);
}

void EntryField::mousePressEvent(QMouseEvent* event) {
    selectOnArrival_ = false;
    QLineEdit::mousePressEvent(event);
}

void EntryField::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Qt's menu names its actions only by their texts, which end in a tab and
    // the action's shortcut; the shortcuts are what tell them apart.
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
        if (previous != nullptr && previous->objectName() == QLatin1String("edit-paste") && !action->isSeparator()) {
            action->setObjectName(QStringLiteral("edit-delete"));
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
