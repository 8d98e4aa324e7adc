#pragma once

// F10 and a lone Alt take the keyboard into a window's menu bar.

class QWidget;

namespace vantorel::ui {

// Keeps a lone Alt to one press of the menu bar each time it is pressed;
// called once, by setUpApplication.
void installMenuBarKeys();

// Does what a lone Alt does in `window`: its menu bar takes the keyboard.
void openMenuBarFromKeyboard(QWidget& window);

}  // namespace vantorel::ui
