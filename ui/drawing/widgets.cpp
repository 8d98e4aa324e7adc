#include "ui/drawing/widgets.h"

#include <QtGui/QAccessible>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include "ui/drawing/focus_ring.h"
#include "ui/desktop/fonts.h"
#include "ui/drawing/outline.h"

namespace vantorel::ui {

namespace {

void applyBorder(QFrame& frame, Border border) {
    if (border == Border::Single) {
        frame.setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    } else {
        frame.setFrameStyle(QFrame::NoFrame);
    }
}

void fill(QWidget& widget, const QColor& background) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, background);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

}  // namespace

// Panel

Panel::Panel(QWidget* parent, const QString& name, Twips place, const QColor& background, Border border)
    : QFrame(parent) {
    placeWidget(*this, name, place);
    fill(*this, background);
    applyBorder(*this, border);
}

void Panel::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void Panel::setGroupCaption(const QString& caption) {
    setAccessibleName(caption);
}

void Panel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    if (!picture_.isNull()) {
        painter.save();
        painter.setClipRect(contentsRect());
        painter.drawImage(contentsRect().topLeft(), picture_);
        painter.restore();
    }
    paintFocusRings(*this, painter);
}

// Frame

Frame::Frame(QWidget* parent, const QString& name, Twips place, const QColor& background) : QFrame(parent) {
    placeWidget(*this, name, place);
    fill(*this, background);
    setFrameStyle(QFrame::NoFrame);
    setMouseTracking(true);
}

void Frame::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    paintFocusRings(*this, painter);
}

void Frame::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved();
    event->accept();
}

// Label

Label::Label(QWidget* parent, const QString& name, Twips place, const QString& caption, const LabelStyle& style)
    : QLabel(parent) {
    placeWidget(*this, name, place);
    fill(*this, style.background);
    setTextColour(style.text);
    if (style.points > 0) {
        takeFont(*this, designFont(style.points));
    }
    applyBorder(*this, style.border);
    setAlignment(style.alignment | Qt::AlignVCenter);
    setTextFormat(Qt::PlainText);
    setMouseTracking(true);
    // Shown once the label is whole: a screen reader that hears of the text
    // asks what the label is, and must meet this class, not its base.
    setText(caption);
}

void Label::makeLink() {
    link_ = true;
    setFocusPolicy(Qt::TabFocus);
    ringOnFocus(*this);
}

void Label::setTextColour(const QColor& colour) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, colour);
    setPalette(palette);
}

void Label::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved();
    // Taken here, so that the frame around the label does not hear it too.
    event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    event->accept();
}

void Label::keyPressEvent(QKeyEvent* event) {
    const bool opens = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
    if (link_ && opens && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        emit clicked();
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

// Shape and Line

Shape::Shape(QWidget* parent, const QString& name, Twips place, const QColor& outline)
    : QWidget(parent), outline_(outline) {
    placeWidget(*this, name, place);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    fillOutline(painter, rect(), 1, outline_);
}

Line::Line(QWidget* parent, const QString& name, QPoint fromTwips, QPoint toTwips, QPalette::ColorRole role)
    : QWidget(parent), role_(role) {
    const QPoint from(twipsToPixels(fromTwips.x()), twipsToPixels(fromTwips.y()));
    const QPoint to(twipsToPixels(toTwips.x()), twipsToPixels(toTwips.y()));
    // A horizontal or vertical line is exactly its one-pixel-thick bounds.
    placeWidget(*this, name, QRect(from, to).normalized());
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(role_));
}

// Builders

QPushButton* makeButton(QWidget* parent, const QString& name, Twips place, const QString& caption, qreal points) {
    auto* button = new QPushButton(caption, parent);
    placeWidget(*button, name, place);
    if (points > 0) {
        takeFont(*button, designFont(points));
    }
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

// ChoiceList

ChoiceList::ChoiceList(QWidget* parent) : QComboBox(parent) {
    takeEntryColours();
}

void ChoiceList::takeEntryColours() {
    // Enabled only: disabled, the list looks as the scheme draws a disabled control.
    const QPalette scheme = QApplication::palette(this);
    QPalette palette = this->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Button, scheme.color(group, QPalette::Base));
        palette.setColor(group, QPalette::ButtonText, scheme.color(group, QPalette::Text));
    }
    if (palette != this->palette()) {  // setting it is itself a change, met here again
        setPalette(palette);
    }
}

bool ChoiceList::event(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        takeEntryColours();  // the desktop's scheme may have changed while the program runs
    }
    return QComboBox::event(event);
}

void ChoiceList::keyPressEvent(QKeyEvent* event) {
    // Keys reach the list here only while it is closed; the open list takes its own.
    const int before = currentIndex();
    QComboBox::keyPressEvent(event);
    if (currentIndex() != before) {
        emit chosenByKeyboard();
    }
}

void ChoiceList::showPopup() {
    // The open list is named as the closed one is, by its caption; Qt leaves
    // it nameless, and a screen reader says only "List with 19 items".
    if (QAccessible::isActive()) {
        if (QAccessibleInterface* closed = QAccessible::queryAccessibleInterface(this)) {
            view()->setAccessibleName(closed->text(QAccessible::Name));
        }
    }
    QComboBox::showPopup();
}

ChoiceList* makeChoiceList(QWidget* parent, const QString& name, Twips place, const QStringList& entries,
                           qreal points) {
    auto* list = new ChoiceList(parent);
    ringOnFocus(*list);
    placeWidget(*list, name, place);
    list->setEditable(false);
    takeFont(*list, designFont(points));
    list->addItems(entries);
    list->setMaxVisibleItems(static_cast<int>(entries.size()));
    return list;
}

}  // namespace vantorel::ui
