#pragma once

// F10 and a lone Alt take the keyboard into a window's menu bar.

class QWidget;

namespace vantorel::ui {

// Keeps a lone Alt to one press of a menu bar each time it is pressed, in
// every window; called once, as the application is set up.
void keepLoneAltToOnePress();

// F10 takes the keyboard into `window`'s menu bar, as a lone Alt does.
void installMenuBarKeys(QWidget& window);

// Does what a lone Alt does in `window`: its menu bar takes the keyboard.
void openMenuBarFromKeyboard(QWidget& window);

// A lone Alt as the window system delivers it, time-stamped: pressed on
// `target`, released on whatever has the focus then.
void sendLoneAlt(QWidget& target);

}  // namespace vantorel::ui
