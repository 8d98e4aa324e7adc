// The entry fields' rules: key filters, Delete, normalisation while typing and
// after a paste, input-method commits, and a randomized session.

#include <QtGui/QAccessible>
#include <QtGui/QClipboard>
#include <QtGui/QInputMethodEvent>
#include <QtCore/QMimeData>
#include <QtWidgets/QMenu>
#include <QtTest/QtTest>

#include <random>

#include "core/mask.h"
#include "core/simulation.h"
#include "ui/fields/entry_field.h"
#include "ui/windows/version_window.h"
#include "window_driver.h"

using vantorel::ui::testing::WindowDriver;

namespace {


}  // namespace

// Drives a window's entry fields by keys, mouse, clipboard, input-method events and the
// accessibility interface, then compares what they show with what the rules allow. Each test
// builds its own WindowDriver, edits fields by name, and reads back text, caret, selection or the
// beeps counted in the driver's services. A slot ending in _data fills a table, and Qt Test runs
// the slot of the same name once per row, so fetched names and types must match the columns. The
// clipboard outlives a single test, so a test that pastes sets it first. The last test mixes
// edits, buttons and the list at random and checks the window's rules after each step.
class EntryFieldsTest : public QObject {
    Q_OBJECT
private slots:
    void typingPassesTheFilterAndNormalises_data();
    void typingPassesTheFilterAndNormalises();
    void backspaceRemovesAndRegroups_data();
    void backspaceRemovesAndRegroups();
    void controlShortcutsDoNothing_data();
    void controlShortcutsDoNothing();
    void wholeNumberIsSelected_data();
    void wholeNumberIsSelected();
    void deleteEmptiesTheWholeField_data();
    void deleteEmptiesTheWholeField();
    void pasteNormalisesOrIsRefusedWhole_data();
    void pasteNormalisesOrIsRefusedWhole();
    void hugePasteIsRefusedWithoutTouchingTheField();
    void refusedPasteKeepsTheLastEdit_data();
    void refusedPasteKeepsTheLastEdit();
    void digitGoesWhereTheWayInLeftTheCaret_data();
    void digitGoesWhereTheWayInLeftTheCaret();
    void screenReaderEditsKeepTheRules_data();
    void screenReaderEditsKeepTheRules();
    void screenReaderReadsTextAndSelection();
    void aChangeLeavesTheCaretWhereTheRulesPutIt();
    void inputMethodIsKeptOutOfTheKeys();
    void commitsAreTakenWholeOrRefused_data();
    void commitsAreTakenWholeOrRefused();
    void composingOverASelectionChangesTheTextOnce();
    void contextMenuOffersWhatApplies_data();
    void contextMenuOffersWhatApplies();
    void undoTakesBackTheLastEdit_data();
    void undoTakesBackTheLastEdit();
    void fieldRefusesWhatBypassesItsRules();
    void tabbingInSelectsAndShowsACaret();
    void longTextIsNotClipped();
    void randomSessionKeepsTheInvariants();
};

// Each row types its text into an empty field, and the expected beeps are the total over the whole
// text, not those of its last key.
void EntryFieldsTest::typingPassesTheFilterAndNormalises_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // A digit the full field could not hold, or a point or comma that would
    // make another number of the digits after it, beeps; a letter does not.
    QTest::addColumn<int>("beeps");
    QTest::newRow("principal groups as typed") << "txtMoney" << "1234567" << "1,234,567" << 0;
    // Thirteen nines: the first twelve go in and show as fifteen characters with their three
    // commas; the thirteenth is refused with the one beep.
    QTest::newRow("twelve digits fill the principal") << "txtMoney" << "9999999999999" << "999,999,999,999" << 1;
    // The zero is a permitted key, so nothing beeps; it is normalisation that then turns the text
    // into an empty one.
    QTest::newRow("lone zero vanishes") << "txtMoney" << "0" << "" << 0;
    QTest::newRow("leading zero dropped") << "txtYear" << "07" << "7" << 0;
    QTest::newRow("years hold two digits") << "txtYear" << "123" << "12" << 1;
    QTest::newRow("days: 5 then 0") << "txtNitsu" << "50" << "50" << 0;
    QTest::newRow("days zero vanishes") << "txtNitsu" << "0" << "" << 0;
    QTest::newRow("days hold three digits") << "txtNitsu" << "3650" << "365" << 1;
    QTest::newRow("letters, sign, space dropped") << "txtMoney" << "1a- 23" << "123" << 0;
    // Text beyond ASCII is an input method's, refused as its commit is.
    QTest::newRow("a full-width letter after digits, heard") << "txtMoney" << "1Ｚ2" << "12" << 1;
    // Dropping the point silently would turn 1.5 into 15, ten times the number meant, so the
    // refusal is heard.
    QTest::newRow("point refused in days, heard") << "txtNitsu" << "1.5" << "15" << 1;
    QTest::newRow("comma for the point in a rate, heard") << "txtRate" << "2,5" << "25" << 1;
    // The key filter does not ask whether a rate is a number yet. A second point is taken like the
    // first, so code that reads the field must expect text such as 1.2.3.
    QTest::newRow("points are not counted") << "txtRate" << "1.2.3" << "1.2.3" << 0;
    QTest::newRow("rate not normalised") << "txtRate" << "05.50" << "05.50" << 0;
    // The six are characters, not digits: 105.25 with its point fills the field, and the last 5 is
    // the one refused.
    QTest::newRow("start rate holds six") << "txtKaisi" << "105.255" << "105.25" << 1;
    QTest::newRow("end rate: each digit too many") << "txtOwari" << "0.00937" << "0.0093" << 1;
    QTest::newRow("letters in the end rate") << "txtOwari" << "x1e2" << "12" << 0;
    QTest::newRow("enter and tab characters") << "txtKaisi" << "1\r2\t3" << "123" << 0;
}

void EntryFieldsTest::typingPassesTheFilterAndNormalises() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, beeps);
    WindowDriver ui;
    ui.type(field, typed);
    QCOMPARE(ui.shown(field), shown);
    // Commas added by regrouping must not leave the caret behind. After 1234567 the text has nine
    // characters, and the caret must stand at 9, not at 7.
    QCOMPARE(ui.field(field)->cursorPosition(), shown.size());
    QCOMPARE(ui.services.beeps, beeps);
}

