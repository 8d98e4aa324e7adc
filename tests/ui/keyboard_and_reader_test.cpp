// Without a mouse and without sight: the panels' group captions, focus coming
// back after the version window, the menu bar from the keyboard, a visible
// focus ring, and the link clicked through its accessible action.

#include <QtGui/QAccessible>
#include <QtGui/QClipboard>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

#include "ui/accessibility/announcer.h"
#include "ui/drawing/contrast.h"
#include "ui/windows/version_window.h"
#include "window_driver.h"

using vantorel::ui::sendLoneAlt;
using vantorel::ui::VersionWindow;
using vantorel::ui::testing::kWorkedSpeech;
using vantorel::ui::testing::kWorkedForeignStart;
using vantorel::ui::testing::kWorkedUnit;
using vantorel::ui::testing::WindowDriver;

namespace {

// A screen reader listening for the length of one test, to the program's own
// sentences: each is an announcer shown with the sentence as its accessible
// name, which the accessibility bridge reads as a notification. Qt's
// accessibility is on for the whole program, as on a desktop whose
// accessibility bus is up (the test runs in such a session).
class ScreenReader : public QObject {
public:
    ScreenReader() { qApp->installEventFilter(this); }
    ~ScreenReader() override { qApp->removeEventFilter(this); }
    // What was said since the reader started listening, or since clear().
    QStringList notifications() const { return said_; }
    void clear() { said_.clear(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* announcer = qobject_cast<vantorel::ui::Announcer*>(watched)) {
                said_ << announcer->accessibleName();
            }
        }
        return false;
    }

private:
    QStringList said_;
};

}  // namespace


class KeyboardAndReaderTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void panelsAreNamedGroups();
    void outcomesAreAnnounced_data();
    void outcomesAreAnnounced();
    void staleResultsAreHeardOnce();
    void aCurrencyChosenByKeyIsHeardWithWhatItDid();
    void shiftF10OpensTheFieldsMenu();
    void refusedEditsAreAnnounced_data();
    void refusedEditsAreAnnounced();
    void versionIsReadWithTheVersionWindow();
    void fieldsAreReadWhole();
    void menuBarFromTheKeyboard_data();
    void menuBarFromTheKeyboard();
    void aLoneAltHeardTwiceIsTakenOnce();
    void focusRingShowsFromTheStart();
    void linkClicksThroughItsAction();
    void currencyListSaysWhatIsChosen();
    void ctrlCCopiesEveryResult();
    void ctrlCSaysWhatWasComputed();
    void ctrlCLeavesAFieldsSelectionAlone();
    void clearIsHeardAsItSounds();
};

void KeyboardAndReaderTest::panelsAreNamedGroups() {
    WindowDriver ui;
    for (const auto& [panel, caption] : {std::pair{"Picture2", "期間"}, std::pair{"Picture6", "為替相場"},
                                         std::pair{"Picture3", "外貨に転換"}}) {
        QAccessibleInterface* group = QAccessible::queryAccessibleInterface(ui.element(panel));
        QCOMPARE(group->role(), QAccessible::Grouping);
        QCOMPARE(group->text(QAccessible::Name), QString::fromUtf8(caption));
    }
}

void KeyboardAndReaderTest::refusedEditsAreAnnounced_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    // "paste:<text>", "key:<character>", "alt:<letter>", "commit:<text>" or "Delete"
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("said");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<bool>("flashed");
    QTest::newRow("a paste too long") << "txtMoney" << "" << "paste:1234567890123" << "当初元金に貼り付けられません（長すぎます）" << 1 << true;
    QTest::newRow("a paste with control characters") << "txtRate" << "" << "paste:12\a\x1b" "34"
                                                     << "年利率に貼り付けられません（制御文字があります）" << 1 << true;
    QTest::newRow("a decimal pasted into whole yen") << "txtMoney" << "" << "paste:1234.5"
                                                     << "当初元金に貼り付けられません（小数は入りません）" << 1 << true;
    QTest::newRow("a digit too many") << "txtYear" << "12" << "key:3" << "年数はこれ以上入力できません" << 1 << true;
    QTest::newRow("a commit with kanji") << "txtMoney" << "" << "commit:百万" << "当初元金に入力できない文字です" << 1 << true;
    QTest::newRow("a commit too long") << "txtRate" << "" << "commit:12.3456789" << "年利率に入力できません（長すぎます）" << 1 << true;
    QTest::newRow("a letter: seen, not beeped") << "txtKaisi" << "1" << "key:a" << "開始時に入力できない文字です" << 0 << true;
    QTest::newRow("a point into whole years") << "txtYear" << "1" << "key:." << "年数には小数を入力できません" << 1 << true;
    QTest::newRow("a comma for the rate's point") << "txtRate" << "2" << "key:,"
                                                  << "年利率の小数点は「.」です（「,」は入力できません）" << 1 << true;
    QTest::newRow("Alt and a letter is no typing") << "txtRate" << "2" << "alt:v" << "" << 0 << false;
    QTest::newRow("Delete empties") << "txtRate" << "2.5" << "Delete" << "年利率 空" << 0 << false;
}

