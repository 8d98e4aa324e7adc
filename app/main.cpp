#include <QtWidgets/QApplication>

#include "ui/desktop_services.h"
#include "ui/form1.h"
#include "ui/toolkit.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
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
