#include "ui/drawing/outline.h"

#include <QtGui/QPainter>

namespace vantorel::ui {

// Outlines are filled as bands, never stroked with a pen: at a fractional
// scale a stroke can round to just outside the widget's clip and vanish, while
// a filled band always covers at least one device pixel, and lands where the
// widget's own area does.
void fillOutline(QPainter& painter, const QRect& r, int thickness, const QColor& colour) {
    painter.fillRect(QRect(r.left(), r.top(), r.width(), thickness), colour);
    painter.fillRect(QRect(r.left(), r.bottom() - thickness + 1, r.width(), thickness), colour);
    painter.fillRect(QRect(r.left(), r.top(), thickness, r.height()), colour);
    painter.fillRect(QRect(r.right() - thickness + 1, r.top(), thickness, r.height()), colour);
}

}  // namespace vantorel::ui
