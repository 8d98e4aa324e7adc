#pragma once

// The main window: the input panel for the seven values of a simulation, the
// output panel for the unit labels and the five results, and the three
// command buttons. It reports what the user does to its presenter, which
// decides what is shown (main_window_presenter.h), and draws and sounds what
// the presenter answers. Beside it: the version window while it is open,
// the one selection in the window, and the reader of other programs' text
// that every paste into it shares.

#include <QtCore/QPointer>
#include <QtWidgets/QMainWindow>

#include "ui/windows/main_window_layout.h"
#include "ui/windows/main_window_presenter.h"

namespace vantorel::ui {

class DesktopServices;
class OneSelection;
class RefusalFlash;
class SelectionReader;
class VersionWindow;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(DesktopServices& services);
    ~MainWindow() override;

    // The version window while it is open.
    VersionWindow* versionWindow() const;

private:
    void connectHandlers();

    // The commands.
    void execute();
    void clear();
    void quit();
    void openVersionWindow();
    // Ctrl+C, wherever the focus is: handed to the presenter with the part
    // of a result selected with the mouse, if any.
    void copyResults();

    // Beeps, flashes, copies and says what the presenter answered to an act,
    // and draws the results as the presenter has them.
    void respond(const Response& response);

    DesktopServices& services_;
    MainWindowPresenter presenter_;  // before the controls, whose fields show its rules
    MainWindowControls controls_;
    RefusalFlash* flash_ = nullptr;
    OneSelection* oneSelection_ = nullptr;
    // One reader of other programs' text for every paste into the window.
    SelectionReader* selectionReader_ = nullptr;
    QPointer<VersionWindow> versionWindow_;
};

}  // namespace vantorel::ui
