#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

#include "ui/drawing/geometry.h"

namespace vantorel::ui {

// A rectangle outline, which the mouse passes through.
class Shape : public QWidget {
    Q_OBJECT
public:
    Shape(QWidget* parent, const QString& name, Twips place, const QColor& outline);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor outline_;
};

}  // namespace vantorel::ui
