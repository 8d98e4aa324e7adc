/*
 * Shows a plain coloured area that signals mouse movement and draws focus rings over its
 * background.
 */
#include "ui/elements/frame.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include "ui/drawing/focus_ring.h"
#include "ui/elements/surface.h"

namespace vantorel::ui {

Frame::Frame(QWidget* parent, const QString& name, Twips place, const QColor& background) : QFrame(parent) {
    placeWidget(*this, name, place);
    fillBackground(*this, background);
    setFrameStyle(QFrame::NoFrame);
    // Without tracking, Qt reports moves only while a mouse button is held.
    setMouseTracking(true);
}

void Frame::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    paintFocusRings(*this, painter);
}

void Frame::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved();
    // Stops the move here, before the parent hears it.
    event->accept();
}

}  // namespace vantorel::ui
