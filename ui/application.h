#pragma once

// The application as a whole, set up once before the first window is built:
// its names and desktop id, its window icon, Qt's own texts in Japanese, the
// keyboard-friendly style (which also draws the menu bar's highlight), the
// menu bar's keys and the accessibility factory.

namespace vantorel::ui {

// All of the above, once, as the program starts.
void setUpApplication();

// Loads Qt's own Japanese texts (context menus, window decorations), so that
// everything drawn for the program is Japanese whatever the locale. False
// when the translations are not installed.
bool installQtJapaneseTexts();

}  // namespace vantorel::ui
