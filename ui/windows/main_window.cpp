// The main window's commands and what it shows: each act of the user goes to
// the presenter, and its answer comes back to the controls, the desktop and
// the screen reader.

#include "ui/windows/main_window.h"

#include <QtGui/QClipboard>
#include <QtGui/QShortcut>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include "ui/accessibility/announcer.h"
#include "ui/desktop/context_menu_key.h"
#include "ui/desktop/desktop_services.h"
#include "ui/desktop/menu_bar_keys.h"
#include "ui/desktop/selection_reader.h"
#include "ui/drawing/flash.h"
#include "ui/elements/choice_list.h"
#include "ui/fields/entry_field.h"
#include "ui/fields/result_box.h"
#include "ui/windows/blocked_look.h"
#include "ui/windows/one_selection.h"
#include "ui/windows/version_window.h"

namespace vantorel::ui {

MainWindow::MainWindow(DesktopServices& services)
    : services_(services), controls_(layOutMainWindow(*this, presenter_.fields())) {
    installMenuBarKeys(*this);
    installContextMenuKey(*this);
    showWhenBlocked(*this, *controls_.versionMenuItem);
    flash_ = new RefusalFlash(this, services_);
    oneSelection_ = new OneSelection(this, controls_.resultBoxes, controls_.entryFields);
    selectionReader_ = new SelectionReader(this);
    // The presenter starts with the first currency chosen, as the list does.
    controls_.currencyList->setCurrentIndex(0);
    connectHandlers();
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
    connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this, &MainWindow::copyResults);
    connect(controls_.currencyList, &ChoiceList::chosen, this,
            [this](const QString& name, bool byKeyboard) { respond(presenter_.currencyChanged(name, byKeyboard)); });
    for (std::size_t i = 0; i < controls_.entryFields.size(); ++i) {
        EntryField* field = controls_.entryFields[i];
        field->setSelectionReader(selectionReader_);
        connect(field, &EntryField::changed, this, [this, i] { respond(presenter_.fieldChanged(i)); });
        connect(field, &EntryField::emptiedByDelete, this, [this, i] { respond(presenter_.emptiedByDelete(i)); });
        connect(field, &EntryField::refused, this,
                [this, i](EntryRefusal refusal) { respond(presenter_.entryRefused(i, refusal)); });
    }
}

VersionWindow* MainWindow::versionWindow() const {
    return versionWindow_.data();
}

void MainWindow::execute() {
    respond(presenter_.execute());
}

void MainWindow::clear() {
    // A paste still on its way would fill a field after it was emptied; the
    // keys held for it were typed before the click, and go in first.
    selectionReader_->withdraw();
    respond(presenter_.clear());
}

void MainWindow::copyResults() {
    respond(presenter_.copy(oneSelection_->selectedResult()));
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
    // Modal to this window, which Qt then blocks (see blocked_look.h).
    versionWindow_ = new VersionWindow(services_, this);
    versionWindow_->open();
}

void MainWindow::respond(const Response& response) {
    for (int i = 0; i < response.beeps; ++i) {
        services_.beep();
    }
    if (response.flash == FlashAt::Field) {
        flash_->flash(*controls_.entryFields.at(response.flashedField));
    } else if (response.flash == FlashAt::Window) {
        flash_->flash(*centralWidget());
    }
    if (response.fieldsRedrawn) {
        for (EntryField* field : controls_.entryFields) {
            field->showRules();
        }
    }
    if (response.resultsRedrawn) {
        for (std::size_t i = 0; i < controls_.resultBoxes.size(); ++i) {
            controls_.resultBoxes[i]->setResult(presenter_.results()[i]);
        }
    }
    if (response.unitRedrawn) {
        controls_.startUnitBox->setResult(presenter_.unit());
        controls_.endUnitBox->setResult(presenter_.unit());
    }
    if (response.resultsRedrawn || response.unitRedrawn) {
        for (std::size_t i = 0; i < controls_.resultBoxes.size(); ++i) {
            const char* fixed = fixedUnit(kResults[i].unit);
            controls_.resultBoxes[i]->setUnit(fixed != nullptr ? QString::fromUtf8(fixed) : presenter_.unit());
        }
    }
    for (ResultBox* box : controls_.resultBoxes) {
        box->setCurrent(presenter_.resultsAnswer());
    }
    controls_.startUnitBox->setCurrent(presenter_.resultsAnswer());
    controls_.endUnitBox->setCurrent(presenter_.resultsAnswer());
    if (response.copied) {
        QGuiApplication::clipboard()->setText(*response.copied);
    }
    // The one way the main window speaks to assistive technology: one piece
    // of news for each act, since a screen reader reads a notification
    // when it comes, and two at once leave it reading the second twice.
    if (!response.speech.isEmpty()) {
        controls_.announcer->announce(response.speech.join(QStringLiteral("。")));
    }
}

}  // namespace vantorel::ui
