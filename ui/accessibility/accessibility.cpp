#include "ui/accessibility/accessibility.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QAccessibleWidget>
#include <QtWidgets/QStyleOptionComboBox>

#include "ui/accessibility/announcer.h"
#include "ui/desktop/platform.h"
#include "ui/fields/entry_field.h"
#include "ui/fields/result_box.h"
#include "ui/elements/choice_list.h"
#include "ui/elements/label.h"
#include "ui/elements/panel.h"

namespace vantorel::ui {

namespace {

// A panel with a group caption is a grouping, not a frame: Orca reads a
// frame as a window of its own.
class PanelAccessibility : public QAccessibleWidget {
public:
    explicit PanelAccessibility(Panel* panel) : QAccessibleWidget(panel, QAccessible::Pane) {}
    QAccessible::Role role() const override {
        return static_cast<Panel*>(widget())->isGroup() ? QAccessible::Grouping : QAccessible::Pane;
    }
};

// A label reads as what it shows, and names the control it is the caption
// of, as Qt's own labels do; one that opens something when clicked is a
// link, with a "click" action.
class LabelAccessibility : public QAccessibleWidget {
public:
    explicit LabelAccessibility(Label* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
    Label* label() const { return static_cast<Label*>(widget()); }

    QAccessible::Role role() const override { return label()->isLink() ? QAccessible::Link : QAccessible::StaticText; }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && label()->accessibleName().isEmpty()) {
            return label()->text();
        }
        return QAccessibleWidget::text(t);
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        auto found = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Labelled) && label()->buddy() != nullptr) {
            found.append({QAccessible::queryAccessibleInterface(label()->buddy()), QAccessible::Labelled});
        }
        return found;
    }
    QStringList actionNames() const override {
        return label()->isLink() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& name) override {
        if (label()->isLink() && name == pressAction()) {
            emit label()->clicked();
        }
    }
};

// One run without attributes over the whole text.
QString oneRun(int characterCount, int* start, int* end) {
    *start = 0;
    *end = characterCount;
    return QString();
}

// A character's box, from the widget's own coordinates to the screen's.
QRect onScreen(const QWidget& widget, const QRect& local) {
    return local.isNull() ? QRect() : QRect(widget.mapToGlobal(local.topLeft()), local.size());
}

// What a screen reader asks of an entry field: Qt's own answers, except that
// the text is one run without attributes, and edits keep the field's rules.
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
    // Named by the caption beside it (Qt's buddy rule).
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
        return onScreen(*field(), characterBox(field()->drawnLine(), offset));
    }
    int offsetAtPoint(const QPoint& point) const override {
        return characterAt(field()->drawnLine(), field()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int) override { field()->setCursorPosition(start); }
    // One run without attributes. Qt's own line edit answers an empty run at
    // every offset, and Orca then reads "110" as "11". Seen with Qt 6.4; Qt
    // 6.8.2's answers the same (checked 2027-01-04).
    QString attributes(int, int* start, int* end) const override { return oneRun(characterCount(), start, end); }

    // Editable text
    void deleteText(int start, int end) override { field()->replaceRange(start, end, QString()); }
    // Qt's bridge answers a screen reader's paste by reading the clipboard
    // itself and inserting what it got: nothing, where no program holds a
    // text or the one that does never answered. Nothing inserted is that
    // paste's refusal, heard as the field's own paste would be.
    void insertText(int offset, const QString& text) override {
        if (text.isEmpty()) {
            field()->refuseEmptyPaste();
            return;
        }
        field()->replaceRange(offset, offset, text);
    }
    void replaceText(int start, int end, const QString& text) override { field()->replaceRange(start, end, text); }
};

