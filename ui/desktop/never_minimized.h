#pragma once

// A window that never goes out of sight alone: minimized, by a minimize box
// some desktops draw whatever the window's flags say (Qt's own title bar on
// Wayland) or by a window manager's keys, it comes straight back.

class QWidget;

namespace vantorel::ui {

// Keeps the top-level `window` from staying minimized, for as long as it lives.
void keepFromStayingMinimized(QWidget& window);

}  // namespace vantorel::ui
