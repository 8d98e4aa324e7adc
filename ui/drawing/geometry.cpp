/*
 * Turns design places into pixel geometry relative to the widget's parent.
 */
#include "ui/drawing/geometry.h"

#include <QtWidgets/QFrame>

namespace vantorel::ui {

QRect Twips::toPixels() const {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

void placeWidget(QWidget& widget, const QString& name, Twips place) {
    placeWidget(widget, name, place.toPixels());
}

void placeWidget(QWidget& widget, const QString& name, QRect pixels) {
    widget.setObjectName(name);
    QPoint inside;
    // The parent and its frame must be set up beforehand: a border 2 wide moves 10,10 to 12,12,
    // and a later change does not move the widget.
    if (const auto* container = qobject_cast<const QFrame*>(widget.parentWidget())) {
        inside = container->contentsRect().topLeft();
    }
    widget.setGeometry(pixels.translated(inside));
}

}  // namespace vantorel::ui