// Text that assistive technology reads but cannot change: the entry the
// currency list shows, a result. By character, or else whole: it is one word
// and one line. Qt's own answer by word never returns for "米・ドル", which
// has no word boundary in it, nor at the end of "8,333", and the program
// would hang on the question. Seen with Qt 6.4, and still so with Qt 6.8.2
// (checked 2027-01-04).
class ReadOnlyText : public QAccessibleTextInterface {
public:
    virtual QString shown() const = 0;

    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return shown().mid(start, end - start); }
    int characterCount() const override { return int(shown().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override { return oneRun(characterCount(), start, end); }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        return piece(offset, type, 0, start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        return piece(offset, type, -1, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        return piece(offset, type, +1, start, end);
    }

private:
    // The piece at `offset`, or the one before (-1) or after (+1) it.
    QString piece(int offset, QAccessible::TextBoundaryType type, int step, int* start, int* end) const {
        const QString text = shown();
        const int count = int(text.size());
        *start = *end = -1;
        if (offset < 0 || offset > count) {
            return {};
        }
        if (type == QAccessible::CharBoundary) {
            const int at = offset + step;
            if (at < 0 || at >= count) {
                return {};
            }
            *start = at;
            *end = at + 1;
            return text.mid(at, 1);
        }
        if (step != 0) {
            return {};
        }
        *start = 0;
        *end = count;
        return text;
    }
};

// The currency list: Qt's own answers for a closed drop-down list, named by
// its caption, with the chosen entry as its value and its text. Orca reads a
// closed list's value from its selected child, and Qt 6.4 gives a list no
// selection to read; without a child it reads the text. With Qt 6.8.2's own
// list, Orca 48 reads the entry into the caption, then again as the value:
// "通貨名 米・ドル コンボボックス 米・ドル" (checked 2027-01-04).
class ChoiceListAccessibility : public QAccessibleWidget, public ReadOnlyText {
public:
    explicit ChoiceListAccessibility(ChoiceList* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}
    ChoiceList* list() const { return static_cast<ChoiceList*>(widget()); }
    QString shown() const override { return list()->currentText(); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? shown() : QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = list()->view()->isVisible();
        s.collapsed = !s.expanded;
        return s;
    }
    // The open list, as Qt shows it.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == list()->view() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& name) override {
        if (name != showMenuAction() && name != pressAction()) {
            return;
        }
        if (list()->view()->isVisible()) {
            list()->hidePopup();
        } else {
            list()->showPopup();
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    QRect characterRect(int offset) const override {
        QStyleOptionComboBox option;
        option.initFrom(list());
        const QRect field =
            list()->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list());
        const int height = list()->fontMetrics().height();
        const DrawnLine line{.text = shown(), .font = list()->font(), .left = qreal(field.left()),
                             .top = field.center().y() - height / 2, .height = height};
        return onScreen(*list(), characterBox(line, offset));
    }
};

// A value or unit box: named by its caption, as a field is, with what it
// shows as its value and its text (empty when it is empty).
class ResultBoxAccessibility : public LabelAccessibility, public ReadOnlyText {
public:
    explicit ResultBoxAccessibility(ResultBox* box) : LabelAccessibility(box) {}
    ResultBox* box() const { return static_cast<ResultBox*>(widget()); }
    QString shown() const override { return box()->text(); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return LabelAccessibility::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return shown();
        }
        // The name from its caption, not from what it shows; where readers
        // take a text element's text from its name, the value and its unit
        // follow: "開始時 8,333 ドル".
        QString name = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && readersTakeTextFromNames() && !shown().isEmpty()) {
            name += u' ' + shown();
            if (!box()->unit().isEmpty()) {
                name += u' ' + box()->unit();
            }
        }
        return name;
    }
    // Where each character is drawn: Orca's flat review reads a label's text
    // only from characters it can place on the screen, and its name otherwise.
    QRect characterRect(int offset) const override { return onScreen(*box(), characterBox(box()->drawnLine(), offset)); }
    int offsetAtPoint(const QPoint& point) const override {
        return characterAt(box()->drawnLine(), box()->mapFromGlobal(point));
    }
};

// Asked once for each object, with the name of its most derived class first;
// the kind is checked by qobject_cast, so a subclass keeps its base's answers.
QAccessibleInterface* accessibilityOf(const QString&, QObject* object) {
    if (auto* field = qobject_cast<EntryField*>(object)) {
        return new EntryFieldAccessibility(field);
    }
    if (auto* panel = qobject_cast<Panel*>(object)) {
        return new PanelAccessibility(panel);
    }
    if (auto* box = qobject_cast<ResultBox*>(object)) {
        return new ResultBoxAccessibility(box);
    }
    if (auto* label = qobject_cast<Label*>(object)) {
        return new LabelAccessibility(label);
    }
    if (auto* list = qobject_cast<ChoiceList*>(object)) {
        return new ChoiceListAccessibility(list);
    }
    if (auto* announcer = qobject_cast<Announcer*>(object)) {
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    }
    return nullptr;
}

}  // namespace

void installAccessibility() {
    QAccessible::installFactory(accessibilityOf);
}

}  // namespace vantorel::ui
