#pragma once

// The program's pictures: the banners and the hand from the committed
// pictures, and the icon, drawn at any size.

#include <QtGui/QIcon>
#include <QtGui/QImage>

namespace vantorel::ui {

// One of the program's pictures (icon, banner, version-banner, hand), sharp at
// the screen's pixel density.
QImage artwork(const QString& name);
// The picture at density 1 or 2; null for a name there is no picture of.
QImage artworkAt(const QString& name, int density);
// The program's icon at every size a desktop asks for, 16 to 256 pixels.
QIcon programIcon();

}  // namespace vantorel::ui
