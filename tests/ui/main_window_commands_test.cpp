// Execute, Clear, Quit and the menu item, driven through the window.

#include <QtTest/QtTest>

#include <algorithm>

#include "ui/desktop/platform.h"
#include "ui/drawing/colours.h"
#include "manual_clock.h"
#include "ui/windows/version_window.h"
#include "window_driver.h"

using vantorel::ui::testing::ManualClock;
using vantorel::ui::testing::kWorkedShown;
using vantorel::ui::testing::kWorkedForeignStart;
using vantorel::ui::testing::kWorkedUnit;
using vantorel::ui::testing::kWorkedGain;
using vantorel::ui::testing::kWorkedYield;
using vantorel::ui::testing::WindowDriver;

class MainWindowCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void executeShowsTheWorkedExample();
    void executeRejectsWithOneBeep_data();
    void executeRejectsWithOneBeep();
    void rangeRejectionKeepsResultsWithTheirUnit();
    void resultsThatNoLongerAnswerAreMarked_data();
    void resultsThatNoLongerAnswerAreMarked();
    void clearBeepsAlongItsChain_data();
    void clearBeepsAlongItsChain();
    void quitEndsTheProgramWithoutAsking();
    void enterAndEscPressNothing();
    void menuItemDisablesTheWindowAndOpensTheVersionWindow();
    void flashesAreAtMostThreeASecond();
    void qtsOwnTextsAreJapanese();
    void aResultIsNamedAsItIsRead();
    void clipboardKeysInAFieldAreNeverSilent();
};

void MainWindowCommandsTest::executeShowsTheWorkedExample() {
    WindowDriver ui;
    ui.typeWorkedExample();
    QCOMPARE(ui.shown("txtMoney"), QStringLiteral("1,000,000"));
    ui.click("Command1");
    QCOMPARE(ui.results(), kWorkedShown);
    QCOMPARE(ui.services.beeps, 0);
}

void MainWindowCommandsTest::executeRejectsWithOneBeep_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");  // replaces the worked example's text in that field
    QTest::addColumn<QString>("unit");   // what the unit boxes show afterwards
    // A missing entry leaves the unit boxes blank, while the out-of-range and malformed rows below
    // expect the unit. The two kinds of refusal must stay distinct.
    QTest::newRow("principal missing") << "txtMoney" << "" << "";
    // The worked example leaves txtNitsu empty, so deleting the years leaves no period at all.
    QTest::newRow("period missing") << "txtYear" << "" << "";
    QTest::newRow("end rate missing") << "txtOwari" << "" << "";
    QTest::newRow("principal above the limit") << "txtMoney" << "100000000001" << "ドル";
    QTest::newRow("366 days") << "txtNitsu" << "366" << "ドル";
    // 999 itself is accepted: the Clear test runs with 999 as rate and as both exchange rates, and
    // expects no beep.
    QTest::newRow("rate above 999 %") << "txtRate" << "999.01" << "ドル";
    // The principal is divided by the start rate, so zero has no result.
    QTest::newRow("start rate zero") << "txtKaisi" << "0" << "ドル";
    QTest::newRow("end rate above 999") << "txtOwari" << "999.5" << "ドル";
    // Text that is no number counts as a range refusal, not as a missing entry, hence the unit.
    QTest::newRow("rate with two points") << "txtRate" << "1.2.3" << "ドル";
    QTest::newRow("a lone point") << "txtKaisi" << "." << "ドル";
}

void MainWindowCommandsTest::executeRejectsWithOneBeep() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, unit);
    WindowDriver ui;
    ui.typeWorkedExample();
    // One Delete empties the whole field, so the typed text replaces the old value instead of
    // joining it. In the missing rows nothing is typed and the field stays empty.
    ui.key(field, Qt::Key_Delete);
    ui.type(field, typed);
    ui.click("Command1");
    // Exactly one beep also means that entering the bad value was silent; the refusal comes with
    // the click.
    QCOMPARE(ui.services.beeps, 1);
    QCOMPARE(ui.results(), (QStringList{"", "", "", "", "", unit, unit}));
}

void MainWindowCommandsTest::rangeRejectionKeepsResultsWithTheirUnit() {
    WindowDriver ui;
    // On an empty window a range refusal shows the chosen currency's unit.
    ui.typeWorkedExample();
    ui.chooseCurrency(QStringLiteral("ＥＵ・ユーロ"));
    ui.key("txtRate", Qt::Key_Delete);
    ui.type("txtRate", "1000");
    ui.click("Command1");
    QCOMPARE(ui.results(), (QStringList{"", "", "", "", "", "ユーロ", "ユーロ"}));
    // Beside the results of a dollar run, it leaves them their dollars.
    ui.chooseCurrency(QStringLiteral("米・ドル"));
    ui.key("txtRate", Qt::Key_Delete);
    ui.type("txtRate", "5");
    ui.click("Command1");
    ui.chooseCurrency(QStringLiteral("ＥＵ・ユーロ"));
    ui.key("txtKaisi", Qt::Key_Delete);
    ui.type("txtKaisi", "1000");
    ui.click("Command1");
    QCOMPARE(ui.services.beeps, 2);
    QCOMPARE(ui.results(), kWorkedShown);
}

