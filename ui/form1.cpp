// The main window's handlers: start-up, Execute, Clear, Quit, the menu item
// and the entry fields' rules. Each reads the controls, calls the core once
// and writes texts or beeps.

#include <QtGui/QCloseEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>

#include "core/mask.h"
#include "core/simulation.h"
#include "ui/desktop_services.h"
#include "ui/entry_field.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/toolkit.h"

namespace vantorel::ui {

namespace {

constexpr char16_t kBackspace = 8;
constexpr char16_t kDiscard = 0;

std::string textOf(const QString& text) { return text.toStdString(); }
QString textOf(const std::string& text) { return QString::fromStdString(text); }

char16_t digitsOnly(char16_t code) {
    if (code == kBackspace) {
        return code;
    }
    return code < u'0' || code > u'9' ? kDiscard : code;
}

char16_t digitsAndPoint(char16_t code) {
    // The point is not counted: 1.2.3 can be typed, and Execute rejects it.
    return code == u'.' ? code : digitsOnly(code);
}

QString normalised(const QString& text, std::string_view mask) {
    return textOf(normaliseEntryText(textOf(text), mask));
}

}  // namespace

Form1::~Form1() {
    // The version window is a window of its own, not a child; it goes with us.
    delete Form2_.data();
}

void Form1::connectHandlers() {
    connect(Command1, &QPushButton::clicked, this, &Form1::onCommand1Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::onCommand2Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::onCommand3Click);
    connect(Info, &QAction::triggered, this, &Form1::onInfoClick);

    for (EntryField* field : {txtMoney, txtYear, txtNitsu, txtRate, txtKaisi, txtOwari}) {
        connect(field, &EntryField::keyDown, this, [field](int key) { onEntryKeyDown(field, key); });
        // A paste that does not fit is refused whole; the beep says so.
        connect(field, &EntryField::refused, this, [this] { services_.beep(); });
    }
}

Form2* Form1::versionWindow() const {
    return Form2_.data();
}

void Form1::onForm1Load() {
    Combo1->setCurrentIndex(0);
}

void Form1::onCommand1Click() {
    const SimulationInput input{textOf(txtMoney->text()), textOf(txtYear->text()),  textOf(txtNitsu->text()),
                                textOf(txtRate->text()),  textOf(txtKaisi->text()), textOf(txtOwari->text()),
                                textOf(Combo1->currentText())};
    const SimulationOutcome outcome = runSimulation(input);
    if (outcome.stage == SimulationStage::RejectedMissing) {
        services_.beep();
        return;
    }
    if (outcome.unitLabel) {
        tani1->setText(textOf(*outcome.unitLabel));
        tani2->setText(textOf(*outcome.unitLabel));
    }
    if (outcome.stage == SimulationStage::RejectedRange) {
        services_.beep();
        return;
    }
    kaisi->setText(textOf(outcome.foreignStartText));
    owari->setText(textOf(outcome.foreignEndText));
    ennitenkan->setText(textOf(outcome.yenEndText));
    saeki->setText(textOf(outcome.gainText));
    rimawari->setText(textOf(outcome.yieldText));
}

void Form1::onCommand2Click() {
    // A chain of beeps: each sounds only when the one before it did, so an
    // entirely empty window gets five and one with any entry gets none.
    const bool entriesEmpty = txtMoney->text().isEmpty() && txtYear->text().isEmpty() &&
                              txtNitsu->text().isEmpty() && txtRate->text().isEmpty() &&
                              txtKaisi->text().isEmpty() && txtOwari->text().isEmpty();
    if (entriesEmpty) {
        for (const Label* box : {kaisi, owari, ennitenkan, saeki, rimawari}) {
            if (!box->text().isEmpty()) {
                break;
            }
            services_.beep();
        }
    }
    for (EntryField* field : {txtMoney, txtYear, txtNitsu, txtRate, txtKaisi, txtOwari}) {
        field->empty();
    }
    for (Label* box : {kaisi, owari, ennitenkan, saeki, rimawari, tani1, tani2}) {
        box->clear();
    }
}

void Form1::onCommand3Click() {
    services_.endProgram();
}

void Form1::onInfoClick() {
    setEnabled(false);
    Form2_ = new Form2(services_, *this);
    Form2_->show();
}

char16_t Form1::onTxtMoneyKeyPress(char16_t code) { return digitsOnly(code); }
char16_t Form1::onTxtYearKeyPress(char16_t code) { return digitsOnly(code); }
char16_t Form1::onTxtNitsuKeyPress(char16_t code) { return digitsOnly(code); }
char16_t Form1::onTxtRateKeyPress(char16_t code) { return digitsAndPoint(code); }
char16_t Form1::onTxtKaisiKeyPress(char16_t code) { return digitsAndPoint(code); }
char16_t Form1::onTxtOwariKeyPress(char16_t code) { return digitsAndPoint(code); }

QString Form1::onTxtMoneyChange(const QString& text) { return normalised(text, MaskPrincipalEntry); }
QString Form1::onTxtYearChange(const QString& text) { return normalised(text, MaskYearsEntry); }
QString Form1::onTxtNitsuChange(const QString& text) { return normalised(text, MaskDaysEntry); }

void Form1::onEntryKeyDown(EntryField* field, int key) {
    // Whatever the caret, selection or modifiers; the key's own deletion then
    // acts on the empty text.
    if (key == Qt::Key_Delete) {
        field->empty();
    }
}

void Form1::closeEvent(QCloseEvent* event) {
    // While the version window is open the main window cannot be closed.
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

}  // namespace vantorel::ui
