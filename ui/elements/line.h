#pragma once

#include <QtCore/QPoint>
#include <QtGui/QPalette>
#include <QtWidgets/QWidget>

namespace vantorel::ui {

// A horizontal or vertical line from one point to another, in the parent's
// twips, in a colour of the desktop's scheme; the mouse passes through it.
class Line : public QWidget {
    Q_OBJECT
public:
    Line(QWidget* parent, const QString& name, QPoint fromTwips, QPoint toTwips, QPalette::ColorRole role);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPalette::ColorRole role_;
};

}  // namespace vantorel::ui
