#pragma once

// The desktop's style with what keyboard users need on top of it: a focus
// ring on buttons that reads at 3:1 or better on the button's face, a lone
// Alt that moves into the menu bar, and the menu bar's item drawn highlighted
// while the menu bar holds the keyboard.

#include <QtCore/QString>

namespace vantorel::ui {

// Sets the style for the whole program, once however often it is called,
// standing on the style named `base` (empty: the desktop's own).
void installKeyboardFriendlyStyle(const QString& base = {});

}  // namespace vantorel::ui
