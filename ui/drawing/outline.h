#pragma once

// A rectangle's outline, filled as bands along the inside of its edges: the
// red rectangle round the buttons, the focus ring and the refusal flash.

#include <QtCore/QRect>

class QColor;
class QPainter;

namespace vantorel::ui {

// Fills a band `thickness` pixels wide along the inside of `r`'s edges.
void fillOutline(QPainter& painter, const QRect& r, int thickness, const QColor& colour);

}  // namespace vantorel::ui
