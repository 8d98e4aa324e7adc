#pragma once

// The program's icon: a red staircase on olive, designed on a 32-unit square.
// One drawing makes both the committed pictures the desktop installs and the
// icon the running program shows, so the two cannot drift apart.

#include <QtGui/QImage>

namespace vantorel::ui {

// The icon on a square of `pixels`, smoothed when larger than its 32-unit
// design. Every pixel is opaque.
QImage drawProgramIcon(int pixels);

// Only `rows` rows of it from row `top` on, the same pixels as those rows of
// the whole: a large icon can be handed on a strip at a time.
QImage drawProgramIconRows(int pixels, int top, int rows);

// The sizes the desktop is offered, largest first.
inline constexpr int kProgramIconSizes[] = {256, 128, 64, 48, 32, 24, 16};

}  // namespace vantorel::ui