void KeyboardAndReaderTest::refusedEditsAreAnnounced() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, action);
    QFETCH(QString, said);
    QFETCH(int, beeps);
    QFETCH(bool, flashed);
    WindowDriver ui;
    ui.type(field, typed);
    ScreenReader reader;
    if (action.startsWith(QLatin1String("paste:"))) {
        QGuiApplication::clipboard()->setText(action.mid(6));
        ui.key(field, Qt::Key_Insert, Qt::ShiftModifier);
    } else if (action.startsWith(QLatin1String("key:"))) {
        ui.type(field, action.mid(4));
    } else if (action.startsWith(QLatin1String("alt:"))) {
        QTest::keyClick(ui.field(field), action.at(4).toLatin1(), Qt::AltModifier);
    } else if (action.startsWith(QLatin1String("commit:"))) {
        QInputMethodEvent commit;
        commit.setCommitString(action.mid(7));
        QApplication::sendEvent(ui.field(field), &commit);
    } else {
        ui.key(field, Qt::Key_Delete);
    }
    QCOMPARE(reader.notifications(), said.isEmpty() ? QStringList{} : QStringList{said});
    QCOMPARE(ui.services.beeps, beeps);
    QCOMPARE(ui.field(field)->findChild<QWidget*>(QStringLiteral("refusalFlash")) != nullptr, flashed);
    if (action.startsWith(QLatin1String("alt:"))) {
        QCOMPARE(ui.shown(field), typed);
    }
}

void KeyboardAndReaderTest::outcomesAreAnnounced_data() {
    QTest::addColumn<QString>("fill");  // "none", or the worked example with changes: "example;txtRate=999.9"
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("said");
    QTest::newRow("worked example, a loss heard as one") << "example" << "Command1"
        << kWorkedSpeech;
    QTest::newRow("the first value missing") << "none" << "Command1" << "当初元金が未入力です";
    QTest::newRow("no period") << "example;txtYear=" << "Command1" << "期間が未入力です（年数か日数）";
    QTest::newRow("a rate out of range") << "example;txtRate=999.9" << "Command1" << "年利率が範囲外です（最高999％）";
    QTest::newRow("days out of range") << "example;txtNitsu=366" << "Command1" << "日数が範囲外です（最長365日）";
    QTest::newRow("a start rate that is no number") << "example;txtKaisi=1.2.3" << "Command1"
                                                      << "開始時が数値ではありません";
    QTest::newRow("a result beyond what can be held") << "example;txtMoney=100000000000;txtKaisi=.0001" << "Command1"
                                                        << "計算結果が範囲外です";
    QTest::newRow("clear") << "example" << "Command2" << "消去しました";
    QTest::newRow("clear, nothing to clear") << "none" << "Command2" << "消去するものがありません";
}

