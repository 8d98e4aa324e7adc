/*
 * Gives widgets their background fill and border through palette and frame style.
 */
#include "ui/elements/surface.h"

#include <QtGui/QColor>
#include <QtGui/QPalette>
#include <QtWidgets/QFrame>

namespace vantorel::ui {

void fillBackground(QWidget& widget, const QColor& background) {
    // A copy, so the widget's other colours stay.
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, background);
    widget.setPalette(palette);
    // Without this a child widget leaves its parent's background showing.
    widget.setAutoFillBackground(true);
}

void setBorder(QFrame& frame, Border border) {
    if (border == Border::Single) {
        frame.setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    } else {
        frame.setFrameStyle(QFrame::NoFrame);
    }
}

}  // namespace vantorel::ui
