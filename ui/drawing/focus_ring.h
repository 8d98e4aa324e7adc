#pragma once

// A ring two pixels thick around a control while it has the keyboard focus,
// for the controls whose own look hardly changes with focus: the entry
// fields, the currency list and the home-page link. It is black, and lies on
// the fixed panel around the control, so it stands out on any colour scheme.
// The panel draws it; the control only asks for it.

#include <QtWidgets/QWidget>

class QPainter;

namespace vantorel::ui {

// Has the parent of `control` draw a ring around it whenever it has the focus.
void ringOnFocus(QWidget& control);

// Draws the rings of `parent`'s focused children, over its own painting.
void paintFocusRings(const QWidget& parent, QPainter& painter);

}  // namespace vantorel::ui
