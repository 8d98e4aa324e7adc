// What the desktop services do alike on every platform; the rest is in each
// platform's own file.

#include "ui/desktop/desktop_services.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QWidget>

namespace vantorel::ui {

// Qt asks each window system for it: a hint on X11, SetWindowPos's topmost
// place on Windows.
void SystemDesktopServices::keepAboveOthers(QWidget& window) {
    // Changing window flags hides a shown window; show it again, unmoved.
    const bool wasVisible = window.isVisible();
    window.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (wasVisible) {
        window.show();
    }
}

void SystemDesktopServices::endProgram() {
    // Leaves the event loop without closing any window; main returns.
    QCoreApplication::exit(0);
}

}  // namespace vantorel::ui