void KeyboardAndReaderTest::outcomesAreAnnounced() {
    QFETCH(QString, fill);
    QFETCH(QString, button);
    QFETCH(QString, said);
    WindowDriver ui;
    QStringList changes = fill.split(u';');
    if (changes.takeFirst() == QLatin1String("example")) {
        ui.typeWorkedExample();
    }
    for (const QString& change : changes) {
        const QString field = change.section(u'=', 0, 0);
        ui.key(field, Qt::Key_Delete);
        ui.type(field, change.section(u'=', 1));
    }
    auto* pressed = ui.element<QPushButton>(button);
    pressed->setFocus();
    const QImage before = ui.window.grab().toImage();
    ScreenReader reader;
    QTest::keyClick(pressed, Qt::Key_Space);
    QCOMPARE(reader.notifications(), QStringList{said});
    // For assistive technology only: the focus stays, and a run refused
    // for a missing value leaves the window as it was once the flash is over.
    QCOMPARE(QApplication::focusWidget(), pressed);
    if (fill == "none") {
        QTRY_COMPARE(ui.window.grab().toImage(), before);
    }
}

// Once as the results stop answering the inputs, not at each key after.
void KeyboardAndReaderTest::staleResultsAreHeardOnce() {
    WindowDriver ui;
    ui.typeWorkedExample();
    ui.click("Command1");
    ScreenReader reader;
    ui.type("txtNitsu", "50");
    ui.chooseCurrency(QStringLiteral("ＥＵ・ユーロ"));
    QCOMPARE(reader.notifications(), QStringList{"表示中の計算結果は、変更前の入力によるものです"});
}

// Chosen with a key while the list is closed, the currency is heard with
// what it did to the results, in one notification: a screen reader reads the
// second of two at once in place of the first.
void KeyboardAndReaderTest::aCurrencyChosenByKeyIsHeardWithWhatItDid() {
    WindowDriver ui;
    ui.typeWorkedExample();
    ui.click("Command1");
    auto* list = ui.element<QComboBox>("Combo1");
    list->setFocus(Qt::TabFocusReason);
    ScreenReader reader;
    QTest::keyClick(list, Qt::Key_Down);  // カナダ・ドル: another dollar, the same figures
    QCOMPARE(reader.notifications(), QStringList{"カナダ・ドル"});
    reader.clear();
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(reader.notifications(), QStringList{"ＥＵ・ユーロ。表示中の計算結果は、変更前の入力によるものです"});
}

// The desktop's other key for a context menu, beside the Menu key.
void KeyboardAndReaderTest::shiftF10OpensTheFieldsMenu() {
    WindowDriver ui;
    ui.type("txtRate", "2.5");
    QTest::keyClick(ui.field("txtRate"), Qt::Key_F10, Qt::ShiftModifier);
    QMenu* menu = ui.field("txtRate")->findChild<QMenu*>();
    QVERIFY(menu != nullptr);
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(menu->findChild<QAction*>("edit-undo")->isEnabled());
    QCOMPARE(ui.shown("txtRate"), QStringLiteral("2.5"));
    menu->close();
}

void KeyboardAndReaderTest::fieldsAreReadWhole() {
    WindowDriver ui;
    ui.type("txtKaisi", "110");
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(ui.field("txtKaisi"));
    QAccessibleTextInterface* text = field->textInterface();
    QVERIFY(text != nullptr);
    QCOMPARE(field->text(QAccessible::Value), QString("110"));
    // One run of plain text, whatever the offset: Orca splits what it reads
    // at the runs' ends, and an empty run made it say "11".
    for (int offset : {0, 2}) {
        int start = -1;
        int end = -1;
        text->attributes(offset, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, 3));
    }
    int start = -1;
    int end = -1;
    QCOMPARE(text->textAtOffset(2, QAccessible::LineBoundary, &start, &end), QString("110"));
}

void KeyboardAndReaderTest::versionIsReadWithTheVersionWindow() {
    // Orca reads a dialog's loose labels of three words or more when it opens.
    WindowDriver ui;
    ui.openVersionWindow();
    VersionWindow* form = ui.window.versionWindow();
    for (const char* name : {"Label3", "Label2"}) {
        QAccessibleInterface* label = QAccessible::queryAccessibleInterface(form->findChild<QLabel*>(name));
        QVERIFY2(label->text(QAccessible::Name).split(' ', Qt::SkipEmptyParts).size() >= 3, name);
    }
    QVERIFY(QAccessible::queryAccessibleInterface(form->findChild<QLabel*>("Label3"))
                ->text(QAccessible::Name)
                .endsWith(QString::fromUtf8(vantorel::ui::kVersionText)));
}

