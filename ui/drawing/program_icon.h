#pragma once

// The program's icon: a red staircase on olive, designed on a 32-unit square.
// One drawing makes both the committed pictures the desktop installs and the
// icon the running program shows, so the two cannot drift apart.

#include <QtGui/QImage>

namespace vantorel::ui {

// The icon on a square of `pixels`, smoothed when larger than its 32-unit
// design. Every pixel is opaque.
QImage drawProgramIcon(int pixels);

// The sizes the desktop is offered.
inline constexpr int kProgramIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

}  // namespace vantorel::ui
