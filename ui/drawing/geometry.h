#pragma once

// Places and sizes: the design's twips turned into Qt's pixels, and an
// element put at its place in its container.

#include <QtCore/QRect>
#include <QtCore/QString>

class QWidget;

namespace vantorel::ui {

// The design is drawn at 15 twips per pixel (96 dpi). Qt scales these
// device-independent pixels on high-density screens.
constexpr int kTwipsPerPixel = 15;
constexpr int twipsToPixels(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

struct Twips {
    int left, top, width, height;
    QRect toPixels() const;
};

// Names the widget and puts it at its place in its container; places are
// measured from the inside of a bordered container, as the design draws them.
void placeWidget(QWidget& widget, const QString& name, Twips place);
void placeWidget(QWidget& widget, const QString& name, QRect pixels);

}  // namespace vantorel::ui
