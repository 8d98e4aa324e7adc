/*
 * Draws the icon in 32-unit coordinates and lets the painter's scale fit it to the requested size.
 */
#include "ui/drawing/program_icon.h"

#include <QtGui/QPainter>

#include <iterator>

#include "ui/drawing/colours.h"

namespace vantorel::ui {

QImage drawProgramIcon(int pixels) {
    constexpr qreal kDesignUnits = 32;
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage's pixels are uninitialised, so they are cleared before painting.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, pixels > kDesignUnits);
    // The divisor is a qreal, so 48 pixels scale by 1.5, not by a truncated 1.
    painter.scale(pixels / kDesignUnits, pixels / kDesignUnits);
    painter.fillRect(QRectF(0, 0, kDesignUnits, kDesignUnits), colour::kOlive);
    // The same polygon as icon.svg.
    const QPointF stairs[] = {{3, 29}, {3, 23}, {9, 23}, {9, 17}, {15, 17}, {15, 11},
                              {21, 11}, {21, 5}, {29, 5}, {29, 29}};
    painter.setPen(QPen(colour::kDarkRed, 1));
    painter.setBrush(colour::kRed);
    painter.drawPolygon(stairs, static_cast<int>(std::size(stairs)));
    return image;
}

}  // namespace vantorel::ui
