#pragma once

#include <QtGui/QImage>
#include <QtWidgets/QFrame>

#include "ui/drawing/geometry.h"
#include "ui/elements/surface.h"

namespace vantorel::ui {

// A coloured panel, with an optional picture drawn unscaled from its top-left
// corner and clipped to the panel.
class Panel : public QFrame {
    Q_OBJECT
public:
    Panel(QWidget* parent, const QString& name, Twips place, const QColor& background, Border border);
    void setPicture(const QImage& picture);
    // Makes the panel a named group for screen readers, so that the fields
    // inside it are read with the group's caption.
    void setGroupCaption(const QString& caption);
    bool isGroup() const { return !accessibleName().isEmpty(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

}  // namespace vantorel::ui
