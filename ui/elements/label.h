#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QLabel>

#include "ui/drawing/geometry.h"
#include "ui/elements/surface.h"

namespace vantorel::ui {

struct LabelStyle {
    QColor background;
    QColor text;
    qreal points = 0;
    Border border = Border::None;
    Qt::Alignment alignment = Qt::AlignLeft;
};

// A label that reports clicks and the mouse moving over it.
class Label : public QLabel {
    Q_OBJECT
public:
    Label(QWidget* parent, const QString& name, Twips place, const QString& caption, const LabelStyle& style);
    void setTextColour(const QColor& colour);
    // Makes the label a link: Tab reaches it, Enter or Space clicks it, and
    // assistive technology can click it too.
    void makeLink();
    bool isLink() const { return link_; }

signals:
    void clicked();
    void mouseMoved();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool link_ = false;
};

}  // namespace vantorel::ui
