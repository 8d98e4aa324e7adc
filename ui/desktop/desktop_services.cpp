// What the desktop services do alike on every platform; the rest is in each
// platform's own file.

#include "ui/desktop/desktop_services.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtWidgets/QWidget>

#include <chrono>
#include <utility>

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

qint64 SystemDesktopServices::now() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void SystemDesktopServices::after(int ms, QObject* context, std::function<void()> then) {
    QTimer::singleShot(ms, context, std::move(then));
}

}  // namespace vantorel::ui
