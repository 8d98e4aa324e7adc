/*
 * Tells window systems apart by the name of Qt's platform plugin, which is empty, matching none,
 * until the application object exists.
 */
#include "ui/desktop/platform.h"

#include <QtGui/QGuiApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>

namespace vantorel::ui {

bool onWayland() {
    // A prefix, so that "wayland-egl" counts too.
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool onX11() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

bool onWindows() {
    return QGuiApplication::platformName() == QLatin1String("windows");
}

bool readersTakeTextFromNames() {
    return onWindows();
}

QString paletteFollowingStyle() {
    // The style in force now, which is the desktop's only until the program sets its own.
    const QString desktopStyle = QApplication::style()->name();
    const bool native = desktopStyle == QLatin1String("windowsvista") || desktopStyle == QLatin1String("windows");
    return native ? QStringLiteral("fusion") : QString();
}

}  // namespace vantorel::ui
