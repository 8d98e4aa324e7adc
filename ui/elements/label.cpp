#include "ui/elements/label.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>

#include "ui/desktop/fonts.h"
#include "ui/drawing/focus_ring.h"

namespace vantorel::ui {

Label::Label(QWidget* parent, const QString& name, Twips place, const QString& caption, const LabelStyle& style)
    : QLabel(parent) {
    placeWidget(*this, name, place);
    fillBackground(*this, style.background);
    setTextColour(style.text);
    if (style.points > 0) {
        takeFont(*this, designFont(style.points));
    }
    setBorder(*this, style.border);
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

}  // namespace vantorel::ui
