// The main window's commands: start-up, Execute, Clear, Quit, Copy and the
// version window. Each reads the controls, calls the core once and writes
// texts or beeps.

#include "ui/windows/main_window.h"

#include <algorithm>

#include <QtGui/QClipboard>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QShortcut>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>

#include "core/simulation.h"
#include "ui/accessibility/announcer.h"
#include "ui/accessibility/speech.h"
#include "ui/desktop/desktop_services.h"
#include "ui/desktop/menu_bar_keys.h"
#include "ui/desktop/selection_reader.h"
#include "ui/drawing/flash.h"
#include "ui/elements/choice_list.h"
#include "ui/fields/entry_field.h"
#include "ui/fields/result_box.h"
#include "ui/windows/version_window.h"

namespace vantorel::ui {

namespace {

// The core's texts are UTF-8 strings; the controls' are QStrings.
std::string toCore(const QString& text) { return text.toStdString(); }
QString fromCore(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

MainWindow::MainWindow(DesktopServices& services) : services_(services), controls_(layOutMainWindow(*this)) {
    installMenuBarKeys(*this);
    flash_ = new RefusalFlash(
        this, [&services = services_] { return services.now(); },
        [&services = services_](int ms, QObject* context, std::function<void()> then) {
            services.after(ms, context, std::move(then));
        });
    connectHandlers();
    selectFirstCurrency();
}

MainWindow::~MainWindow() {
    // The version window goes first, while the window it blocks still exists.
    delete versionWindow_.data();
}

void MainWindow::connectHandlers() {
    connect(controls_.executeButton, &QPushButton::clicked, this, &MainWindow::execute);
    connect(controls_.clearButton, &QPushButton::clicked, this, &MainWindow::clear);
    connect(controls_.quitButton, &QPushButton::clicked, this, &MainWindow::quit);
    // Once the menu bar has let the keyboard go, so that the focus it gives
    // back is the one that comes back when the version window closes.
    connect(controls_.versionMenuItem, &QAction::triggered, this, &MainWindow::openVersionWindow, Qt::QueuedConnection);
    // A closed list changed by a key says nothing of itself to a screen reader.
    connect(controls_.currencyList, &ChoiceList::chosenByKeyboard, this,
            [this] { announce(controls_.currencyList->currentText()); });
    connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this, &MainWindow::copyResults);
    connect(new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), this), &QShortcut::activated, this,
            &MainWindow::openContextMenuFromKeyboard);
    // One selection in the window at a time, as in any text, so that Ctrl+C
    // copies what is shown selected: selecting in a box ends the other box's
    // selection and the fields', and selecting in a field ends the box's.
    for (ResultBox* box : controls_.resultBoxes) {
        connect(box, &ResultBox::selected, this, [this, box] {
            if (selectedBox_ && selectedBox_ != box) {
                selectedBox_->clearSelection();
            }
            selectedBox_ = box;
            for (EntryField* field : controls_.entryFields) {
                field->deselect();
            }
        });
    }
    for (EntryField* field : controls_.entryFields) {
        connect(field, &QLineEdit::selectionChanged, this, [this, field] {
            if (field->hasSelectedText() && selectedBox_) {
                selectedBox_->clearSelection();
            }
        });
    }
    connect(controls_.currencyList, &QComboBox::currentIndexChanged, this, &MainWindow::showWhetherResultsAnswer);
    selectionReader_ = new SelectionReader(this);
    for (EntryField* field : controls_.entryFields) {
        field->setSelectionReader(selectionReader_);
        connect(field, &QLineEdit::textChanged, this, &MainWindow::showWhetherResultsAnswer);
        connect(field, &EntryField::emptiedByDelete, this, [this, field] { announce(emptiedSpeech(field->row())); });
        connect(field, &EntryField::refused, this,
                [this, field](EntryRefusal refusal) { onEntryRefused(field, refusal); });
    }
}

SimulationInput MainWindow::inputOnScreen() const {
    SimulationInput input;
    for (const EntryField* field : controls_.entryFields) {
        input.*field->row().input = toCore(field->text());
    }
    input.currencyName = toCore(controls_.currencyList->currentText());
    return input;
}

void MainWindow::showWhetherResultsAnswer() {
    const bool stale = resultsAreStale(shown_, inputOnScreen());
    for (ResultBox* box : controls_.resultBoxes) {
        box->setCurrent(!stale);
    }
    controls_.startUnitBox->setCurrent(!stale);
    controls_.endUnitBox->setCurrent(!stale);
    if (stale && !staleAnnounced_) {
        announce(staleResultsSpeech());
    }
    staleAnnounced_ = stale;
}

EntryField* MainWindow::fieldFor(SimulationField field) const {
    // The fields stand in the table's order.
    const EntryFieldRow* row = entryFieldRow(field);
    return row != nullptr ? controls_.entryFields[std::size_t(row - kEntryFields.data())] : nullptr;
}

QString MainWindow::unitOf(ResultUnit unit) const {
    if (const char* fixed = fixedUnit(unit)) {
        return QString::fromUtf8(fixed);
    }
    return (unit == ResultUnit::StartUnitBox ? controls_.startUnitBox : controls_.endUnitBox)->text();
}

VersionWindow* MainWindow::versionWindow() const {
    return versionWindow_.data();
}

void MainWindow::selectFirstCurrency() {
    controls_.currencyList->setCurrentIndex(0);
}

