#pragma once

// What the panels, frames and labels share: a fixed background colour and
// the design's two borders.

class QColor;
class QFrame;
class QWidget;

namespace vantorel::ui {

enum class Border { None, Single };

// Fills `widget` with `background`, whatever the desktop's colour scheme.
void fillBackground(QWidget& widget, const QColor& background);

// None, or the single sunken border of a box.
void setBorder(QFrame& frame, Border border);

}  // namespace vantorel::ui
