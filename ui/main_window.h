#pragma once

// The main window: the input panel for the seven values of a simulation, the
// output panel for the unit labels and the five results, and the three
// command buttons. Its handlers read the controls, call the core once and
// write texts or beep. The results live only in the boxes that show them;
// the inputs they came from are kept beside them, so that a copy can say
// what was computed. The other members keep track of the window itself: the
// version window while it is open, the control to give the focus back to,
// and the result selected with the mouse.

#include <optional>

#include <QtCore/QPointer>
#include <QtWidgets/QMainWindow>

#include "core/simulation.h"
#include "ui/entry_field.h"

class QAction;
class QPushButton;

namespace vantorel::ui {

class Announcer;
class ChoiceList;
class DesktopServices;
class VersionWindow;
class ResultBox;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(DesktopServices& services);
    ~MainWindow() override;

    // The version window while it is open.
    VersionWindow* versionWindow() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Building the window from its table of elements (main_window_layout.cpp).
    void buildInputPanel(QWidget* oliveFrame);
    void buildOutputPanel(QWidget* oliveFrame);
    void buildCommands(QWidget* navyPanel);
    void connectHandlers();
    void setFocusOrder();
    void describeForAssistiveTechnology();

    // The handlers (main_window.cpp).
    void selectFirstCurrency();
    void execute();
    void clear();
    void quit();
    void openVersionWindow();
    void openMenuBarFromKeyboard();
    // Ctrl+C, wherever the focus is: the part of a result selected with the
    // mouse, or else all five results.
    void copyResults();
    void setControlsEnabled(bool enabled);
    QList<EntryField*> entryFields() const;
    // The five results and the two units.
    QList<ResultBox*> resultBoxes() const;
    // Whether the boxes show the results of a run.
    bool showsResults() const;
    void announce(const QString& text);

    // The entry fields' key filters and normal forms.
    static char16_t acceptDigits(char16_t code);
    static char16_t acceptDigitsAndPoint(char16_t code);
    static EntryField::ChangeHandler normaliseWith(std::string_view mask);
    // A keystroke or paste a field would not take.
    void onEntryRefused(EntryField* field, EntryField::Refusal refusal);
    // The beep, the flash of the field at fault and the words for a screen reader.
    void refuseRun(const SimulationStop& stop);

    DesktopServices& services_;

    QAction* versionMenuItem_ = nullptr;
    ChoiceList* currencyList_ = nullptr;
    EntryField* principalField_ = nullptr;
    EntryField* yearsField_ = nullptr;
    EntryField* daysField_ = nullptr;
    EntryField* rateField_ = nullptr;
    EntryField* startRateField_ = nullptr;
    EntryField* endRateField_ = nullptr;
    ResultBox* foreignAtStartBox_ = nullptr;
    ResultBox* foreignAtEndBox_ = nullptr;
    ResultBox* yenAtEndBox_ = nullptr;
    ResultBox* gainBox_ = nullptr;
    ResultBox* yieldBox_ = nullptr;
    ResultBox* startUnitBox_ = nullptr;
    ResultBox* endUnitBox_ = nullptr;
    QPushButton* executeButton_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QPushButton* quitButton_ = nullptr;
    Announcer* announcer_ = nullptr;
    QPointer<VersionWindow> versionWindow_;
    QPointer<QWidget> lastFocus_;
    QPointer<ResultBox> selectedBox_;
    // What the results on show were computed from, for Ctrl+C.
    std::optional<SimulationInput> shownRun_;
};

}  // namespace vantorel::ui
