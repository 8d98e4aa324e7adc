#include <QtWidgets/QApplication>

#include "ui/application.h"
#include "ui/desktop_services.h"
#include "ui/main_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    vantorel::ui::setUpApplication();
    vantorel::ui::SystemDesktopServices services;
    vantorel::ui::MainWindow window(services);
    vantorel::ui::showMainWindow(window);
    return QApplication::exec();
}