void MainWindowCommandsTest::clearBeepsAlongItsChain_data() {
    QTest::addColumn<QString>("principal");  // for a run before Clear; empty: no run
    QTest::addColumn<QString>("startRate");
    QTest::addColumn<bool>("keepEntries");
    QTest::addColumn<int>("beeps");
    // The counts fit a chain that beeps once for each empty amount box and stops at the first
    // filled one: five empty boxes give 5, a filled first box gives 0, and two empty boxes before
    // a filled third give 2.
    QTest::newRow("window as it opens") << "" << "" << false << 5;
    QTest::newRow("results shown, entries deleted") << "1000000" << "120" << false << 0;
    QTest::newRow("entries still filled") << "1000000" << "120" << true << 0;
    // 1 yen at 999: both foreign amounts round to nothing, the yen at end shows 11.
    QTest::newRow("chain stops at the yen at end") << "1" << "999" << false << 2;
}

void MainWindowCommandsTest::clearBeepsAlongItsChain() {
    QFETCH(QString, principal);
    QFETCH(QString, startRate);
    QFETCH(bool, keepEntries);
    QFETCH(int, beeps);
    WindowDriver ui;
    if (!principal.isEmpty()) {
        ui.type("txtMoney", principal);
        ui.type("txtYear", "1");
        ui.type("txtRate", "999");
        ui.type("txtKaisi", startRate);
        ui.type("txtOwari", "999");
        ui.click("Command1");
        // The run has to succeed silently, or its beep would be added to those counted for Clear.
        QCOMPARE(ui.services.beeps, 0);
    }
    if (!keepEntries) {
        for (const char* field : {"txtMoney", "txtYear", "txtNitsu", "txtRate", "txtKaisi", "txtOwari"}) {
            ui.key(field, Qt::Key_Delete);
        }
    }
    // Picked after the run and different from the entry the window opens on, so a Clear that reset
    // the list would show up in the last check.
    ui.chooseCurrency(QStringLiteral("韓国・ウォン"));
    ui.click("Command2");
    QCOMPARE(ui.services.beeps, beeps);
    for (const char* name : {"txtMoney", "txtRate", "txtOwari", "kaisi", "ennitenkan", "rimawari", "tani1", "tani2"}) {
        QVERIFY2(ui.shown(name).isEmpty(), name);
    }
    QCOMPARE(ui.element<QComboBox>("Combo1")->currentText(), QStringLiteral("韓国・ウォン"));
}

void MainWindowCommandsTest::quitEndsTheProgramWithoutAsking() {
    WindowDriver ui;
    // Leaves an entry in the window, so that a question about losing it would have a reason to
    // appear. The driver counts the end request, which lets the test go on after the click.
    ui.type("txtMoney", "12");
    ui.click("Command3");
    QCOMPARE(ui.services.endRequests, 1);
    QCOMPARE(ui.services.beeps, 0);
}

void MainWindowCommandsTest::enterAndEscPressNothing() {
    WindowDriver ui;
    QVERIFY(QTest::qWaitForWindowActive(&ui.window));
    // On this empty window a press of Command1 or Command2 would beep and one of Command3 would
    // request the end, so the two counters cover all three buttons.
    for (const char* button : {"Command1", "Command2", "Command3"}) {
        auto* target = ui.element<QPushButton>(button);
        target->setFocus();
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            QTest::keyClick(target, key);
        }
        // Checked while the button has focus, because in a dialog Qt makes an auto-default button
        // the default when it is focused.
        QVERIFY(!target->isDefault());
    }
    QCOMPARE(ui.services.beeps, 0);
    QCOMPARE(ui.services.endRequests, 0);
}

