#pragma once

// The application as a whole, set up once before the first window is built:
// its names and desktop id, its window icon, Qt's own texts in Japanese and
// the keyboard-friendly style.

namespace vantorel::ui {

// Everything below, as the program starts.
void setUpApplication();

// Loads Qt's own Japanese texts (context menus, window decorations), so that
// everything drawn for the program is Japanese whatever the locale. False
// when the translations are not installed.
bool installQtJapaneseTexts();

// The desktop's style with what keyboard users need on top of it: a focus
// ring on buttons that reads at 3:1 or better on the button's face, and a
// lone Alt that moves into the menu bar.
void installKeyboardFriendlyStyle();

}  // namespace vantorel::ui