void EntryFieldsTest::backspaceRemovesAndRegroups_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("shown");
    QTest::newRow("regrouped, the caret at the end") << "txtMoney" << "1234567" << int(Qt::NoModifier) << "123,456";
    // The word before the caret in 1,234,567 is 567. Taking it off leaves a comma at the end,
    // which regrouping removes, so 1,234 is shown.
    QTest::newRow("Ctrl: back to the word's start") << "txtMoney" << "1234567" << int(Qt::ControlModifier) << "1,234";
    QTest::newRow("a character beyond 16 bits, whole") << "txtMoney" << "5😀" << int(Qt::NoModifier) << "5";
    QTest::newRow("such a character alone") << "txtMoney" << "😀" << int(Qt::NoModifier) << "";
    QTest::newRow("a rate's point") << "txtRate" << "2." << int(Qt::NoModifier) << "2";
}

void EntryFieldsTest::backspaceRemovesAndRegroups() {
    QFETCH(QString, field);
    QFETCH(QString, pasted);
    QFETCH(int, modifiers);
    QFETCH(QString, shown);
    WindowDriver ui;
    QGuiApplication::clipboard()->setText(pasted);
    // The starting text arrives by Shift+Insert, the fields' paste key; Ctrl+V would leave the
    // field empty.
    ui.key(field, Qt::Key_Insert, Qt::ShiftModifier);
    ui.key(field, Qt::Key_Backspace, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(ui.shown(field), shown);
    QCOMPARE(ui.field(field)->cursorPosition(), shown.size());
}

void EntryFieldsTest::controlShortcutsDoNothing_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("refusal");  // what the field says instead
    const int edit = int(vantorel::ui::EntryRefusal::EditKeyOff);
    const int copy = int(vantorel::ui::EntryRefusal::CopyKeyOff);
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier) << edit;
    QTest::newRow("Ctrl+X") << int(Qt::Key_X) << int(Qt::ControlModifier) << edit;
    QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier) << edit;
    QTest::newRow("Ctrl+Y") << int(Qt::Key_Y) << int(Qt::ControlModifier) << edit;
    QTest::newRow("Ctrl+Shift+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier | Qt::ShiftModifier) << edit;
    QTest::newRow("Ctrl+Insert, copy") << int(Qt::Key_Insert) << int(Qt::ControlModifier) << copy;
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier) << copy;
}

// Neither the text, the selection nor the clipboard changes; the field says
// why, with a flash and no beep.
void EntryFieldsTest::controlShortcutsDoNothing() {
    // The clipboard, the text and the selection are each set to a different value first, so that a
    // shortcut that did work would show up in at least one of the comparisons.
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, refusal);
    WindowDriver ui;
    // A Ctrl+V that pasted would bring 42 into the text, and a Ctrl+C that copied would replace 42
    // with the selected 5.
    QGuiApplication::clipboard()->setText(QStringLiteral("42"));
    ui.type("txtRate", "5.5");
    // Leaves an edit that could be undone: a Ctrl+Z that worked would bring 5.5 back in place of
    // the 5. compared below.
    ui.key("txtRate", Qt::Key_Backspace);
    ui.field("txtRate")->setSelection(0, 1);
    // The spy must exist before the key is sent, as it records only what is emitted after its
    // making. With the SIGNAL form the signature is matched as text, so the enum's full name must
    // be written as the signal declares it.
    QSignalSpy refused(ui.field("txtRate"), SIGNAL(refused(vantorel::ui::EntryRefusal)));
    ui.key("txtRate", Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(ui.shown("txtRate"), QStringLiteral("5."));
    QCOMPARE(ui.field("txtRate")->selectedText(), QStringLiteral("5"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("42"));
    QCOMPARE(ui.services.beeps, 0);
    // Ctrl+Y is redo only where the platform's key bindings say so (not on
    // X11's): elsewhere it is a chord like any other, and says nothing.
    const QKeySequence pressed{QKeyCombination(Qt::KeyboardModifiers(modifiers), Qt::Key(key))};
    if (!QKeySequence::keyBindings(QKeySequence::Redo).contains(pressed) && key == Qt::Key_Y) {
        QCOMPARE(refused.size(), 0);
        return;
    }
    QCOMPARE(refused.size(), 1);
    // The outer first() is the first emission and the inner one its first argument. The enum is
    // compared as an int because the table holds it as one.
    QCOMPARE(int(refused.first().first().value<vantorel::ui::EntryRefusal>()), refusal);
    // The flash is looked up at once, without letting the event loop run, so the field must create
    // it as a child, under this object name, while it handles the key.
    QVERIFY(ui.field("txtRate")->findChild<QWidget*>(QStringLiteral("refusalFlash")) != nullptr);
}

void EntryFieldsTest::wholeNumberIsSelected_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("retyped");
    QTest::addColumn<QString>("shown");
    // An ordinary line edit selects the word under a double click, here the last 000 between
    // commas. Typing 2000000 over that would keep 1,000, in front, so the retyped number proves
    // that the whole was selected.
    QTest::newRow("double click on a grouped number") << "txtMoney" << "1000000" << "double click" << "2000000" << "2,000,000";
    QTest::newRow("double click after the point") << "txtOwari" << "142.86" << "double click" << "99" << "99";
    QTest::newRow("Ctrl+A") << "txtOwari" << "142.86" << "Ctrl+A" << "5" << "5";
}

void EntryFieldsTest::wholeNumberIsSelected() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, how);
    QFETCH(QString, retyped);
    QFETCH(QString, shown);
    WindowDriver ui;
    // The double click is aimed by the field's width and height, so the window has to be on the
    // screen and laid out first.
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window));
    ui.type(field, typed);
    QLineEdit* f = ui.field(field);
    if (how == QLatin1String("Ctrl+A")) {
        ui.key(field, Qt::Key_A, Qt::ControlModifier);
    } else {
        // On the digits at the right-hand end, past a comma or the point.
        QTest::mouseDClick(f, Qt::LeftButton, {}, QPoint(f->width() - 8, f->height() / 2));
    }
    QCOMPARE(f->selectedText(), f->text());
    QCOMPARE(f->text(), ui.shown(field));
    // Typing over the selection shows that it really is replaced, and not merely drawn as
    // selected.
    ui.type(field, retyped);
    QCOMPARE(ui.shown(field), shown);
}

// Caret and selection are offsets into 105.25, which has six characters: 3 is just before the
// point, 6 is the end, and the selection of two from 1 covers 05.
void EntryFieldsTest::deleteEmptiesTheWholeField_data() {
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("selection");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("caret at the start") << 0 << 0 << int(Qt::NoModifier);
    QTest::newRow("caret in the middle") << 3 << 0 << int(Qt::NoModifier);
    QTest::newRow("caret at the end") << 6 << 0 << int(Qt::NoModifier);
    // Shift+Delete is a cut in an ordinary line edit and would take out 05 alone; here it empties
    // the field as plain Delete does.
    QTest::newRow("part selected, Shift held") << 1 << 2 << int(Qt::ShiftModifier);
    QTest::newRow("Ctrl held") << 2 << 0 << int(Qt::ControlModifier);
}

