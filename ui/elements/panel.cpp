/*
 * Paints in layers: background and border, then the picture, then the focus rings.
 */
#include "ui/elements/panel.h"

#include <QtGui/QPainter>

#include "ui/drawing/focus_ring.h"

namespace vantorel::ui {

Panel::Panel(QWidget* parent, const QString& name, Twips place, const QColor& background, Border border)
    : QFrame(parent) {
    placeWidget(*this, name, place);
    fillBackground(*this, background);
    setBorder(*this, border);
}

void Panel::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void Panel::setGroupCaption(const QString& caption) {
    // isGroup() tests this name, so an empty caption ends the group.
    setAccessibleName(caption);
}

void Panel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    if (!picture_.isNull()) {
        // The clip keeps the picture off the border; restoring lifts it before the rings are
        // drawn.
        painter.save();
        painter.setClipRect(contentsRect());
        painter.drawImage(contentsRect().topLeft(), picture_);
        painter.restore();
    }
    paintFocusRings(*this, painter);
}

}  // namespace vantorel::ui
