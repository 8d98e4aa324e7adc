#pragma once

// The desktop's style with what keyboard users need on top of it: a focus
// ring on buttons that reads at 3:1 or better on the button's face, a lone
// Alt that moves into the menu bar, and the menu bar's item drawn highlighted
// while the menu bar holds the keyboard. On Windows, whose native styles
// ignore the design's colours, it stands on Fusion instead.

namespace vantorel::ui {

// Sets the style for the whole program, once however often it is called.
void installKeyboardFriendlyStyle();

}  // namespace vantorel::ui