void EntryFieldsTest::deleteEmptiesTheWholeField() {
    QFETCH(int, caret);
    QFETCH(int, selection);
    QFETCH(int, modifiers);
    WindowDriver ui;
    ui.type("txtKaisi", "105.25");
    ui.field("txtKaisi")->setCursorPosition(caret);
    if (selection > 0) {
        // setSelection takes a start and a length, and moves the caret itself, so it comes after
        // the caret has been placed.
        ui.field("txtKaisi")->setSelection(caret, selection);
    }
    ui.key("txtKaisi", Qt::Key_Delete, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(ui.shown("txtKaisi"), QString());
}

void EntryFieldsTest::pasteNormalisesOrIsRefusedWhole_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("beeps");
    // How Shift+Insert is wired: the core reads the text (its own tables),
    // the rules take or refuse it (entry_rules_test), and here the field shows
    // the answer and a refusal beeps.
    QTest::newRow("number regrouped") << "txtMoney" << "" << "1234567" << "1,234,567" << 0;
    // The paste joins the text at the caret before the rules judge it: 12 and 345 make 12345,
    // shown as 12,345.
    QTest::newRow("inserted at the caret") << "txtMoney" << "12" << "345" << "12,345" << 0;
    // The length is judged on the joined text. The 5 and thirteen more digits are fourteen, beyond
    // the principal's twelve, so nothing is taken, not even the digits that would fit.
    QTest::newRow("too long once regrouped") << "txtMoney" << "5" << "1234567890123" << "5" << 1;
    QTest::newRow("full-width with a yen sign") << "txtMoney" << "" << "１，０００，０００円" << "1,000,000" << 0;
    QTest::newRow("100万") << "txtMoney" << "" << "100万" << "1,000,000" << 0;
    // A tab that is typed is dropped without a sound, but inside pasted text it refuses the whole
    // paste, so 1000 and 000 are not run together.
    QTest::newRow("a tab inside") << "txtMoney" << "7" << "1000\t000" << "7" << 1;
    QTest::newRow("a decimal into the principal") << "txtMoney" << "" << "1234.5" << "" << 1;
    // Drawn, text in these scripts has Qt warn on the terminal where the
    // desktop lacks their fonts: read as a number, or refused undrawn.
    QTest::newRow("Devanagari digits") << "txtRate" << "" << "१२" << "12" << 0;
    QTest::newRow("Syriac text") << "txtRate" << "" << "ܐܒܓ" << "" << 1;
    QTest::newRow("N'Ko text") << "txtRate" << "" << "ߊߋ" << "" << 1;
    // The override has 321 drawn as 123, so taking the digits would store another number than the
    // one the user sees.
    QTest::newRow("a right-to-left override") << "txtMoney" << "" << "\u202e321\u202c" << "" << 1;
}

void EntryFieldsTest::pasteNormalisesOrIsRefusedWhole() {
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(int, beeps);
    WindowDriver ui;
    ui.type(field, before);
    QGuiApplication::clipboard()->setText(pasted);
    // Static because a message handler is a plain function pointer, and a lambda that captures
    // cannot become one. The list therefore outlives the row and has to be emptied for each.
    static QStringList warned;
    warned.clear();
    // From here until the earlier handler is put back, Qt's messages go to the list and not to the
    // test log. Keep the two calls close together, with nothing between them that can return
    // early.
    const QtMessageHandler earlier = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { warned << message; });
    ui.key(field, Qt::Key_Insert, Qt::ShiftModifier);
    ui.field(field)->grab();  // drawn as the screen draws it
    // Restored before the comparisons, because a failing QCOMPARE returns from the function and
    // would leave the capturing handler installed for later tests.
    qInstallMessageHandler(earlier);
    QCOMPARE(ui.shown(field), shown);
    QCOMPARE(ui.services.beeps, beeps);
    QCOMPARE(warned, QStringList());
}

void EntryFieldsTest::hugePasteIsRefusedWithoutTouchingTheField() {
    WindowDriver ui;
    ui.type("txtMoney", "777");
    // A million nines. The single beep expected below means the paste is refused as one piece and
    // not digit by digit.
    QGuiApplication::clipboard()->setText(QString(1'000'000, u'9'));
    ui.key("txtMoney", Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(ui.shown("txtMoney"), QStringLiteral("777"));
    QCOMPARE(ui.services.beeps, 1);
}

void EntryFieldsTest::refusedPasteKeepsTheLastEdit_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("afterBackspace");
    QTest::newRow("days") << "txtNitsu" << "123" << "12";
    // Backspace first leaves 1,23, which regroups to 123. That normalised text is what the refused
    // paste must leave standing.
    QTest::newRow("principal, regrouped") << "txtMoney" << "1234" << "123";
    QTest::newRow("rate, not normalised") << "txtRate" << "1.5" << "1.";
}

void EntryFieldsTest::refusedPasteKeepsTheLastEdit() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, afterBackspace);
    WindowDriver ui;
    ui.type(field, typed);
    ui.key(field, Qt::Key_Backspace);
    // Thirteen digits are too many for each field in the table. A field that restored an older
    // text on refusal would bring back what was typed before the Backspace, and the comparison
    // would catch it.
    QGuiApplication::clipboard()->setText(QStringLiteral("1234567890123"));
    ui.key(field, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(ui.shown(field), afterBackspace);
    QCOMPARE(ui.services.beeps, 1);
}

// Each row ends with one digit, and its place in the result tells where the caret or selection
// was: 12,345 means at the end, 51,234 at the start, and a lone 5 that the old text was selected.
void EntryFieldsTest::digitGoesWhereTheWayInLeftTheCaret_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("wayIn");
    QTest::addColumn<QString>("shown");  // after the way in and then "5"
    QTest::newRow("click at the end of a grouped number") << "txtMoney" << "1234" << "click at the end" << "12,345";
    QTest::newRow("click at the end of a rate") << "txtRate" << "2.5" << "click at the end" << "2.55";
    QTest::newRow("click left of the digits") << "txtMoney" << "1234" << "click at the left" << "51,234";
    QTest::newRow("Tab selects, the digit replaces") << "txtNitsu" << "12" << "Tab" << "5";
    QTest::newRow("Tab then at once a click: the click wins") << "txtMoney" << "1234" << "Tab, click at the left"
                                                               << "51,234";
    QTest::newRow("window re-activated: at the caret") << "txtNitsu" << "12" << "re-activation" << "125";
}

