/*
 * Opens the display under a guard, runs the main window's event loop, then hands over the
 * clipboard while window and application still exist.
 */
#include <QtWidgets/QApplication>

#include <memory>

#include "app/desktop_required.h"
#include "ui/windows/application.h"
#include "ui/desktop/clipboard_at_exit.h"
#include "ui/desktop/desktop_services.h"
#include "ui/windows/main_window.h"

int main(int argc, char* argv[]) {
    // Declared outside the block so the application outlives desktopRequired, which must exist
    // before QApplication is constructed.
    std::unique_ptr<QApplication> app;
    {
        const vantorel::app::DesktopRequired desktopRequired;
        app = std::make_unique<QApplication>(argc, argv);
    }
    vantorel::ui::setUpApplication();
    vantorel::ui::SystemDesktopServices services;
    vantorel::ui::MainWindow window(services);
    vantorel::ui::showMainWindow(window);
    const int status = QApplication::exec();
    // However the program ends: Quit, or the main window closed.
    vantorel::ui::handOverClipboard();
    return status;
}