void KeyboardAndReaderTest::menuBarFromTheKeyboard_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("F10") << int(Qt::Key_F10);
    QTest::newRow("lone Alt") << int(Qt::Key_Alt);
}

void KeyboardAndReaderTest::menuBarFromTheKeyboard() {
    QFETCH(int, key);
    WindowDriver ui;
    QVERIFY(QTest::qWaitForWindowActive(&ui.window));
    auto* bar = ui.window.findChild<QMenuBar*>();
    QAction* info = ui.window.findChild<QAction*>("Info");
    const auto press = [&] {
        if (key == Qt::Key_Alt) {
            sendLoneAlt(*QApplication::focusWidget());
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        }
    };
    press();
    QTRY_COMPARE(bar->activeAction(), info);
    QTest::keyClick(bar, Qt::Key_Escape);
    QTRY_VERIFY(bar->activeAction() == nullptr);
    press();
    QTRY_COMPARE(bar->activeAction(), info);
    QTest::keyClick(bar, Qt::Key_Return);
    QTRY_VERIFY(ui.window.versionWindow() != nullptr);
}

void KeyboardAndReaderTest::aLoneAltHeardTwiceIsTakenOnce() {
    // With a screen reader listening for keys, Qt's bridge delivers a copy of
    // each key after the window system's own: the menu bar must not take it
    // for a second Alt, which would close it again at once, or reopen it.
    WindowDriver ui;
    QVERIFY(QTest::qWaitForWindowActive(&ui.window));
    auto* bar = ui.window.findChild<QMenuBar*>();
    const auto copyOfAlt = [] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &press);
        QApplication::sendEvent(QApplication::focusWidget(), &release);
    };
    ui.element("txtRate")->setFocus();
    sendLoneAlt(*ui.element("txtRate"));
    QTRY_VERIFY(bar->hasFocus());
    copyOfAlt();
    QVERIFY(bar->hasFocus());
    sendLoneAlt(*bar);  // and out again, once
    QTRY_COMPARE(QApplication::focusWidget(), ui.element("txtRate"));
    copyOfAlt();
    QCOMPARE(QApplication::focusWidget(), ui.element("txtRate"));
}

void KeyboardAndReaderTest::focusRingShowsFromTheStart() {
    WindowDriver ui;
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window));
    auto* clear = ui.element<QPushButton>("Command2");
    QVERIFY(clear->hasFocus());
    const QImage image = clear->grab().toImage();
    const QColor ring = clear->palette().color(QPalette::ButtonText);
    // The ring: ButtonText all along the button's middle row, three pixels in.
    const int y = image.height() / 2;
    const QColor left = image.pixelColor(int(3 * image.devicePixelRatio()) + 1, y);
    QCOMPARE(left.rgb(), ring.rgb());
    const QColor face = clear->palette().color(QPalette::Button);
    const double ratio = vantorel::ui::contrast(ring, face);
    QVERIFY2(ratio >= 3.0, qPrintable(QString::number(ratio)));
}