void EntryFieldsTest::digitGoesWhereTheWayInLeftTheCaret() {
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(QString, wayIn);
    QFETCH(QString, shown);
    WindowDriver ui;
    // Focus and keys reach a field only in an active window, so waiting until it is merely exposed
    // would not be enough.
    QVERIFY(QTest::qWaitForWindowActive(&ui.window));
    ui.type(field, before);
    QLineEdit* f = ui.field(field);
    // Three pixels in from the right edge lies past the last digit, and four pixels in from the
    // left lies before the first, as the text is drawn against the right-hand side.
    const QPoint atTheEnd(f->width() - 3, f->height() / 2), atTheLeft(4, f->height() / 2);
    // A line edit places its text for the mouse as it draws it: drawn as a person sees it.
    QTRY_COMPARE(f->cursorPositionAt(atTheEnd), f->text().size());
    if (wayIn.startsWith(QLatin1String("click"))) {
        // Typing has left the focus in the field. Moving it away makes the click a true arrival,
        // which has to place the caret and leave nothing selected.
        ui.element("Command2")->setFocus();
        QTest::mouseClick(f, Qt::LeftButton, {}, wayIn.endsWith(QLatin1String("end")) ? atTheEnd : atTheLeft);
    } else if (wayIn.startsWith(QLatin1String("Tab"))) {
        // Starts from the neighbour before the field, so that the Tab key itself brings the focus
        // in, with the reason a keyboard arrival carries.
        f->previousInFocusChain()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f);
        if (wayIn.endsWith(QLatin1String("click at the left"))) {
            // The selection made by Tab is still queued at this moment. If it ran after the click,
            // 1,234 would be selected whole and the digit would leave only 5.
            QTest::mouseClick(f, Qt::LeftButton, {}, atTheLeft);  // before the event loop turns
        }
    } else {  // re-activation
        // A second window takes the activation, so the field loses the focus and regains it
        // without Tab or a click. Nothing may be selected on the way back, or 12 would become 5
        // and not 125.
        QWidget other;
        other.show();
        QVERIFY(WindowDriver::activate(other));
        QTRY_VERIFY(!f->hasFocus());
        QVERIFY(WindowDriver::activate(ui.window));
        QTRY_VERIFY(f->hasFocus());
    }
    // Sent straight to the widget that has the focus, so the digit lands where the way in left
    // things and nothing prepares the field first.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);
    QCOMPARE(ui.shown(field), shown);
}

void EntryFieldsTest::screenReaderEditsKeepTheRules_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("edit");  // insert:<at>:<text>, delete:<from>:<to> or replace:<from>:<to>:<text>
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("beeps");
    QTest::newRow("a rate inserted into an empty field") << "txtRate" << "" << "insert:0:2.5" << "2.5" << 0;
    // Offsets count the commas as shown. In 1,234,567 the range from 2 up to but not including 5
    // is 234; what is left, with two commas together, regroups to 1,567.
    QTest::newRow("characters 2 to 5 deleted, regrouped") << "txtMoney" << "1234567" << "delete:2:5" << "1,567" << 0;
    QTest::newRow("an empty range deletes nothing") << "txtMoney" << "1234567" << "delete:3:3" << "1,234,567" << 0;
    QTest::newRow("a range past the end is cut to it") << "txtNitsu" << "123" << "delete:1:99" << "1" << 0;
    // Offset 2 in 1,234 is after the comma, so the text becomes 1,9234 for a moment and regroups
    // to 19,234.
    QTest::newRow("digits inserted in the middle") << "txtMoney" << "1234" << "insert:2:9" << "19,234" << 0;
    // Replacing the first character would give 1234505.25, ten characters where six fit. The old
    // text stays complete, including the character that was to be replaced.
    QTest::newRow("a replacement that does not fit") << "txtKaisi" << "105.25" << "replace:0:1:12345" << "105.25" << 1;
    QTest::newRow("a replacement far too long, refused whole")
        << "txtMoney" << "1234567" << "replace:0:9:12345678901234567890" << "1,234,567" << 1;
    QTest::newRow("the first digits deleted, regrouped") << "txtMoney" << "1234567" << "delete:0:2" << "234,567" << 0;
    // A replacement is judged by its result. Deleting the point and then inserting a 0 in its
    // place turns 1.5 into 105.
    QTest::newRow("the end rate's point replaced") << "txtOwari" << "1.5" << "replace:1:2:0" << "105" << 0;
    // What Qt's bridge inserts for a screen reader's paste when the clipboard
    // brought nothing (no owner, or one that never answered Qt's read).
    QTest::newRow("nothing inserted: a paste that brought nothing") << "txtNitsu" << "12" << "insert:2:" << "12" << 1;
}

void EntryFieldsTest::screenReaderEditsKeepTheRules() {
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(QString, edit);
    QFETCH(QString, shown);
    QFETCH(int, beeps);
    WindowDriver ui;
    ui.type(field, before);
    // Qt keeps the interface in its own cache for the widget, so the test must not delete it.
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(ui.field(field));
    QAccessibleEditableTextInterface* editable = reader->editableTextInterface();
    QVERIFY(editable != nullptr);
    // An empty last part is kept: insert:2: splits into insert, 2 and an empty text, so parts[2]
    // exists in that row too. A text in the table cannot itself contain a colon.
    const QStringList parts = edit.split(QChar(u':'));
    if (parts[0] == QLatin1String("insert")) {
        editable->insertText(parts[1].toInt(), parts[2]);
    } else if (parts[0] == QLatin1String("delete")) {
        editable->deleteText(parts[1].toInt(), parts[2].toInt());
    } else {
        editable->replaceText(parts[1].toInt(), parts[2].toInt(), parts[3]);
    }
    QCOMPARE(ui.shown(field), shown);
    QCOMPARE(ui.services.beeps, beeps);
}

