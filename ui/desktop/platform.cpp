#include "ui/desktop/platform.h"

#include <QtGui/QGuiApplication>

namespace vantorel::ui {

bool onWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool onX11() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

bool onWindows() {
    return QGuiApplication::platformName() == QLatin1String("windows");
}

}  // namespace vantorel::ui
