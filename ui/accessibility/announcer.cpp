#include "ui/accessibility/announcer.h"

#include <QtGui/QAccessible>

namespace vantorel::ui {

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("announcer"));
    // One transparent pixel that draws nothing and takes no input.
    setGeometry(0, 0, 1, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void Announcer::announce(const QString& text) {
    // Only for a listening screen reader, the one that hears it. Each showing
    // also costs Qt 6.4 about 170 bytes that it keeps; Qt 6.8.2 keeps none
    // (checked 2027-01-04).
    if (!QAccessible::isActive()) {
        return;
    }
    // Orca reads a notification when it starts showing; a new one each time.
    hide();
    setAccessibleName(text);
    show();
}

}  // namespace vantorel::ui
