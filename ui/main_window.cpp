// The main window's handlers: start-up, Execute, Clear, Quit, the menu item
// and the entry fields' rules. Each reads the controls, calls the core once
// and writes texts or beeps.

#include <algorithm>

#include <QtGui/QClipboard>
#include <QtGui/QCloseEvent>
#include <QtGui/QShortcut>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>

#include "core/mask.h"
#include "core/simulation.h"
#include "ui/announcer.h"
#include "ui/desktop_services.h"
#include "ui/entry_field.h"
#include "ui/main_window.h"
#include "ui/version_window.h"
#include "ui/menu_bar_keys.h"
#include "ui/refusal.h"
#include "ui/result_box.h"
#include "ui/widgets.h"

namespace vantorel::ui {

namespace {

constexpr char16_t kBackspace = 8;
constexpr char16_t kDiscard = 0;

std::string textOf(const QString& text) { return text.toStdString(); }
QString textOf(const std::string& text) { return QString::fromStdString(text); }

// What the user sees beside a control: the caption whose buddy it is, also
// the name a screen reader gives it.
QString captionOf(const QWidget& control) {
    for (const QLabel* label : control.parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() == &control) {
            return label->text();
        }
    }
    return {};
}

}  // namespace

MainWindow::~MainWindow() {
    // The version window goes first, while the controls it gives back still exist.
    delete versionWindow_.data();
}

void MainWindow::connectHandlers() {
    connect(executeButton_, &QPushButton::clicked, this, &MainWindow::execute);
    connect(clearButton_, &QPushButton::clicked, this, &MainWindow::clear);
    connect(quitButton_, &QPushButton::clicked, this, &MainWindow::quit);
    connect(versionMenuItem_, &QAction::triggered, this, &MainWindow::openVersionWindow);
    // A closed list changed by a key says nothing of itself to a screen reader.
    connect(currencyList_, &ChoiceList::chosenByKeyboard, this, [this] { announce(currencyList_->currentText()); });
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this,
            &MainWindow::openMenuBarFromKeyboard);
    connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this, &MainWindow::copyResults);
    // One result selected at a time, as in any text: selecting in one box ends the other's.
    for (ResultBox* box : resultBoxes()) {
        connect(box, &ResultBox::selected, this, [this, box] {
            if (selectedBox_ && selectedBox_ != box) {
                selectedBox_->clearSelection();
            }
            selectedBox_ = box;
        });
    }
    // The control the user was last in, not counting the menu bar, which
    // holds the focus while it is worked from the keyboard.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr && isAncestorOf(now) && now != static_cast<QWidget*>(menuBar()) && !menuBar()->isAncestorOf(now)) {
            lastFocus_ = now;
        }
    });

    for (EntryField* field : entryFields()) {
        connect(field, &EntryField::emptiedByDelete, this, [this, field] { announce(captionOf(*field) + QStringLiteral(" 空")); });
        connect(field, &EntryField::refused, this,
                [this, field](EntryField::Refusal refusal) { onEntryRefused(field, refusal); });
    }
}

QList<EntryField*> MainWindow::entryFields() const {
    return {principalField_, yearsField_, daysField_, rateField_, startRateField_, endRateField_};
}

QList<ResultBox*> MainWindow::resultBoxes() const {
    return {foreignAtStartBox_, foreignAtEndBox_, yenAtEndBox_, gainBox_, yieldBox_, startUnitBox_, endUnitBox_};
}

bool MainWindow::showsResults() const {
    return shownRun_.has_value();
}

VersionWindow* MainWindow::versionWindow() const {
    return versionWindow_.data();
}

void MainWindow::selectFirstCurrency() {
    currencyList_->setCurrentIndex(0);
}

