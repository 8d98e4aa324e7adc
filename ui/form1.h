#pragma once

// The main window: the input panel for the seven values of a simulation, the
// output panel for the unit labels and the five results, and the three
// command buttons. Its handlers read the controls, call the core once and
// write texts or beep; the controls hold all state.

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
class Form2;
class ResultBox;

class Form1 : public QMainWindow {
    Q_OBJECT
public:
    explicit Form1(DesktopServices& services);
    ~Form1() override;

    // The version window while it is open.
    Form2* versionWindow() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Building the window from its table of elements (form1_layout.cpp).
    void buildInputPanel(QWidget* Frame1);
    void buildOutputPanel(QWidget* Frame1);
    void buildCommands(QWidget* Picture1);
    void connectHandlers();
    void setFocusOrder();
    void describeForAssistiveTechnology();

    // The handlers, one per element and event (form1.cpp).
    void onForm1Load();
    void onCommand1Click();
    void onCommand2Click();
    void onCommand3Click();
    void onInfoClick();
    void openMenuBarFromKeyboard();
    // Ctrl+C: the result selected with the mouse, wherever the focus is.
    void copySelectedResult();
    void announce(const QString& text);

    // The entry fields' key press handlers give the character to insert, or 0
    // to discard it; their change handlers give the text's normal form.
    char16_t onTxtMoneyKeyPress(char16_t code);
    char16_t onTxtYearKeyPress(char16_t code);
    char16_t onTxtNitsuKeyPress(char16_t code);
    char16_t onTxtRateKeyPress(char16_t code);
    char16_t onTxtKaisiKeyPress(char16_t code);
    char16_t onTxtOwariKeyPress(char16_t code);
    QString onTxtMoneyChange(const QString& text);
    QString onTxtYearChange(const QString& text);
    QString onTxtNitsuChange(const QString& text);
    // Every field's key down handler: the Delete rule.
    void onEntryKeyDown(EntryField* field, int key);
    // A keystroke or paste a field would not take.
    void onEntryRefused(EntryField* field, EntryField::Refusal refusal);
    // The beep, the flash of the field at fault and the words for a screen reader.
    void refuseRun(const SimulationStop& stop);

    DesktopServices& services_;

    QAction* Info = nullptr;
    ChoiceList* Combo1 = nullptr;
    EntryField* txtMoney = nullptr;
    EntryField* txtYear = nullptr;
    EntryField* txtNitsu = nullptr;
    EntryField* txtRate = nullptr;
    EntryField* txtKaisi = nullptr;
    EntryField* txtOwari = nullptr;
    ResultBox* kaisi = nullptr;
    ResultBox* owari = nullptr;
    ResultBox* ennitenkan = nullptr;
    ResultBox* saeki = nullptr;
    ResultBox* rimawari = nullptr;
    ResultBox* tani1 = nullptr;
    ResultBox* tani2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    Announcer* announcer_ = nullptr;
    QPointer<Form2> Form2_;
    QPointer<QWidget> lastFocus_;
    QPointer<ResultBox> selectedBox_;
};

}  // namespace vantorel::ui
