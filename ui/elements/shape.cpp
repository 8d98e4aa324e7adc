/*
 * Draws a rectangle's outline along the widget's own bounds.
 */
#include "ui/elements/shape.h"

#include <QtGui/QPainter>

#include "ui/drawing/outline.h"

namespace vantorel::ui {

Shape::Shape(QWidget* parent, const QString& name, Twips place, const QColor& outline)
    : QWidget(parent), outline_(outline) {
    placeWidget(*this, name, place);
    // The mouse reaches whatever lies beneath, even inside the outline.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    fillOutline(painter, rect(), 1, outline_);
}

}  // namespace vantorel::ui
