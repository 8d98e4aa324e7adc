/*
 * Shows a line as a thin widget filled with one palette colour.
 */
#include "ui/elements/line.h"

#include <QtGui/QPainter>

#include "ui/drawing/geometry.h"

namespace vantorel::ui {

Line::Line(QWidget* parent, const QString& name, QPoint fromTwips, QPoint toTwips, QPalette::ColorRole role)
    : QWidget(parent), role_(role) {
    // QRect takes in both corners: pixels (10, 5) to (50, 5) give 41 by 1.
    const QPoint from(twipsToPixels(fromTwips.x()), twipsToPixels(fromTwips.y()));
    const QPoint to(twipsToPixels(toTwips.x()), twipsToPixels(toTwips.y()));
    // A horizontal or vertical line is exactly its one-pixel-thick bounds.
    placeWidget(*this, name, QRect(from, to).normalized());
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Looked up at each paint, so the line follows a palette change.
    painter.fillRect(rect(), palette().color(role_));
}

}  // namespace vantorel::ui