// The line edit shows the caret the rules put, not the one its own text
// setting leaves: after a digit inside a rate, the next goes after it; a
// digit over its own selection ends the selection; an edit by assistive
// technology right after a keyboard arrival is not then selected whole.
void EntryFieldsTest::aChangeLeavesTheCaretWhereTheRulesPutIt() {
    WindowDriver ui;
    QVERIFY(QTest::qWaitForWindowActive(&ui.window));
    QLineEdit* rate = ui.field("txtRate");
    ui.type("txtRate", "25");
    ui.key("txtRate", Qt::Key_Home);
    // The 1 gives 125 with the caret at 1, and the 0 then gives 1025 with the caret at 2. A caret
    // that jumped to the end after the first digit would make 1250.
    ui.type("txtRate", "10");
    QCOMPARE(rate->text(), QStringLiteral("1025"));
    QCOMPARE(rate->cursorPosition(), 2);
    // The digit typed over this selection is the same 1 that it covers, so the text does not
    // change. The caret and selection must be brought up to date even then.
    rate->setSelection(0, 1);
    ui.type("txtRate", "1");
    QCOMPARE(rate->text(), QStringLiteral("1025"));
    QVERIFY(!rate->hasSelectedText());
    QCOMPARE(rate->cursorPosition(), 1);

    QLineEdit* days = ui.field("txtNitsu");
    ui.type("txtNitsu", "12");
    // Arrives by a real Tab key, which queues the selection of the whole text that the next edit
    // has to cancel.
    days->previousInFocusChain()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), days);
    // Before the event loop turns, while the arrival's selection is pending.
    QAccessible::queryAccessibleInterface(days)->editableTextInterface()->insertText(2, QStringLiteral("3"));
    QCOMPARE(days->text(), QStringLiteral("123"));
    QCoreApplication::sendPostedEvents();  // the arrival's queued selection, had it stayed pending
    QVERIFY(!days->hasSelectedText());

    // Backspace at the start removes nothing and leaves the caret there, where
    // the next digit goes, as after a refused paste at the field's left edge.
    ui.key("txtNitsu", Qt::Key_Delete);
    // The earlier text was emptied by Delete, so 87 stands alone, and the 3 typed at the start
    // below has to give 387. At the end it would give 873.
    ui.type("txtNitsu", "87");
    ui.key("txtNitsu", Qt::Key_Home);
    QGuiApplication::clipboard()->setText(QStringLiteral("1.5"));
    ui.key("txtNitsu", Qt::Key_Insert, Qt::ShiftModifier);  // refused: it would round
    ui.key("txtNitsu", Qt::Key_Backspace);
    QCOMPARE(days->cursorPosition(), 0);
    ui.type("txtNitsu", "3");
    QCOMPARE(days->text(), QStringLiteral("387"));
}

void EntryFieldsTest::screenReaderReadsTextAndSelection() {
    WindowDriver ui;
    ui.type("txtMoney", "1234567");
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(ui.field("txtMoney"))->textInterface();
    QVERIFY(text != nullptr);
    // Offsets are those of the text as shown, commas included: in 1,234,567 the character at 3 is
    // the digit 3. The end offset is not part of the range.
    QCOMPARE(text->text(3, 4), QStringLiteral("3"));
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("1,234,567"));

    // Both start at -1, so an interface that left them unset would fail the comparison.
    int start = -1, end = -1;
    QCOMPARE(text->selectionCount(), 0);
    // The first argument is the number of the selection, and a line edit has just the one, number
    // 0. From 2 up to 5 is 234.
    text->setSelection(0, 2, 5);
    QCOMPARE(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    QCOMPARE(QPair(start, end), QPair(2, 5));
    QCOMPARE(ui.field("txtMoney")->selectedText(), QStringLiteral("234"));

    // Each character's box is as wide as the character, and follows the one before.
    const QFontMetrics metrics = ui.field("txtMoney")->fontMetrics();
    // Stops before the last character, because each turn also reads the box of the one after it.
    for (int i = 0; i + 1 < text->characterCount(); ++i) {
        const QRect box = text->characterRect(i), next = text->characterRect(i + 1);
        QCOMPARE(box.width(), metrics.horizontalAdvance(QStringLiteral("1,234,567").mid(i, 1)));
        QCOMPARE(next.left(), box.left() + box.width());
    }
    QVERIFY(text->characterRect(1).width() < text->characterRect(0).width());  // the comma is narrower
    // The point in the middle of each character's box is that character, in
    // every field, and the caret's place at the text's end agrees with it.
    for (const auto& [field, typed] : {std::pair{"txtMoney", "1234567"}, std::pair{"txtRate", "12.5"},
                                       std::pair{"txtNitsu", "365"}, std::pair{"txtOwari", "105.25"}}) {
        // The checks below take the number of characters from the field itself, so they do not
        // depend on what it held before or on the commas added.
        ui.type(field, typed);
        QLineEdit* edit = ui.field(field);
        // Drawn as the screen shows it: Qt 6.8's line edit places a text
        // aligned to the right only as it paints it.
        edit->repaint();
        QAccessibleTextInterface* reader = QAccessible::queryAccessibleInterface(edit)->textInterface();
        for (int i = 0; i < reader->characterCount(); ++i) {
            QCOMPARE(reader->offsetAtPoint(reader->characterRect(i).center()), i);
        }
        // topRight() is the last pixel still inside the box, so one more to the right is the first
        // past the text, where the caret's place must be the character count. The box is in screen
        // coordinates and has to be mapped back to the field.
        const QRect last = reader->characterRect(reader->characterCount() - 1);
        QCOMPARE(edit->cursorPositionAt(edit->mapFromGlobal(last.topRight() + QPoint(1, last.height() / 2))),
                 reader->characterCount());
        QCOMPARE(reader->offsetAtPoint(edit->mapToGlobal(QPoint(1, 1))), -1);  // left of the text
    }
}

