#pragma once

// Fonts: the design's face at a given size, and the interface font's size.

#include <QtGui/QFont>

class QWidget;

namespace vantorel::ui {

// Registers the Japanese Gothic faces Debian ships, and Windows' Japanese
// interface faces, as stand-ins for the design's face, which Linux seldom has
// (and a Windows without its Japanese fonts lacks), the first installed one
// first. Called once, by setUpApplication.
void setUpFonts();

// "ＭＳ Ｐゴシック" at the given size; where the system lacks it, the first
// installed stand-in that setUpFonts found.
QFont designFont(qreal points);

// Gives the widget the font unless it has it already from its container. A
// change of font costs some controls real work: a line edit lays its text out
// again and a drop-down list builds its list at once, not when first opened.
void takeFont(QWidget& widget, const QFont& font);

// The size of the toolkit's default interface font, in the design's face:
// the texts that use it must fit their boxes whatever the desktop's font is.
constexpr qreal kInterfacePoints = 9;

}  // namespace vantorel::ui
