#pragma once

#include <QtWidgets/QFrame>

#include "ui/drawing/geometry.h"

namespace vantorel::ui {

// A borderless frame that reports the mouse moving over it.
class Frame : public QFrame {
    Q_OBJECT
public:
    Frame(QWidget* parent, const QString& name, Twips place, const QColor& background);

signals:
    void mouseMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

}  // namespace vantorel::ui
