#pragma once

// Shift+F10, the desktop's other key for a context menu.

class QWidget;

namespace vantorel::ui {

// Shift+F10 opens the focused control's context menu in `window`, as the Menu
// key does (Qt turns only the Menu key into one): at the caret of a field, in
// the middle of any other control.
void installContextMenuKey(QWidget& window);

}  // namespace vantorel::ui
