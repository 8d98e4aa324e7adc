#pragma once

// The application as a whole, set up once before the first window is built:
// its names and desktop id, Qt's own texts in Japanese, the design's face and
// its stand-ins, the keyboard-friendly style (which also draws the menu bar's
// highlight) and the accessibility factory; and the window icon, once the
// main window is shown.

class QWidget;

namespace vantorel::ui {

// All of the above but the icon, once, as the program starts.
void setUpApplication();

// Shows the main window and gives the program its window icon.
void showMainWindow(QWidget& window);

// Loads Qt's own Japanese texts (context menus, window decorations), so that
// everything drawn for the program is Japanese whatever the locale. False
// when the translations are not installed.
bool installQtJapaneseTexts();

}  // namespace vantorel::ui
