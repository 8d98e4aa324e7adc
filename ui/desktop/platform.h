#pragma once

// Which window system the program runs on, where Qt 6.4 behaves differently
// on each: X11 leaves window states to the window manager, Wayland has Qt
// draw the title bar and offers no bell.

namespace vantorel::ui {

bool onWayland();
bool onX11();

}  // namespace vantorel::ui