void MainWindowCommandsTest::menuItemDisablesTheWindowAndOpensTheVersionWindow() {
    WindowDriver ui;
    QAction* info = ui.window.findChild<QAction*>("Info");
    // QPointer turns null when the window is destroyed, which is how the close further down is
    // observed.
    QPointer<vantorel::ui::VersionWindow> versionWindow = ui.openVersionWindow();
    QVERIFY(versionWindow);
    QVERIFY(versionWindow->isVisible());
    QVERIFY(!info->isEnabled());
    // However it is asked for again, there is one version window.
    info->trigger();
    // Gives a second window that was queued rather than opened directly the chance to appear
    // before the count.
    QCoreApplication::processEvents();
    QCOMPARE(ui.window.findChildren<vantorel::ui::VersionWindow*>().size(), 1);
    QCOMPARE(ui.window.versionWindow(), versionWindow.data());
    // Modal: Qt keeps input and the window system's close from the main window.
    QCOMPARE(QGuiApplication::modalWindow(), versionWindow->windowHandle());
    // Clear on an empty window beeps five times, so zero beeps shows that the click did not get
    // through.
    ui.click("Command2");
    QCOMPARE(ui.services.beeps, 0);

    versionWindow->close();
    // Deletion may wait for the event loop, so the check is retried rather than made once.
    QTRY_VERIFY(versionWindow.isNull());
    // isEnabled() also takes the parents into account, so this fails if the main window stays
    // disabled after the close.
    QVERIFY(ui.element("Command2")->isEnabled());
}

// A quarter of a second each, at most three flashes a second, on the window's
// own clock, driven here.
void MainWindowCommandsTest::flashesAreAtMostThreeASecond() {
    // Declared before the driver so that it is destroyed after it; the window holds on to this
    // clock by pointer.
    ManualClock clock;
    WindowDriver ui(&clock);
    const auto rings = [&] {
        // Widgets released with deleteLater() remain children until this event is delivered.
        // Without it a finished flash would still be counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return ui.window.findChildren<QWidget*>(QStringLiteral("refusalFlash")).size();
    };
    ui.click("Command1");  // nothing typed: the principal is missing
    QCOMPARE(rings(), 1);
    clock.advance(249);
    QCOMPARE(rings(), 1);
    clock.advance(1);
    QCOMPARE(rings(), 0);  // gone after a quarter of a second
    // The clock now stands at 250 + 83 = 333 ms, just short of a third of a second (333.3). The
    // next step to 334 allows a flash again, so the unflashed refusal at 333 must not restart the
    // wait.
    clock.advance(83);
    ui.click("Command1");
    QCOMPARE(rings(), 0);  // a third of a second after the first: heard, not flashed again
    clock.advance(1);
    ui.click("Command1");
    QCOMPARE(rings(), 1);
    QCOMPARE(ui.services.beeps, 3);
    // Each window keeps its own count: another window flashes at once.
    WindowDriver other;
    other.click("Command1");
    QCOMPARE(other.window.findChildren<QWidget*>(QStringLiteral("refusalFlash")).size(), 1);
}

void MainWindowCommandsTest::resultsThatNoLongerAnswerAreMarked_data() {
    // Steps after the worked example's run, apart by ";": "type:<field>=<keys>",
    // "Backspace:<field>", "Delete:<field>", "currency:<entry>", "click:<button>".
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<QStringList>("shown");
    const QStringList example = kWorkedShown;
    QTest::newRow("nothing changed") << "" << false << example;
    QTest::newRow("a field edited") << "type:txtNitsu=5" << true << example;
    QTest::newRow("a field emptied by Delete") << "Delete:txtOwari" << true << example;
    QTest::newRow("another currency chosen") << "currency:ＥＵ・ユーロ" << true << example;
    QTest::newRow("a refused run") << "Delete:txtKaisi;type:txtKaisi=0;click:Command1" << true << example;
    QTest::newRow("another currency, refused") << "currency:スイス・フラン;type:txtRate=000;click:Command1" << true
                                               << example;
    QTest::newRow("edited and put back") << "Backspace:txtYear;type:txtYear=1" << false << example;
    QTest::newRow("the next run") << "type:txtNitsu=5;click:Command1" << false
                                  << QStringList{"8,333", "8,756", "963,128", "-36,872", "-3.64", "ドル", "ドル"};
    QTest::newRow("Clear") << "type:txtNitsu=5;click:Command2" << false << QStringList{"", "", "", "", "", "", ""};
    // A refused run on an empty window shows the unit alone, for its currency.
    const QString unitAlone = "click:Command2;type:txtMoney=1000000;type:txtYear=1;type:txtRate=5;type:txtKaisi=0;"
                              "type:txtOwari=110;click:Command1";
    const QStringList unitShown{"", "", "", "", "", "ドル", "ドル"};
    QTest::newRow("a unit alone") << unitAlone << false << unitShown;
    QTest::newRow("a unit alone, another currency chosen") << unitAlone + ";currency:ＥＵ・ユーロ" << true << unitShown;
    QTest::newRow("a unit alone, refused again") << unitAlone + ";currency:ＥＵ・ユーロ;click:Command1" << false
                                                 << QStringList{"", "", "", "", "", "ユーロ", "ユーロ"};
}

