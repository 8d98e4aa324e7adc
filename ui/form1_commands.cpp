// The main window's commands: Execute, Clear, Quit and the menu item.

#include <QtWidgets/QComboBox>

#include "core/simulation.h"
#include "ui/desktop_services.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/toolkit.h"

namespace vantorel::ui {

namespace {

std::string textOf(const QString& text) { return text.toStdString(); }
QString textOf(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

Form2* Form1::versionWindow() const {
    // The QPointer does not own the window and turns null once it is destroyed, so callers must
    // test the result.
    return Form2_.data();
}

// Selects the first choice, whose text a run takes as its last input until the user picks another.
void Form1::onForm1Load() {
    Combo1->setCurrentIndex(0);
}

// Hands the texts to the core unparsed and lets the outcome's stage decide how much of the window
// changes: a missing entry leaves every box as it was, and only a run that passes both checks
// reaches the results.
void Form1::onCommand1Click() {
    const SimulationInput input{textOf(txtMoney->text()), textOf(txtYear->text()),  textOf(txtNitsu->text()),
                                textOf(txtRate->text()),  textOf(txtKaisi->text()), textOf(txtOwari->text()),
                                textOf(Combo1->currentText())};
    const SimulationOutcome outcome = runSimulation(input);
    if (outcome.stage == SimulationStage::RejectedMissing) {
        services_.beep();
        return;
    }
    // Written before the range check, so a run rejected for its range can still change both units
    // while the earlier results stay.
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
        // The order of the boxes sets the count: with only ennitenkan filled, kaisi and owari give
        // two beeps and the loop ends.
        for (const Label* box : {kaisi, owari, ennitenkan, saeki, rimawari}) {
            if (!box->text().isEmpty()) {
                break;
            }
            services_.beep();
        }
    }
    // Emptying has to follow the beeps, which depend on the texts still being there.
    for (EntryField* field : {txtMoney, txtYear, txtNitsu, txtRate, txtKaisi, txtOwari}) {
        field->clear();
    }
    // The unit boxes are emptied too, though they play no part in the beeps; the choice in Combo1
    // stays.
    for (Label* box : {kaisi, owari, ennitenkan, saeki, rimawari, tani1, tani2}) {
        box->clear();
    }
}

void Form1::onCommand3Click() {
    services_.endProgram();
}

void Form1::onInfoClick() {
    // Disabled before the version window appears, so this window takes no input behind it; nothing
    // in this handler enables it again.
    setEnabled(false);
    Form2_ = new Form2(services_, *this);
    Form2_->show();
}

}  // namespace vantorel::ui
