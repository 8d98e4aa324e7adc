#pragma once

// Which window system the program runs on, where Qt 6.4 behaves differently
// on each: X11 leaves window states to the window manager, Wayland has Qt
// draw the title bar and offers no bell, Windows draws a fixed size's frame
// only when told.

namespace vantorel::ui {

bool onWayland();
bool onX11();
bool onWindows();

}  // namespace vantorel::ui
