#pragma once

// Windows of one fixed size, which no maximize request can break.

#include <QtCore/QSize>

class QWidget;

namespace vantorel::ui {

// Gives the top-level `window` its one size: `size`, or with none given the
// size its layout asks for. Where the window system can hold a window to a
// fixed size it cannot be resized; on Wayland the window takes whatever size
// the compositor asks, maximized included, and its contents keep their size
// and place in the top left corner.
void keepFixedSize(QWidget& window, QSize size = {});

}  // namespace vantorel::ui
