// The main window's handlers: start-up, Execute, Clear, Quit, the menu item
// and the entry fields' rules. Each reads the controls, calls the core once
// and writes texts or beeps.

#include <QtGui/QClipboard>
#include <QtGui/QCloseEvent>
#include <QtGui/QShortcut>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>

#include "core/mask.h"
#include "core/simulation.h"
#include "ui/accessibility.h"
#include "ui/desktop_services.h"
#include "ui/entry_field.h"
#include "ui/form1.h"
#include "ui/form2.h"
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
    // A closed list changed by a key says nothing of itself to a screen reader.
    connect(Combo1, &ChoiceList::chosenByKeyboard, this, [this] { announce(Combo1->currentText()); });
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this,
            &Form1::openMenuBarFromKeyboard);
    connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this, &Form1::copySelectedResult);
    // One result selected at a time, as in any text: selecting in one box ends the other's.
    for (ResultBox* box : {kaisi, owari, ennitenkan, saeki, rimawari, tani1, tani2}) {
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

    for (EntryField* field : {txtMoney, txtYear, txtNitsu, txtRate, txtKaisi, txtOwari}) {
        connect(field, &EntryField::keyDown, this, [this, field](int key) { onEntryKeyDown(field, key); });
        connect(field, &EntryField::refused, this,
                [this, field](EntryField::Refusal refusal) { onEntryRefused(field, refusal); });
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
        refuseRun(*outcome.stoppedBy);
        return;
    }
    if (outcome.unitLabel) {
        tani1->setText(textOf(*outcome.unitLabel));
        tani2->setText(textOf(*outcome.unitLabel));
    }
    if (outcome.stage == SimulationStage::RejectedRange) {
        refuseRun(*outcome.stoppedBy);
        return;
    }
    kaisi->setResult(textOf(outcome.foreignStartText));
    owari->setResult(textOf(outcome.foreignEndText));
    ennitenkan->setResult(textOf(outcome.yenEndText));
    saeki->setResult(textOf(outcome.gainText));
    rimawari->setResult(textOf(outcome.yieldText));
    // The results as the window shows them, captions and units included.
    const auto said = [](const ResultBox* box) { return spokenNumber(box->text()); };
    announce(QStringLiteral("外貨に転換 開始時 %1 %2、終了時 %3 %4、円に転換 %5 円、運用差益 %6 円、実質利回り %7 ％")
                 .arg(said(kaisi), tani1->text(), said(owari), tani2->text(), said(ennitenkan), said(saeki),
                      said(rimawari)));
}

void Form1::onCommand2Click() {
    // A chain of beeps: each sounds only when the one before it did, so an
    // entirely empty window gets five and one with any entry gets none.
    const bool entriesEmpty = txtMoney->text().isEmpty() && txtYear->text().isEmpty() &&
                              txtNitsu->text().isEmpty() && txtRate->text().isEmpty() &&
                              txtKaisi->text().isEmpty() && txtOwari->text().isEmpty();
    if (entriesEmpty) {
        int beeps = 0;
        for (const ResultBox* box : {kaisi, owari, ennitenkan, saeki, rimawari}) {
            if (!box->text().isEmpty()) {
                break;
            }
            services_.beep();
            ++beeps;
        }
        if (beeps > 0) {
            flashRefusal(*centralWidget());  // the whole window: no one field is at fault
        }
    }
    for (EntryField* field : {txtMoney, txtYear, txtNitsu, txtRate, txtKaisi, txtOwari}) {
        field->empty();
    }
    for (ResultBox* box : {kaisi, owari, ennitenkan, saeki, rimawari, tani1, tani2}) {
        box->setResult(QString());
    }
    announce(QStringLiteral("消去しました"));
}

void Form1::copySelectedResult() {
    if (selectedBox_ && !selectedBox_->selection().isEmpty()) {
        QGuiApplication::clipboard()->setText(selectedBox_->selection());
    }
}

void Form1::onCommand3Click() {
    services_.endProgram();
}

void Form1::onInfoClick() {
    // The control that had the focus gets it back when the version window
    // closes; disabling this window would otherwise leave it on the next
    // control that can take it.
    QPointer<QWidget> focusBeforeVersionWindow = lastFocus_;
    setEnabled(false);
    Form2_ = new Form2(services_, *this);
    connect(Form2_, &QObject::destroyed, this, [this, focusBeforeVersionWindow] {
        if (focusBeforeVersionWindow) {
            focusBeforeVersionWindow->setFocus(Qt::OtherFocusReason);
        }
    });
    Form2_->show();
}

// The one way the main window speaks to assistive technology.
void Form1::announce(const QString& text) {
    announcer_->announce(text);
}

void Form1::openMenuBarFromKeyboard() {
    // F10 does what a lone Alt does: the menu bar takes the keyboard, with
    // "バージョン情報" highlighted.
    ui::openMenuBarFromKeyboard(*this);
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
        announce(field->accessibleName() + QStringLiteral(" 空"));
    }
}

void Form1::onEntryRefused(EntryField* field, EntryField::Refusal refusal) {
    const QString name = field->accessibleName();
    switch (refusal) {
    case EntryField::Refusal::PasteTooLong:
        services_.beep();
        flashRefusal(*field);
        announce(name + QStringLiteral("に貼り付けられません（長すぎます）"));
        break;
    case EntryField::Refusal::KeyTooLong:
        announce(name + QStringLiteral("はこれ以上入力できません"));
        break;
    case EntryField::Refusal::KeyNotAccepted:
        announce(name + QStringLiteral("に入力できない文字です"));
        break;
    }
}

void Form1::refuseRun(const SimulationStop& stop) {
    services_.beep();
    switch (stop.field) {
    case SimulationField::Principal: flashRefusal(*txtMoney); break;
    case SimulationField::Years: flashRefusal(*txtYear); break;
    case SimulationField::Days: flashRefusal(*txtNitsu); break;
    case SimulationField::Rate: flashRefusal(*txtRate); break;
    case SimulationField::StartRate: flashRefusal(*txtKaisi); break;
    case SimulationField::EndRate: flashRefusal(*txtOwari); break;
    case SimulationField::Period:  // years and days together
    case SimulationField::Results: flashRefusal(*centralWidget()); break;
    }
    announce(refusalSpeech(stop));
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