void EntryFieldsTest::fieldRefusesWhatBypassesItsRules() {
    WindowDriver ui;
    QLineEdit* money = ui.field("txtMoney");
    ui.type("txtMoney", "12");
    // A drop is refused, even one delivered straight to the field.
    QMimeData dropped;
    dropped.setText(QStringLiteral("345"));
    // The drag events are built by hand and sent directly, which passes by whatever would normally
    // keep a drag from being offered to the field.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(money, &enter);
    QVERIFY(!enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(money, &drop);
    QCOMPARE(money->text(), QStringLiteral("12"));
    // A key whose text carries a backspace character inserts no control character.
    QTest::sendKeyEvent(QTest::Click, money, Qt::Key_unknown, QStringLiteral("3\b4"), Qt::NoModifier);
    // The 3 and the 4 join the 12 and regroup to 1,234. Had the character between them been obeyed
    // as a Backspace, the 3 would be gone and the field would show 124.
    QCOMPARE(money->text(), QStringLiteral("1,234"));
    // The line edit's own editing slots go around the rules: the field keeps
    // showing what it holds.
    money->insert(QStringLiteral("9"));
    // The three slots run without a check between them, so the field must put its own text back
    // even after clear() has emptied the line edit.
    money->backspace();
    money->clear();
    QCOMPARE(money->text(), QStringLiteral("1,234"));
    // A refused key leaves the caret and the undo history where they were:
    // the first undo still takes back the last digit typed.
    auto* years = ui.element<vantorel::ui::EntryField>("txtYear");
    // Typed as two keys, so the undo history holds one step for the 1 and another for the 2.
    ui.type("txtYear", "12");
    years->setCursorPosition(1);
    // The two are refused for different reasons: the 3 because the years are full at two digits,
    // the a because it is no permitted key. The caret in the middle would show a move in either
    // direction.
    for (const char* refused : {"3", "a"}) {
        QTest::keyClick(years, refused[0]);
        QCOMPARE(years->text(), QStringLiteral("12"));
        QCOMPARE(years->cursorPosition(), 1);
    }
    // A step recorded for a refused key would make this undo return 12 again. Getting 1 proves
    // that the newest step is still the digit 2.
    years->undoEdit();
    QCOMPARE(years->text(), QStringLiteral("1"));
}

void EntryFieldsTest::tabbingInSelectsAndShowsACaret() {
    WindowDriver ui;
    QVERIFY(QTest::qWaitForWindowActive(&ui.window));
    ui.type("txtMoney", "5");
    ui.type("txtYear", "12");
    // An input method's commit right after Tab replaces the text Tab selected.
    ui.field("txtMoney")->setFocus();
    // Tab from the principal leads to the years. The commit follows before the event loop runs, so
    // the arrival's selection must already count: added to 12, the 3 would be one digit too many
    // and be refused.
    QTest::keyClick(ui.field("txtMoney"), Qt::Key_Tab);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("3"));
    QApplication::sendEvent(ui.field("txtYear"), &commit);
    QCOMPARE(ui.shown("txtYear"), QStringLiteral("3"));
    // The caret blinks in a field reached by Tab.
    QTest::keyClick(ui.field("txtYear"), Qt::Key_Tab);
    QLineEdit* days = ui.field("txtNitsu");
    QCOMPARE(QApplication::focusWidget(), days);
    const QImage first = days->grab().toImage();
    QTRY_VERIFY_WITH_TIMEOUT(days->grab().toImage() != first, 3000);
}

void EntryFieldsTest::inputMethodIsKeptOutOfTheKeys() {
    WindowDriver ui;
    QLineEdit ordinary;  // the control: an ordinary line edit takes the input method
    // The answer is written into the event itself, so it can be read as soon as sendEvent returns.
    // The ordinary line edit shows that the query works and that a false from the entry fields is
    // their own doing.
    QInputMethodQueryEvent ordinaryQuery(Qt::ImEnabled);
    QApplication::sendEvent(&ordinary, &ordinaryQuery);
    QVERIFY(ordinaryQuery.value(Qt::ImEnabled).toBool());
    for (const char* name : {"txtMoney", "txtYear", "txtNitsu", "txtRate", "txtKaisi", "txtOwari"}) {
        QInputMethodQueryEvent query(Qt::ImEnabled);  // as the input method asks it
        QApplication::sendEvent(ui.field(name), &query);
        // The name is given as the message because the loop has no table rows to tell which field
        // failed.
        QVERIFY2(!query.value(Qt::ImEnabled).toBool(), name);
    }
}

void EntryFieldsTest::commitsAreTakenWholeOrRefused_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("beeps");
    QTest::newRow("full-width digits") << "txtMoney" << "" << "１００００００" << "1,000,000" << 0;
    // A commit joins the text already there before it is judged: 100 and the full-width 0 make
    // 1000, shown as 1,000.
    QTest::newRow("one full-width digit after others") << "txtMoney" << "100" << "０" << "1,000" << 0;
    QTest::newRow("full-width point alone") << "txtRate" << "5" << "．" << "5." << 0;
    QTest::newRow("mixed widths") << "txtNitsu" << "" << "1２3" << "123" << 0;
    QTest::newRow("grouped, full-width") << "txtMoney" << "" << "１，０００" << "1,000" << 0;
    QTest::newRow("with a line break") << "txtKaisi" << "" << "120.5\n" << "120.5" << 0;
    QTest::newRow("万 in the principal") << "txtMoney" << "" << "100万" << "1,000,000" << 0;
    // One 億 is 100,000,000 and 2000万 is 20,000,000, which together make the 120,000,000 shown.
    QTest::newRow("億 and 万 in the principal") << "txtMoney" << "" << "1億2000万" << "120,000,000" << 0;
    QTest::newRow("a letter: refused whole") << "txtMoney" << "12" << "1２a3456" << "12" << 1;
    // These multipliers are read in the principal alone; in a rate the same text is refused whole,
    // without keeping the 100.
    QTest::newRow("万 elsewhere is refused") << "txtRate" << "" << "100万" << "" << 1;
    QTest::newRow("kanji numerals") << "txtMoney" << "12" << "百万" << "12" << 1;
    QTest::newRow("kanji digits") << "txtNitsu" << "" << "一〇〇" << "" << 1;
    QTest::newRow("a month") << "txtYear" << "" << "12月" << "" << 1;
    QTest::newRow("a point in the principal") << "txtMoney" << "" << "1.5" << "" << 1;
    QTest::newRow("too long as a whole") << "txtRate" << "" << "12.3456789" << "" << 1;
    // The second 9 just fills the two places, so it is taken without a beep; the next row adds one
    // more.
    QTest::newRow("too long once added") << "txtYear" << "9" << "９" << "99" << 0;
    QTest::newRow("one too many") << "txtYear" << "99" << "９" << "99" << 1;
    QTest::newRow("億 twice") << "txtMoney" << "" << "1億億" << "" << 1;
    // 10000億 is a 1 and twelve zeros, thirteen digits for a field of twelve, so the length is
    // judged on the number and not on the six characters committed.
    QTest::newRow("an amount too long for the field") << "txtMoney" << "" << "10000億" << "" << 1;
    QTest::newRow("a left-to-right mark before") << "txtMoney" << "" << "\u200e１００" << "100" << 0;
    // Once the invisible character is dropped nothing is left, and that counts as no edit: the
    // text stays and nothing beeps.
    QTest::newRow("nothing but a zero-width space") << "txtRate" << "5" << "\u200b" << "5" << 0;
}