void MainWindow::execute() {
    const SimulationInput input = inputOnScreen();
    const SimulationOutcome outcome = runSimulation(input);
    if (outcome.stage == SimulationStage::RejectedMissing) {
        refuseRun(*outcome.stoppedBy);
        return;
    }
    // A refused run shows its unit only where no results are shown: beside
    // results of another run it would put their numbers in the wrong currency.
    if (outcome.unitLabel && (outcome.stage == SimulationStage::Completed || !shown_.run)) {
        controls_.startUnitBox->setResult(fromCore(*outcome.unitLabel));
        controls_.endUnitBox->setResult(fromCore(*outcome.unitLabel));
        shown_.unitCurrency = input.currencyName;
    }
    if (outcome.stage == SimulationStage::RejectedRange) {
        showWhetherResultsAnswer();
        refuseRun(*outcome.stoppedBy);
        return;
    }
    shown_.run = input;
    showWhetherResultsAnswer();
    QStringList values, units;
    for (std::size_t i = 0; i < kResults.size(); ++i) {
        controls_.resultBoxes[i]->setResult(fromCore(outcome.*kResults[i].text));
        values << controls_.resultBoxes[i]->value();
        units << unitOf(kResults[i].unit);
    }
    announce(resultsSpeech(values, units));
}

void MainWindow::clear() {
    // A paste still on its way would fill a field after it was emptied; the
    // keys held for it were typed before the click, and go in first.
    selectionReader_->withdraw();
    const bool fieldsEmpty = std::all_of(controls_.entryFields.begin(), controls_.entryFields.end(),
                                         [](const EntryField* f) { return f->text().isEmpty(); });
    QStringList results;
    for (const ResultBox* box : controls_.resultBoxes) {
        results << box->text();
    }
    const int beeps = clearBeeps(fieldsEmpty, results);
    for (int i = 0; i < beeps; ++i) {
        services_.beep();
    }
    if (beeps > 0) {
        flash_->flash(*centralWidget());  // the whole window: no one field is at fault
    }
    shown_ = {};  // first, so that emptying the fields marks nothing
    for (EntryField* field : controls_.entryFields) {
        field->clearAll();
    }
    for (ResultBox* box : controls_.resultBoxes) {
        box->setResult(QString());
    }
    controls_.startUnitBox->setResult(QString());
    controls_.endUnitBox->setResult(QString());
    showWhetherResultsAnswer();
    // Heard as it sounds: the five beeps of a window with nothing in it say
    // there was nothing to clear, even where a refused run left a unit.
    announce(clearSpeech(beeps == int(kResults.size())));
}

void MainWindow::copyResults() {
    if (selectedBox_ && !selectedBox_->selection().isEmpty()) {
        QGuiApplication::clipboard()->setText(selectedBox_->selection());
        return;
    }
    if (!shown_.run) {
        announce(copySpeech(false));
        return;
    }
    QStringList values;
    for (const ResultBox* box : controls_.resultBoxes) {
        values << box->value();
    }
    QGuiApplication::clipboard()->setText(copiedResults(*shown_.run, values));
    announce(copySpeech(true));
}

void MainWindow::quit() {
    services_.endProgram();
}

void MainWindow::openVersionWindow() {
    if (versionWindow_) {
        versionWindow_->raise();
        versionWindow_->activateWindow();
        return;
    }
    // Modal to this window, which Qt then blocks (see event()).
    versionWindow_ = new VersionWindow(services_, this);
    versionWindow_->open();
}

bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked) {
        showBlocked(event->type() == QEvent::WindowBlocked);
    }
    return QMainWindow::event(event);
}

void MainWindow::showBlocked(bool blocked) {
    // Qt keeps the input away; the controls and the menu item look disabled
    // as well. Disabling takes the focus from the control that had it, which
    // gets it back once the version window is gone.
    if (blocked) {
        focusBeforeBlocked_ = focusWidget();
    }
    centralWidget()->setEnabled(!blocked);
    menuBar()->setEnabled(!blocked);
    controls_.versionMenuItem->setEnabled(!blocked);
    if (!blocked && focusBeforeBlocked_) {
        focusBeforeBlocked_->setFocus(Qt::OtherFocusReason);
    }
}

// The one way the main window speaks to assistive technology.
void MainWindow::announce(const QString& text) {
    controls_.announcer->announce(text);
}

void MainWindow::openContextMenuFromKeyboard() {
    // Shift+F10 is the desktop's other key for a context menu; Qt turns only
    // the Menu key into one. The menu opens where the Menu key's would: at
    // the caret of a field, in the middle of any other control.
    QWidget* focused = focusWidget();
    if (focused == nullptr) {
        return;
    }
    const QRect caret = focused->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QPoint at = caret.isValid() ? caret.center() : focused->rect().center();
    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, at, focused->mapToGlobal(at));
    QCoreApplication::sendEvent(focused, &menuEvent);
}

void MainWindow::onEntryRefused(EntryField* field, EntryRefusal refusal) {
    // A letter or sign typed, and Ctrl+C over a field's selection, flash the
    // field without a beep: the key plainly did nothing, and the ear is spared
    // a beep for each. A digit the full field could not hold, a point or comma
    // that changed the number typed, and a paste or commit refused whole, beep
    // as well, since a run would otherwise use a number the user did not type.
    if (refusal != EntryRefusal::KeyNotAccepted && refusal != EntryRefusal::CopyKeyOff) {
        services_.beep();
    }
    flash_->flash(*field);
    announce(entryRefusalSpeech(field->row(), refusal));
}

void MainWindow::refuseRun(const SimulationStop& stop) {
    services_.beep();
    // The period as a whole, and a result too large to hold, are no one field.
    EntryField* field = fieldFor(stop.field);
    flash_->flash(field != nullptr ? static_cast<QWidget&>(*field) : *centralWidget());
    announce(refusalSpeech(stop));
}

}  // namespace vantorel::ui