void KeyboardAndReaderTest::linkClicksThroughItsAction() {
    WindowDriver ui;
    ui.openVersionWindow();
    VersionWindow* form = ui.window.versionWindow();
    QAccessibleInterface* link = QAccessible::queryAccessibleInterface(form->findChild<QLabel*>("Label1"));
    QCOMPARE(link->role(), QAccessible::Link);
    QVERIFY(link->actionInterface() != nullptr);
    QVERIFY(link->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(ui.services.openedPages, QList<QUrl>{vantorel::ui::homePageAddress()});
    // With no browser to start, the reason is heard.
    ui.services.browserAvailable = false;
    ScreenReader reader;
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(reader.notifications(), QStringList{"ブラウザーを起動できませんでした"});
}

void KeyboardAndReaderTest::currencyListSaysWhatIsChosen() {
    WindowDriver ui;
    QVERIFY(QTest::qWaitForWindowActive(&ui.window));
    auto* list = ui.element<QComboBox>("Combo1");
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
    // What Orca reads of a closed list on focus: its caption by the label
    // relation, and the entry as its text.
    QCOMPARE(face->role(), QAccessible::ComboBox);
    QCOMPARE(face->relations(QAccessible::Label).value(0).first->text(QAccessible::Name), QStringLiteral("通貨名"));
    QVERIFY(face->textInterface() != nullptr);
    QCOMPARE(face->textInterface()->text(0, face->textInterface()->characterCount()), QStringLiteral("米・ドル"));
    QCOMPARE(face->text(QAccessible::Value), QStringLiteral("米・ドル"));
    // Read by word or line it is one piece (Qt's own answer by word never returned).
    QAccessibleTextInterface* text = face->textInterface();
    int start = -1, end = -1;
    QCOMPARE(text->textAtOffset(1, QAccessible::WordBoundary, &start, &end), QStringLiteral("米・ドル"));
    QCOMPARE((QList<int>{start, end}), (QList<int>{0, 4}));
    QCOMPARE(text->textAtOffset(2, QAccessible::LineBoundary, &start, &end), QStringLiteral("米・ドル"));
    QCOMPARE(text->textAtOffset(1, QAccessible::CharBoundary, &start, &end), QStringLiteral("・"));
    QCOMPARE(text->textAfterOffset(1, QAccessible::CharBoundary, &start, &end), QStringLiteral("ド"));
    QCOMPARE(text->textBeforeOffset(0, QAccessible::CharBoundary, &start, &end), QString());
    QCOMPARE(text->textAfterOffset(0, QAccessible::WordBoundary, &start, &end), QString());
    QCOMPARE(face->childCount(), 1);  // the list as it opens
    QVERIFY(face->state().collapsed);

    ScreenReader reader;
    list->setFocus(Qt::TabFocusReason);
    for (const auto& [key, said] : {std::pair{Qt::Key_Down, "カナダ・ドル"}, std::pair{Qt::Key_Down, "ＥＵ・ユーロ"},
                                    std::pair{Qt::Key_Up, "カナダ・ドル"}, std::pair{Qt::Key_End, "その他"},
                                    std::pair{Qt::Key_Home, "米・ドル"}, std::pair{Qt::Key_Up, ""}}) {
        reader.clear();
        QTest::keyClick(list, key);
        QCOMPARE(reader.notifications(), *said ? QStringList{QString::fromUtf8(said)} : QStringList{});
    }
    QCOMPARE(face->textInterface()->text(0, 4), QStringLiteral("米・ドル"));
    // The program's own choice, at start or on Clear, is not spoken as one.
    ui.chooseCurrency(QStringLiteral("韓国・ウォン"));
    reader.clear();
    ui.click("Command2");
    QCOMPARE(reader.notifications(), QStringList{QStringLiteral("消去するものがありません")});
    // Opened, the list is named as it is closed, by its caption.
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY(list->view()->isVisible());
    QCOMPARE(QAccessible::queryAccessibleInterface(list->view())->text(QAccessible::Name), QStringLiteral("通貨名"));
    list->hidePopup();
}

void KeyboardAndReaderTest::ctrlCCopiesEveryResult() {
    WindowDriver ui;
    QVERIFY(QTest::qWaitForWindowActive(&ui.window));
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("before"));
    ScreenReader reader;
    // No results: nothing is copied, and the reader hears so.
    QTest::keyClick(ui.element("Command2"), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QStringLiteral("before"));
    QCOMPARE(reader.notifications(), QStringList{QStringLiteral("コピーする計算結果がありません")});
    // After a run with no gain, from a field too: one line a result, a zero gain as 0.
    ui.type("txtMoney", "3000000");
    ui.type("txtYear", "2");
    ui.type("txtRate", "0");
    ui.type("txtKaisi", "100");
    ui.type("txtOwari", "100");
    ui.click("Command1");
    reader.clear();
    QTest::keyClick(ui.element("txtOwari"), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QStringLiteral("通貨名\t米・ドル\n当初元金\t3,000,000\t円\n年数\t2\t年\n日数\t\t日\n"
                                               "年利率\t0\t％\n為替相場 開始時\t100\t円\n為替相場 終了時\t100\t円\n"
                                               "外貨に転換 開始時\t30,000\tドル\n外貨に転換 終了時\t30,000\tドル\n"
                                               "円に転換\t3,000,000\t円\n運用差益\t0\t円\n実質利回り\t0.00\t％\n"));
    QCOMPARE(reader.notifications(), QStringList{QStringLiteral("計算結果をコピーしました")});
}