void EntryFieldsTest::commitsAreTakenWholeOrRefused() {
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(QString, commit);
    QFETCH(QString, shown);
    QFETCH(int, beeps);
    WindowDriver ui;
    ui.type(field, before);
    // Read back from the field rather than taken from the table, so the comparison during
    // composing holds for a text that has been regrouped too.
    const QString typed = ui.shown(field);
    // Composing text first, as an input method that ignores the query sends
    // it: drawn by the line edit, not yet the field's text.
    const QImage drawnBefore = ui.field(field)->grab().toImage();
    // The text in the constructor is the composing text, which an input method may still change or
    // withdraw. It must not go through the rules yet.
    QInputMethodEvent composing(commit, {});
    QApplication::sendEvent(ui.field(field), &composing);
    QCOMPARE(ui.shown(field), typed);
    QVERIFY(ui.field(field)->grab().toImage() != drawnBefore);  // the composing text is drawn
    // This event carries no composing text, so it ends the composition and delivers the result in
    // one step.
    QInputMethodEvent committed;
    committed.setCommitString(commit);
    QApplication::sendEvent(ui.field(field), &committed);
    QCOMPARE(ui.shown(field), shown);
    QCOMPARE(ui.services.beeps, beeps);
}

// Composing over a selection takes it out, as typing over it does: one change
// of the text, made by the field's rules, before the committed text goes in.
void EntryFieldsTest::composingOverASelectionChangesTheTextOnce() {
    WindowDriver ui;
    ui.type("txtRate", "123");
    auto* field = qobject_cast<vantorel::ui::EntryField*>(ui.field("txtRate"));
    field->selectAll();
    // Both spies are made after the typing and the selecting, so their counts start with the
    // composition.
    QSignalSpy changes(field, &vantorel::ui::EntryField::changed);
    QSignalSpy drawn(field, &QLineEdit::textChanged);
    QInputMethodEvent composing(QStringLiteral("４"), {});
    QApplication::sendEvent(field, &composing);
    // Taking out 123 is reported once, with the empty text as its argument. The composing
    // character is not part of the field's text and must not be reported with it.
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.first().first().toString(), QString());
    // The line edit's own signal is counted as well, so a text set twice on the way to the empty
    // one would be noticed even if the field reported a single change.
    QCOMPARE(drawn.size(), 1);
    QInputMethodEvent committed;
    committed.setCommitString(QStringLiteral("４"));
    QApplication::sendEvent(field, &committed);
    QCOMPARE(ui.shown("txtRate"), QStringLiteral("4"));
    QCOMPARE(changes.size(), 2);
    QCOMPARE(changes.last().first().toString(), QStringLiteral("4"));
}

void EntryFieldsTest::contextMenuOffersWhatApplies_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("enabled");
    QTest::newRow("as the window opens") << "empty" << QStringList{};
    QTest::newRow("typed, nothing selected") << "typed" << QStringList{"edit-undo", "select-all"};
    // Select all is missing here because everything is selected already; cut, copy and delete
    // appear because something is.
    QTest::newRow("typed, all selected") << "selected" << QStringList{"edit-undo", "edit-cut", "edit-copy", "edit-delete"};
    QTest::newRow("something to paste") << "clipboard" << QStringList{"edit-paste"};
    QTest::newRow("undone") << "undone" << QStringList{"edit-redo"};
    // Clearing by the button is no edit to be taken back: the field ends up empty with neither
    // undo nor redo on offer.
    QTest::newRow("cleared") << "cleared" << QStringList{};
}

void EntryFieldsTest::contextMenuOffersWhatApplies() {
    QFETCH(QString, state);
    QFETCH(QStringList, enabled);
    WindowDriver ui;
    // Text left on the clipboard by an earlier test would enable paste in every state.
    QGuiApplication::clipboard()->clear();
    if (state != QLatin1String("empty") && state != QLatin1String("clipboard")) {
        ui.type("txtMoney", "5");
    }
    if (state == QLatin1String("selected")) {
        ui.field("txtMoney")->selectAll();
    } else if (state == QLatin1String("clipboard")) {
        QGuiApplication::clipboard()->setText(QStringLiteral("1"));
    } else if (state == QLatin1String("undone")) {
        WindowDriver::freshContextMenuAction(ui.field("txtMoney"), "edit-undo")->trigger();
    } else if (state == QLatin1String("cleared")) {
        ui.click("Command2");
    }
    QStringList found;
    // The names must stay in the order of the table's lists, because the comparison of the two
    // lists minds the order.
    for (const char* name : {"edit-undo", "edit-redo", "edit-cut", "edit-copy", "edit-paste", "edit-delete", "select-all"}) {
        if (WindowDriver::freshContextMenuAction(ui.field("txtMoney"), name)->isEnabled()) {
            found << QString::fromLatin1(name);
        }
    }
    QCOMPARE(found, enabled);
}

void EntryFieldsTest::undoTakesBackTheLastEdit_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("edit");  // "Delete", "Backspace", "paste:<text>" or "key:<keys>"
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QString>("undone");
    QTest::newRow("Delete's emptying") << "txtKaisi" << "105.25" << "Delete" << "" << "105.25";
    QTest::newRow("Delete in the principal") << "txtMoney" << "1234" << "Delete" << "" << "1,234";
    // The digit and the regrouping it causes are one step: a single undo goes from 1,234 straight
    // to 123.
    QTest::newRow("a regrouping digit") << "txtMoney" << "123" << "key:4" << "1,234" << "123";
    QTest::newRow("Backspace in the rate") << "txtRate" << "2.5" << "Backspace" << "2." << "2.5";
    QTest::newRow("Backspace, regrouped") << "txtMoney" << "1234" << "Backspace" << "123" << "1,234";
    QTest::newRow("a paste") << "txtNitsu" << "1" << "paste:２０" << "120" << "1";
    // The refused 3 adds nothing to the history, so undo takes back the 2 typed before it and
    // leaves 1; redo then returns 12.
    QTest::newRow("a refused key is no edit") << "txtYear" << "12" << "key:3" << "12" << "1";
}

void EntryFieldsTest::undoTakesBackTheLastEdit() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, edit);
    QFETCH(QString, edited);
    QFETCH(QString, undone);
    WindowDriver ui;
    ui.type(field, typed);
    if (edit == QLatin1String("Delete")) {
        ui.key(field, Qt::Key_Delete);
    } else if (edit == QLatin1String("Backspace")) {
        ui.key(field, Qt::Key_Backspace);
    } else if (edit.startsWith(QLatin1String("paste:"))) {
        // Skips the six characters of paste: to reach the text; the branch below skips the four of
        // key: in the same way.
        QGuiApplication::clipboard()->setText(edit.mid(6));
        ui.key(field, Qt::Key_Insert, Qt::ShiftModifier);
    } else {
        ui.type(field, edit.mid(4));
    }
    QCOMPARE(ui.shown(field), edited);
    WindowDriver::freshContextMenuAction(ui.field(field), "edit-undo")->trigger();
    QCOMPARE(ui.shown(field), undone);
    QCOMPARE(ui.field(field)->cursorPosition(), undone.size());
    // Redo must return the edited text itself, also where the edit was a paste or a Delete and not
    // one typed character.
    WindowDriver::freshContextMenuAction(ui.field(field), "edit-redo")->trigger();
    QCOMPARE(ui.shown(field), edited);
}

