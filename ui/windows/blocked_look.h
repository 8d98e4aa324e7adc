#pragma once

// How the main window looks while the version window blocks it.

class QAction;
class QMainWindow;

namespace vantorel::ui {

// While another window blocks `window`, Qt keeps the input away; its controls,
// its menu bar and `menuItem` look disabled as well. Disabling takes the focus
// from the control that had it, which gets it back once `window` is free.
void showWhenBlocked(QMainWindow& window, QAction& menuItem);

}  // namespace vantorel::ui
