#pragma once

#include <QtCore/QString>

#include "ui/drawing/geometry.h"

class QPushButton;
class QWidget;

namespace vantorel::ui {

// A push button at its place, in the design's font at `points` (or the
// window's, at 0), that is no default button unless made one.
QPushButton* makeButton(QWidget* parent, const QString& name, Twips place, const QString& caption, qreal points);

}  // namespace vantorel::ui
