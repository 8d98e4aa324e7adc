#pragma once

// F10 and a lone Alt take the keyboard into a window's menu bar.

class QWidget;

namespace vantorel::ui {

// Keeps a lone Alt to one press of `window`'s menu bar each time it is
// pressed, for as long as the window exists.
void installMenuBarKeys(QWidget& window);

// Does what a lone Alt does in `window`: its menu bar takes the keyboard.
void openMenuBarFromKeyboard(QWidget& window);

// A lone Alt as the window system delivers it, time-stamped: pressed on
// `target`, released on whatever has the focus then.
void sendLoneAlt(QWidget& target);

}  // namespace vantorel::ui
