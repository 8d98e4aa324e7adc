/*
 * Splits the work between control and parent: ringOnFocus marks the control and watches its focus
 * events, which schedule a repaint of the parent, and the parent's painting must call
 * paintFocusRings to draw the ring. The ring lies outside the control's geometry, where the
 * control itself could not paint.
 */
#include "ui/drawing/focus_ring.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>

#include "ui/drawing/colours.h"
#include "ui/drawing/outline.h"

namespace vantorel::ui {

namespace {

constexpr int kThickness = 2;
constexpr char kRingedProperty[] = "vantorelFocusRing";

// In the parent's coordinates: a control at 10,10 sized 80 by 20 gives 8,8 sized 84 by 24.
QRect ringAround(const QWidget& control) {
    return control.geometry().adjusted(-kThickness, -kThickness, kThickness, kThickness);
}

// Repaints the ring's place on the parent as the control gains or loses the focus.
class RingWatch : public QObject {
public:
    explicit RingWatch(QWidget& control) : QObject(&control), control_(control) { control.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if ((event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) && control_.parentWidget()) {
            control_.parentWidget()->update(ringAround(control_));
        }
        // False passes the event on, so the control still handles its own focus change.
        return false;
    }

private:
    QWidget& control_;
};

}  // namespace

void ringOnFocus(QWidget& control) {
    control.setProperty(kRingedProperty, true);
    // Owned by the control as its child, and so deleted with it.
    new RingWatch(control);
}

void paintFocusRings(const QWidget& parent, QPainter& painter) {
    for (const QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->property(kRingedProperty).toBool() || !child->hasFocus() || !child->isVisible()) {
            continue;
        }
        fillOutline(painter, ringAround(*child), kThickness, colour::kBlack);
    }
}

}  // namespace vantorel::ui
