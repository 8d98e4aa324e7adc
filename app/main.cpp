#include <QtWidgets/QApplication>

#include <fontconfig/fontconfig.h>

#include <thread>

#include "ui/desktop_services.h"
#include "ui/form1.h"
#include "ui/toolkit.h"

int main(int argc, char* argv[]) {
    // Fontconfig reads its configuration and font caches on another core
    // while Qt connects to the display, so the first text finds them ready.
    std::thread fonts([] { FcInit(); });
    QApplication app(argc, argv);
    fonts.join();
    QApplication::setApplicationName(QStringLiteral("Vantorel"));
    QApplication::setApplicationVersion(QStringLiteral(VANTOREL_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(VANTOREL_DESKTOP_ID));
    vantorel::ui::installQtJapaneseTexts();
    vantorel::ui::installApplicationStyle();

    vantorel::ui::SystemDesktopServices services;
    vantorel::ui::Form1 window(services);
    vantorel::ui::prepareFirstPaint(window);
    window.show();
    return QApplication::exec();
}
