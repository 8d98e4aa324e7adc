/*
 * Makes a named push button at its place, owned by its parent.
 */
#include "ui/elements/button.h"

#include <QtWidgets/QPushButton>

#include "ui/desktop/fonts.h"

namespace vantorel::ui {

QPushButton* makeButton(QWidget* parent, const QString& name, Twips place, const QString& caption, qreal points) {
    auto* button = new QPushButton(caption, parent);
    placeWidget(*button, name, place);
    if (points > 0) {
        takeFont(*button, designFont(points));
    }
    // Inside a dialog Qt makes push buttons auto-default, so Enter could press this one.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

}  // namespace vantorel::ui