void EntryFieldsTest::longTextIsNotClipped() {
    // Fifteen characters and the commas' tails fit inside the field's frame.
    WindowDriver ui;
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window));
    ui.type("txtMoney", "999999999999");
    QLineEdit* money = ui.field("txtMoney");
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(money)->textInterface();
    const QRect first = text->characterRect(0);
    // Text against the right-hand side that is too wide loses its left end, so the first character
    // is the one to check. Its box is in screen coordinates and is mapped back before the
    // comparison.
    QVERIFY(money->contentsRect().contains(QRect(money->mapFromGlobal(first.topLeft()), first.size())));
    const QFontMetrics metrics = money->fontMetrics();
    // The full font height covers the part below the baseline, where the commas' tails are.
    QVERIFY(metrics.height() <= money->contentsRect().height());
}

// A seeded, bounded stream of what a person might do, checking after each step
// that the window still holds only what its rules allow.
void EntryFieldsTest::randomSessionKeepsTheInvariants() {
    WindowDriver ui;
    // The seed is fixed and the standard defines this generator's output, so a failing step comes
    // back on the next run. Any added or removed draw changes everything that follows it.
    std::mt19937 random(20261213);
    const char* fields[] = {"txtMoney", "txtYear", "txtNitsu", "txtRate", "txtKaisi", "txtOwari"};
    // Digits are repeated to outnumber the rest, so that fields fill up and complete runs are
    // reached; the others test the filter, with a full-width 5 that belongs to the input method.
    const QString keys = QStringLiteral("0123456789012345678901234567890.,-a ５");
    // Mixes texts that can be taken with ones that are misgrouped, not numbers or far too long.
    const QStringList pastes{"1,234", "99999", "0", "007", "1.5", "abc", "12,34", "100000000000", "1e5",
                             QString(5000, u'8')};
    // Empty, or a whole number grouped in threes without a leading zero: 1,234 and -5 match, while
    // 0, 1234 and 12,34 do not.
    const QRegularExpression amount(QStringLiteral("^(-?[1-9]\\d{0,2}(,\\d{3})*)?$"));
    // Empty, or exactly two decimals after a grouped whole part that may be a single 0: 0.50 and
    // -1,234.50 match, 5.5 and 05.50 do not.
    const QRegularExpression yield(QStringLiteral("^(-?(0|[1-9]\\d{0,2}(,\\d{3})*)\\.\\d\\d)?$"));
    const QStringList units{"", "ドル", "ユーロ", "ポンド", "フラン", "バーツ", "元", "ウォン", "ルピア", "ペソ", "ルピー", "ランド", "その他"};
    // The three rate fields are left out because they keep what is typed, such as 05.50, and so
    // need not be in normal form.
    const struct {
        const char* name;
        std::string_view mask;
    } normalising[] = {{"txtMoney", vantorel::MaskPrincipalEntry},
                       {"txtYear", vantorel::MaskYearsEntry},
                       {"txtNitsu", vantorel::MaskDaysEntry}};
    // In the order of the fields array and counted in characters as shown, so the principal's 15
    // are twelve digits and three commas.
    const int limits[] = {15, 2, 3, 6, 6, 6};

    int runsShown = 0;
    for (int step = 0; step < 3000; ++step) {
        // Gives a number from 0 up to but not including n. n must be above zero, since the
        // remainder by zero is undefined.
        const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        const int fieldIndex = pick(6);
        const char* field = fields[fieldIndex];
        // The numbers 0 to 5 have a case each and 6 to 9 fall to the default, so about four steps
        // in ten type a character.
        switch (pick(10)) {
        case 0:
            ui.key(field, Qt::Key_Delete);
            break;
        case 1:
            ui.key(field, Qt::Key_Backspace);
            break;
        case 2:
            // One is added so that the caret can also go after the last character, and so that an
            // empty field asks for pick(1) and not pick(0).
            ui.field(field)->setCursorPosition(pick(static_cast<int>(ui.field(field)->text().size()) + 1));
            break;
        case 3:
            QGuiApplication::clipboard()->setText(pastes[pick(static_cast<int>(pastes.size()))]);
            ui.key(field, Qt::Key_Insert, Qt::ShiftModifier);
            break;
        case 4:
            ui.click(pick(4) == 0 ? "Command2" : "Command1");
            break;
        case 5:
            ui.element<QComboBox>("Combo1")->setCurrentIndex(pick(19));
            break;
        default:
            ui.type(field, QString(keys[pick(static_cast<int>(keys.size()))]));
            break;
        }

        // All six fields are checked, not just the one picked, because the buttons and the list
        // act on more than the picked field.
        for (int i = 0; i < 6; ++i) {
            QVERIFY2(ui.shown(fields[i]).size() <= limits[i], fields[i]);
        }
        for (const auto& f : normalising) {
            const std::string text = ui.shown(f.name).toStdString();
            // Normalising must leave the shown text as it is. If the years showed 07, for example,
            // it would come back as 7 and fail here.
            QCOMPARE(vantorel::normaliseEntryText(text, f.mask), text);
        }
        for (const char* box : {"kaisi", "owari", "ennitenkan", "saeki"}) {
            QVERIFY2(amount.match(ui.shown(box)).hasMatch(), qPrintable(ui.shown(box)));
        }
        QVERIFY2(yield.match(ui.shown("rimawari")).hasMatch(), qPrintable(ui.shown("rimawari")));
        QVERIFY(units.contains(ui.shown("tani1")));
        // Counts the steps at which a yield is on show, not the runs: one result that stays for
        // ten steps adds ten. It is needed only to be above zero at the end.
        runsShown += ui.shown("rimawari").isEmpty() ? 0 : 1;
        QCOMPARE(ui.shown("tani1"), ui.shown("tani2"));
    }
    // Nothing in the stream may ask the program to end.
    QCOMPARE(ui.services.endRequests, 0);
    QVERIFY(runsShown > 0);  // the stream reached completed runs, not only rejections
}

// Supplies the main function with an application object for widgets. The class is declared in this
// source file and not in a header, so the generated meta-object code has to be included after it.
QTEST_MAIN(EntryFieldsTest)
#include "entry_fields_test.moc"
