#pragma once

// Which window system the program runs on, where Qt 6.4 behaves differently
// on each: X11 leaves window states to the window manager, Wayland has Qt
// draw the title bar and offers no bell, Windows draws a fixed size's frame
// only when told.

#include <QtCore/QString>

namespace vantorel::ui {

bool onWayland();
bool onX11();
bool onWindows();

// Whether a screen reader takes a text element's text from its name alone:
// so under UI Automation on Windows, where Qt gives static text no text
// pattern; over AT-SPI a reader reads the text itself.
bool readersTakeTextFromNames();

// The style the program's own stands on: the desktop's (empty), or Fusion
// where the desktop's draws buttons and fields in the system's colours
// whatever the palette says, as Windows' native styles do (the design's cream
// buttons would be white).
QString paletteFollowingStyle();

}  // namespace vantorel::ui