void MainWindow::execute() {
    const SimulationInput input{textOf(principalField_->text()),  textOf(yearsField_->text()),
                                textOf(daysField_->text()),       textOf(rateField_->text()),
                                textOf(startRateField_->text()),  textOf(endRateField_->text()),
                                textOf(currencyList_->currentText())};
    const SimulationOutcome outcome = runSimulation(input);
    if (outcome.stage == SimulationStage::RejectedMissing) {
        refuseRun(*outcome.stoppedBy);
        return;
    }
    // A refused run shows its unit only where no results are shown: beside
    // results of another run it would put their numbers in the wrong currency.
    if (outcome.unitLabel && (outcome.stage == SimulationStage::Completed || !showsResults())) {
        startUnitBox_->setText(textOf(*outcome.unitLabel));
        endUnitBox_->setText(textOf(*outcome.unitLabel));
    }
    if (outcome.stage == SimulationStage::RejectedRange) {
        refuseRun(*outcome.stoppedBy);
        return;
    }
    shownRun_ = input;
    foreignAtStartBox_->setResult(textOf(outcome.foreignStartText));
    foreignAtEndBox_->setResult(textOf(outcome.foreignEndText));
    yenAtEndBox_->setResult(textOf(outcome.yenEndText));
    gainBox_->setResult(textOf(outcome.gainText));
    yieldBox_->setResult(textOf(outcome.yieldText));
    // The results as the window shows them, captions and units included.
    const auto said = [](const ResultBox* box) { return spokenNumber(box->text()); };
    announce(QStringLiteral("外貨に転換 開始時 %1 %2、終了時 %3 %4、円に転換 %5 円、運用差益 %6 円、実質利回り %7 ％")
                 .arg(said(foreignAtStartBox_), startUnitBox_->text(), said(foreignAtEndBox_), endUnitBox_->text(),
                      said(yenAtEndBox_), said(gainBox_), said(yieldBox_)));
}

void MainWindow::clear() {
    const QList<EntryField*> fields = entryFields();
    const bool fieldsEmpty =
        std::all_of(fields.cbegin(), fields.cend(), [](const EntryField* field) { return field->text().isEmpty(); });
    // A chain of beeps: each sounds only when the one before it did, so an
    // entirely empty window gets five and one with any entry gets none.
    int beeps = 0;
    if (fieldsEmpty) {
        for (const ResultBox* box : {foreignAtStartBox_, foreignAtEndBox_, yenAtEndBox_, gainBox_, yieldBox_}) {
            if (!box->text().isEmpty()) {
                break;
            }
            services_.beep();
            ++beeps;
        }
    }
    if (beeps > 0) {
        flashRefusal(*centralWidget());  // the whole window: no one field is at fault
    }
    for (EntryField* field : fields) {
        field->empty();
    }
    for (ResultBox* box : resultBoxes()) {
        box->setResult(QString());
    }
    shownRun_.reset();
    // Heard as it sounds: the five beeps of a window with nothing in it say
    // there was nothing to clear, even where a refused run left a unit.
    announce(beeps == 5 ? QStringLiteral("消去するものがありません") : QStringLiteral("消去しました"));
}

void MainWindow::copyResults() {
    if (selectedBox_ && !selectedBox_->selection().isEmpty()) {
        QGuiApplication::clipboard()->setText(selectedBox_->selection());
        return;
    }
    if (!showsResults()) {
        announce(QStringLiteral("コピーする計算結果がありません"));
        return;
    }
    // What was computed from what: the currency and the inputs the shown
    // results came from (not what the fields hold since), then one line a
    // result; caption, value and unit apart by tabs, as a spreadsheet takes
    // them. A gain of zero, an empty box, is copied as 0.
    const auto line = [](const QString& caption, const QString& value, const QString& unit) {
        return caption + u'\t' + value + u'\t' + unit + u'\n';
    };
    const SimulationInput& run = *shownRun_;
    QString copied = QStringLiteral("通貨名\t") + textOf(run.currencyName) + u'\n';
    copied += line(QStringLiteral("当初元金"), textOf(run.principalText), QStringLiteral("円"));
    copied += line(QStringLiteral("年数"), textOf(run.yearsText), QStringLiteral("年"));
    copied += line(QStringLiteral("日数"), textOf(run.daysText), QStringLiteral("日"));
    copied += line(QStringLiteral("年利率"), textOf(run.rateText), QStringLiteral("％"));
    copied += line(QStringLiteral("為替相場 開始時"), textOf(run.startRateText), QStringLiteral("円"));
    copied += line(QStringLiteral("為替相場 終了時"), textOf(run.endRateText), QStringLiteral("円"));
    const auto result = [](const ResultBox* box) {
        return box->text().isEmpty() ? QStringLiteral("0") : box->text();
    };
    copied += line(QStringLiteral("外貨に転換 開始時"), result(foreignAtStartBox_), startUnitBox_->text());
    copied += line(QStringLiteral("外貨に転換 終了時"), result(foreignAtEndBox_), endUnitBox_->text());
    copied += line(QStringLiteral("円に転換"), result(yenAtEndBox_), QStringLiteral("円"));
    copied += line(QStringLiteral("運用差益"), result(gainBox_), QStringLiteral("円"));
    copied += line(QStringLiteral("実質利回り"), result(yieldBox_), QStringLiteral("％"));
    QGuiApplication::clipboard()->setText(copied);
    announce(QStringLiteral("計算結果をコピーしました"));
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
    // The control that had the focus gets it back when the version window
    // closes; disabling the controls would otherwise leave it on the next
    // one that can take it.
    QPointer<QWidget> focusBeforeVersionWindow = lastFocus_;
    setControlsEnabled(false);
    versionWindow_ = new VersionWindow(services_, this);
    // Once, however the window goes: OK, Escape, its close box, or deleted.
    const auto giveBack = [this, focusBeforeVersionWindow] {
        if (centralWidget()->isEnabled()) {
            return;
        }
        setControlsEnabled(true);
        if (focusBeforeVersionWindow) {
            focusBeforeVersionWindow->setFocus(Qt::OtherFocusReason);
        }
    };
    connect(versionWindow_, &QDialog::finished, this, giveBack);
    connect(versionWindow_, &QObject::destroyed, this, giveBack);
    versionWindow_->open();
}