// Results kept beside inputs they were not computed from are drawn grey and
// described as such.
void MainWindowCommandsTest::resultsThatNoLongerAnswerAreMarked() {
    QFETCH(QString, steps);
    QFETCH(bool, marked);
    QFETCH(QStringList, shown);
    WindowDriver ui;
    ui.typeWorkedExample();
    ui.click("Command1");
    // "type:txtRate=5" splits into the verb "type", the target "txtRate" and the keys "5". An
    // empty list of steps runs nothing. A verb not named below is treated as a click.
    for (const QString& step : steps.split(u';', Qt::SkipEmptyParts)) {
        const QString what = step.section(u':', 0, 0);
        const QString target = step.section(u':', 1).section(u'=', 0, 0);
        if (what == "type") {
            ui.type(target, step.section(u'=', 1));
        } else if (what == "Backspace" || what == "Delete") {
            // Puts the caret behind the last character, so Backspace removes that one. Delete
            // empties the field even from here.
            ui.field(target)->end(false);
            ui.key(target, what == "Delete" ? Qt::Key_Delete : Qt::Key_Backspace);
        } else if (what == "currency") {
            ui.chooseCurrency(target);
        } else {
            ui.click(target);
        }
    }
    QCOMPARE(ui.results(), shown);
    for (const char* name : {"kaisi", "owari", "ennitenkan", "saeki", "rimawari", "tani1", "tani2"}) {
        auto* box = ui.element<QLabel>(name);
        // Empty boxes are checked as well: after Clear they must be black and without a
        // description, ready for the next result.
        QCOMPARE(box->palette().color(QPalette::WindowText),
                 marked ? vantorel::ui::colour::kStaleGrey : vantorel::ui::colour::kBlack);
        QCOMPARE(box->accessibleDescription().isEmpty(), !marked);
    }
}

// Qt's own texts (the fields' context menu) are Japanese wherever the
// program runs, Windows included, where it carries them itself.
void MainWindowCommandsTest::qtsOwnTextsAreJapanese() {
    WindowDriver ui;
    for (const char* entry : {"edit-undo", "edit-paste", "select-all"}) {
        const QString text = WindowDriver::freshContextMenuAction(ui.field("txtRate"), entry)->text();
        QVERIFY2(std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x3000; }), qPrintable(text));
    }
}

// A result box is named by its caption, and where a screen reader takes a
// text element's text from its name (UI Automation), by what it shows too.
void MainWindowCommandsTest::aResultIsNamedAsItIsRead() {
    WindowDriver ui;
    ui.typeWorkedExample();
    ui.click("Command1");
    const bool fromNames = vantorel::ui::readersTakeTextFromNames();
    for (const auto& [box, caption, shown] : {std::tuple{"kaisi", "開始時", kWorkedForeignStart + " " + kWorkedUnit},
                                              std::tuple{"saeki", "運用差益", kWorkedGain + " 円"},
                                              std::tuple{"rimawari", "実質利回り", kWorkedYield + " ％"}}) {
        QCOMPARE(QAccessible::queryAccessibleInterface(ui.element(box))->text(QAccessible::Name),
                 fromNames ? QString::fromUtf8(caption) + " " + shown : QString::fromUtf8(caption));
    }
}

// Ctrl+V, Ctrl+X and Ctrl+Z stay off in a field, as the platform binds
// them (Windows included), but flash the field without a beep, and change
// nothing.
void MainWindowCommandsTest::clipboardKeysInAFieldAreNeverSilent() {
    for (const QKeySequence::StandardKey command : {QKeySequence::Paste, QKeySequence::Cut, QKeySequence::Undo}) {
        ManualClock clock;
        WindowDriver ui(&clock);
        QGuiApplication::clipboard()->setText(QStringLiteral("42"));
        ui.type("txtRate", "5.5");
        QLineEdit* rate = ui.field("txtRate");
        // The platform's Ctrl and a letter (X11 also pastes with Ctrl+Shift+Insert).
        QKeyCombination key;
        for (const QKeySequence& bound : QKeySequence::keyBindings(command)) {
            const QKeyCombination first = bound[0];
            if (key.key() == Qt::Key_unknown && (first.keyboardModifiers() & Qt::ControlModifier) &&
                first.key() >= Qt::Key_A && first.key() <= Qt::Key_Z) {
                key = first;
            }
        }
        QVERIFY(key.key() != Qt::Key_unknown);
        QTest::keyClick(rate, key.key(), key.keyboardModifiers());
        QCOMPARE(ui.shown("txtRate"), QStringLiteral("5.5"));
        QCOMPARE(ui.services.beeps, 0);
        QVERIFY2(rate->findChild<QWidget*>(QStringLiteral("refusalFlash")) != nullptr,
                 qPrintable(QKeySequence(key).toString()));
    }
}

// Supplies main() with a QApplication, which widgets need. The .moc include after it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(MainWindowCommandsTest)
#include "main_window_commands_test.moc"