// The copy says what the results on show were computed from: inputs edited
// since, and a refused run, change nothing in it; another currency tells
// dollars apart.
void KeyboardAndReaderTest::ctrlCSaysWhatWasComputed() {
    WindowDriver ui;
    QClipboard* clipboard = QGuiApplication::clipboard();
    ui.chooseCurrency(QStringLiteral("豪・ドル"));
    ui.typeWorkedExample();
    ui.click("Command1");
    ui.type("txtRate", "9");  // 59 %: edited after the run
    ui.key("txtOwari", Qt::Key_Delete);
    ui.click("Command1");     // refused: the end rate is missing
    QCOMPARE(ui.services.beeps, 1);
    QTest::keyClick(ui.element("Command2"), Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = clipboard->text().split(u'\n');
    QCOMPARE(lines.mid(0, 8), (QStringList{"通貨名\t豪・ドル", "当初元金\t1,000,000\t円", "年数\t1\t年", "日数\t\t日",
                                           "年利率\t5\t％", "為替相場 開始時\t120\t円", "為替相場 終了時\t110\t円",
                                           "外貨に転換 開始時\t" + kWorkedForeignStart + "\t" + kWorkedUnit}));
    // Cleared: nothing is left to copy.
    ui.click("Command2");
    clipboard->setText(QStringLiteral("kept"));
    QTest::keyClick(ui.element("Command2"), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QStringLiteral("kept"));
}

// With text selected in a field, Ctrl+C does not put the results over what
// the user meant to copy; the field's context menu copies the selection.
void KeyboardAndReaderTest::ctrlCLeavesAFieldsSelectionAlone() {
    WindowDriver ui;
    ui.typeWorkedExample();
    ui.click("Command1");
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("before"));
    ScreenReader reader;
    ui.field("txtMoney")->setFocus();
    ui.key("txtMoney", Qt::Key_A, Qt::ControlModifier);
    ui.key("txtMoney", Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QStringLiteral("before"));
    // Not silently: the field flashes, without a beep, and says where to copy.
    QCOMPARE(reader.notifications(),
             QStringList{"当初元金ではCtrl+Cでコピーできません（メニューの「コピー」でコピーします）"});
    QVERIFY(ui.field("txtMoney")->findChild<QWidget*>(QStringLiteral("refusalFlash")) != nullptr);
    QCOMPARE(ui.services.beeps, 0);
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(2, 2), ui.field("txtMoney")->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(ui.field("txtMoney"), &menuKey);
    auto* menu = ui.field("txtMoney")->findChild<QMenu*>();
    QVERIFY(menu != nullptr);
    menu->findChild<QAction*>(QStringLiteral("edit-copy"))->trigger();
    menu->close();
    QCOMPARE(clipboard->text(), QStringLiteral("1,000,000"));
}

// A window that holds only the unit a refused run left: Clear beeps five
// times for it, as for an empty window, and is heard saying so.
void KeyboardAndReaderTest::clearIsHeardAsItSounds() {
    WindowDriver ui;
    ui.typeWorkedExample();
    ui.type("txtRate", "999");  // 5999 %: beyond the limit
    ui.click("Command1");
    QCOMPARE(ui.shown("tani1"), QStringLiteral("ドル"));
    for (const char* field : {"txtMoney", "txtYear", "txtRate", "txtKaisi", "txtOwari"}) {
        ui.key(field, Qt::Key_Delete);
    }
    ui.services.beeps = 0;
    ScreenReader reader;
    ui.click("Command2");
    QCOMPARE(ui.services.beeps, 5);
    QCOMPARE(reader.notifications(), QStringList{QStringLiteral("消去するものがありません")});
    QCOMPARE(ui.shown("tani1"), QString());
}

void KeyboardAndReaderTest::initTestCase() {
    // The bridge switches it on once it has reached the accessibility bus.
    QTRY_VERIFY2(QAccessible::isActive(), "run in a desktop session with the accessibility bus up (desktop_session.sh)");
}

QTEST_MAIN(KeyboardAndReaderTest)
#include "keyboard_and_reader_test.moc"
