#pragma once

// The main window: the input panel for the seven values of a simulation, the
// output panel for the unit labels and the five results, and the three
// command buttons. Its handlers read the controls, call the core once and
// write texts or beep; the controls hold all state.

#include <QtCore/QPointer>
#include <QtWidgets/QMainWindow>

#include <string_view>

class QAction;
class QComboBox;
class QPushButton;

namespace vantorel::ui {

class DesktopServices;
class EntryField;
class Form2;
class Label;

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
    void buildInputPanel(QWidget* Frame1);
    void buildOutputPanel(QWidget* Frame1);
    void buildCommands(QWidget* Picture1);
    void connectHandlers();
    void setFocusOrder();
    void describeForAssistiveTechnology();

    void onForm1Load();
    void onCommand1Click();
    void onCommand2Click();
    void onCommand3Click();
    void onInfoClick();

    // The entry-field rules, one handler per field and event; the fields share
    // the helpers below.
    char16_t onTxtMoneyKeyPress(char16_t code);
    char16_t onTxtYearKeyPress(char16_t code);
    char16_t onTxtNitsuKeyPress(char16_t code);
    char16_t onTxtRateKeyPress(char16_t code);
    char16_t onTxtKaisiKeyPress(char16_t code);
    char16_t onTxtOwariKeyPress(char16_t code);
    void onTxtMoneyChange();
    void onTxtYearChange();
    void onTxtNitsuChange();

    static char16_t digitsOnly(char16_t code);
    static char16_t digitsAndPoint(char16_t code);
    static void emptyOnDelete(EntryField* field, int key);
    static void normalise(EntryField* field, std::string_view mask);

    DesktopServices& services_;

    QAction* Info = nullptr;
    QComboBox* Combo1 = nullptr;
    EntryField* txtMoney = nullptr;
    EntryField* txtYear = nullptr;
    EntryField* txtNitsu = nullptr;
    EntryField* txtRate = nullptr;
    EntryField* txtKaisi = nullptr;
    EntryField* txtOwari = nullptr;
    Label* kaisi = nullptr;
    Label* owari = nullptr;
    Label* ennitenkan = nullptr;
    Label* saeki = nullptr;
    Label* rimawari = nullptr;
    Label* tani1 = nullptr;
    Label* tani2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPointer<Form2> Form2_;
};

}  // namespace vantorel::ui