void MainWindow::setControlsEnabled(bool enabled) {
    // The version window is modal to this one, which takes no input while it
    // is open; its controls and menu item look disabled as well.
    centralWidget()->setEnabled(enabled);
    menuBar()->setEnabled(enabled);
    versionMenuItem_->setEnabled(enabled);
}

// The one way the main window speaks to assistive technology.
void MainWindow::announce(const QString& text) {
    announcer_->announce(text);
}

void MainWindow::openMenuBarFromKeyboard() {
    // F10 does what a lone Alt does: the menu bar takes the keyboard, with
    // "バージョン情報" highlighted.
    ui::openMenuBarFromKeyboard(*this);
}

// The key filters: the character to insert, or 0 to discard it. The point
// is not counted: 1.2.3 can be typed, and Execute rejects it.
char16_t MainWindow::acceptDigits(char16_t code) {
    if (code == kBackspace) {
        return code;
    }
    return code < u'0' || code > u'9' ? kDiscard : code;
}

char16_t MainWindow::acceptDigitsAndPoint(char16_t code) {
    return code == u'.' ? code : acceptDigits(code);
}

EntryField::ChangeHandler MainWindow::normaliseWith(std::string_view mask) {
    return [mask](const QString& text) {
        return QString::fromStdString(normaliseEntryText(text.toStdString(), mask));
    };
}

void MainWindow::onEntryRefused(EntryField* field, EntryField::Refusal refusal) {
    // A letter or sign typed is only heard: the key plainly did nothing. A
    // digit the full field could not hold, and a paste or commit refused
    // whole, are seen and heard too, since a run would otherwise use a number
    // the user did not type.
    if (refusal != EntryField::Refusal::KeyNotAccepted) {
        services_.beep();
        flashRefusal(*field);
    }
    announce(captionOf(*field) + entryRefusalWords(refusal));
}

void MainWindow::refuseRun(const SimulationStop& stop) {
    services_.beep();
    switch (stop.field) {
    case SimulationField::Principal: flashRefusal(*principalField_); break;
    case SimulationField::Years: flashRefusal(*yearsField_); break;
    case SimulationField::Days: flashRefusal(*daysField_); break;
    case SimulationField::Rate: flashRefusal(*rateField_); break;
    case SimulationField::StartRate: flashRefusal(*startRateField_); break;
    case SimulationField::EndRate: flashRefusal(*endRateField_); break;
    case SimulationField::Period:  // years and days together
    case SimulationField::Results: flashRefusal(*centralWidget()); break;
    }
    announce(refusalSpeech(stop));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // While the version window is open the main window cannot be closed.
    if (versionWindow_) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

}  // namespace vantorel::ui
