#pragma once

// The main window: the input panel for the seven values of a simulation, the
// output panel for the unit labels and the five results, and the three
// command buttons. Its handlers read the controls, call the core once and
// write texts or beep; what they decide lives in main_window_rules.h. What
// the results on show were computed from is kept beside the boxes: their
// look follows from it, and a copy says what was computed. The other members
// keep track of the window itself: the version window while it is open, the
// control to give the focus back to when it closes, and the result selected
// with the mouse.

#include <QtCore/QPointer>
#include <QtWidgets/QMainWindow>

#include "core/simulation.h"
#include "ui/fields/entry_refusal.h"
#include "ui/fields/fields_and_results.h"
#include "ui/windows/main_window_layout.h"
#include "ui/windows/main_window_rules.h"

namespace vantorel::ui {

class DesktopServices;
class EntryField;
class RefusalFlash;
class ResultBox;
class SelectionReader;
class VersionWindow;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(DesktopServices& services);
    ~MainWindow() override;

    // The version window while it is open.
    VersionWindow* versionWindow() const;

protected:
    bool event(QEvent* event) override;

private:
    void connectHandlers();

    // The commands.
    void selectFirstCurrency();
    void execute();
    void clear();
    void quit();
    void openVersionWindow();
    // Shift+F10: the focused control's context menu, as the Menu key opens it.
    void openContextMenuFromKeyboard();
    // Ctrl+C, wherever the focus is: the part of a result selected with the
    // mouse, or else what was computed.
    void copyResults();
    // While the version window blocks this one, its controls look disabled,
    // and the focus comes back to where it was.
    void showBlocked(bool blocked);
    // The inputs and currency now on screen, as a run reads them.
    SimulationInput inputOnScreen() const;
    // Draws the results on show as they stand against the inputs on screen,
    // and says once that they no longer answer them.
    void showWhetherResultsAnswer();
    EntryField* fieldFor(SimulationField field) const;
    QString unitOf(ResultUnit unit) const;
    void announce(const QString& text);

    // A keystroke, paste or commit a field would not take.
    void onEntryRefused(EntryField* field, EntryRefusal refusal);
    // The beep, the flash of the field at fault and the words for a screen reader.
    void refuseRun(const SimulationStop& stop);

    DesktopServices& services_;
    MainWindowControls controls_;
    RefusalFlash* flash_ = nullptr;
    // One reader of other programs' text for every paste into the window.
    SelectionReader* selectionReader_ = nullptr;
    QPointer<VersionWindow> versionWindow_;
    QPointer<QWidget> focusBeforeBlocked_;
    QPointer<ResultBox> selectedBox_;
    ShownResults shown_;
    bool staleAnnounced_ = false;
};

}  // namespace vantorel::ui
