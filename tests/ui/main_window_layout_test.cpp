// The main window as it opens: elements, places, texts, focus order.

#include <QtGui/QAccessible>
#include <QtTest/QtTest>

#include "ui/desktop/platform.h"
#include "window_driver.h"

using vantorel::ui::testing::kWorkedShown;
using vantorel::ui::testing::WindowDriver;

// Opens a real main window through WindowDriver and checks it against its fixed design: the state
// at start, geometry, texts, Tab order and what a screen reader is told. Each test, and each data
// row, builds its own driver, so no typed text or focus carries over from one to the next. The
// _data slots fill tables that Qt Test feeds row by row to the slot of the same name, where QFETCH
// picks up the columns by name. Only the screen reader test runs a calculation, since the result
// boxes must hold something before their values can be compared.
class MainWindowLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void opensEmptyOnTheFirstCurrency();
    void offersTheNineteenCurrenciesAndNoTypedText();
    void hasAFixedClientAreaAndNoMaximizeBox();
    void placesElementsAtTheirTwips_data();
    void placesElementsAtTheirTwips();
    void showsTheDesignTexts_data();
    void showsTheDesignTexts();
    void movesFocusInTheDesignOrder();
    void namesEveryFieldAndBoxForScreenReaders();
};

void MainWindowLayoutTest::opensEmptyOnTheFirstCurrency() {
    WindowDriver ui;
    for (const char* name : {"txtMoney", "txtYear", "txtNitsu", "txtRate", "txtKaisi", "txtOwari", "kaisi", "owari",
                             "ennitenkan", "saeki", "rimawari", "tani1", "tani2"}) {
        QVERIFY2(ui.shown(name).isEmpty(), name);
    }
    // Index and text are both checked: with another entry put first, the index would still be 0
    // and only the text would differ.
    QCOMPARE(ui.element<QComboBox>("Combo1")->currentIndex(), 0);
    QCOMPARE(ui.element<QComboBox>("Combo1")->currentText(), QStringLiteral("米・ドル"));
    QCOMPARE(ui.window.windowTitle(), QStringLiteral("Vantorel"));
    QCOMPARE(ui.window.findChild<QAction*>("Info")->text(), QStringLiteral("バージョン情報"));
    // An action without a menu triggers at once when clicked; one with a menu would open a list
    // instead.
    QVERIFY(ui.window.findChild<QAction*>("Info")->menu() == nullptr);
}

void MainWindowLayoutTest::offersTheNineteenCurrenciesAndNoTypedText() {
    WindowDriver ui;
    auto* list = ui.element<QComboBox>("Combo1");
    QCOMPARE(list->count(), 19);
    QCOMPARE(list->itemText(2), QStringLiteral("ＥＵ・ユーロ"));
    // Indexes count from 0, so 18 is the last of the 19 entries.
    QCOMPARE(list->itemText(18), QStringLiteral("その他"));
    QVERIFY(!list->isEditable());
    list->setFocus();
    // A list that can't be edited still takes keys, since QComboBox searches its entries by what
    // is typed. The first entry must still be selected afterwards.
    QTest::keyClicks(list, "abc 123");
    QCOMPARE(list->currentText(), QStringLiteral("米・ドル"));
}

void MainWindowLayoutTest::hasAFixedClientAreaAndNoMaximizeBox() {
    WindowDriver ui;
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window));
    // At 15 twips to the pixel, 10725 / 15 = 715 and 7830 / 15 = 522. The central widget is
    // measured because the window's frame lies outside it.
    QCOMPARE(ui.window.centralWidget()->size(), QSize(715, 522));  // 10725 x 7830 twips
    // Equal minimum and maximum sizes leave nothing to resize.
    QCOMPARE(ui.window.minimumSize(), ui.window.maximumSize());
    const Qt::WindowFlags flags = ui.window.windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
}

void MainWindowLayoutTest::placesElementsAtTheirTwips_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");  // within the container's inside
    QTest::newRow("navy panel in the client area") << "Picture1" << QRect(8, 0, 701, 517);
    // The + 2 is kept apart from the design position: it is the offset inside a container with a
    // border. Rows without it, such as Picture1 and rimawari, are placed at the bare position.
    QTest::newRow("olive frame") << "Frame1" << QRect(8 + 2, 8 + 2, 521, 497);
    QTest::newRow("entry field inside a bordered group") << "txtNitsu" << QRect(72 + 2, 40 + 2, 177, 23);
    QTest::newRow("value box") << "rimawari" << QRect(184, 152, 177, 23);
    QTest::newRow("Execute button") << "Command1" << QRect(576 + 2, 456 + 2, 81, 25);
    QTest::newRow("rectangle round the buttons") << "Shape1" << QRect(552 + 2, 360 + 2, 124, 137);
    QTest::newRow("banner box, smaller than its picture") << "Picture8" << QRect(536 + 2, 16 + 2, 145, 49);
}

void MainWindowLayoutTest::placesElementsAtTheirTwips() {
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    WindowDriver ui;
    // geometry() is relative to the parent widget, so moving an element into another container
    // changes its expected numbers even if it stays at the same spot on the screen.
    QCOMPARE(ui.element(name)->geometry(), pixels);
}

void MainWindowLayoutTest::showsTheDesignTexts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tooltip");
    // An empty caption or tooltip is an expectation too: the element must have none.
    QTest::newRow("Label7(2)") << "Label7(2)" << "年数" << "";
    QTest::newRow("Label6") << "Label6" << "％" << "";
    QTest::newRow("Label19") << "Label19" << "外貨に転換" << "";
    QTest::newRow("Picture2") << "Picture2" << ""
                              << "年数及び日数を入力して下さい。片方又は、両方でもｏｋです。";
    QTest::newRow("txtMoney") << "txtMoney" << ""
                              << "当初元金を入力して下さい。最大一千億円迄入力出来ます。";
    QTest::newRow("txtRate") << "txtRate" << "" << "年利率を入力して下さい。最高999％迄入力出来ます。";
    QTest::newRow("saeki") << "saeki" << "" << "当初元金と運用後の、円に転換分との差額を表示します。";
    QTest::newRow("rimawari") << "rimawari" << "" << "実質利回りを表示します";
    QTest::newRow("Command3") << "Command3" << "終了" << "プログラムを終了します。";
    QTest::newRow("Command1") << "Command1" << "実行" << "計算を実行します。";
}

void MainWindowLayoutTest::showsTheDesignTexts() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, tooltip);
    WindowDriver ui;
    QWidget* element = ui.element(name);
    // Every element shows its caption, or none: a panel or a field that shows
    // text of its own fails here.
    QString shown;
    if (auto* label = qobject_cast<QLabel*>(element)) {
        shown = label->text();
    } else if (auto* button = qobject_cast<QPushButton*>(element)) {
        shown = button->text();
    } else if (auto* field = qobject_cast<QLineEdit*>(element)) {
        shown = field->text();
    } else {
        QVERIFY2(caption.isEmpty(), "an element of a kind that shows no text, given a caption");
    }
    // For an element that is no label, button or field, shown is still a null QString, which
    // compares equal to the empty caption.
    QCOMPARE(shown, caption);
    QCOMPARE(element->toolTip(), tooltip);
}

void MainWindowLayoutTest::movesFocusInTheDesignOrder() {
    WindowDriver ui;
    // Without an active window QApplication::focusWidget() can be null, and the loop below
    // dereferences it.
    QVERIFY(QTest::qWaitForWindowActive(&ui.window));
    // Ten stops, then the first one again, which proves that Tab wraps round from Combo1 to
    // Command2.
    const QStringList order{"Command2", "txtMoney", "txtYear", "txtNitsu", "txtRate", "txtKaisi",
                            "txtOwari", "Command3", "Command1", "Combo1", "Command2"};
    for (const QString& name : order) {
        // Focus is compared before Tab is pressed, so the first pass checks where focus is on
        // opening, and each later pass checks where the previous Tab led.
        QCOMPARE(QApplication::focusWidget()->objectName(), name);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

void MainWindowLayoutTest::namesEveryFieldAndBoxForScreenReaders() {
    WindowDriver ui;
    ui.typeWorkedExample();
    ui.click("Command1");
    // Every control and box has a name, the one its caption gives it; a value
    // box is labelled by its caption and holds its value as its text.
    // Where a screen reader takes a text element's text from its name (UI
    // Automation), a box's name carries its value and unit after the caption.
    const struct {
        // A null unit marks an entry control, whose name never carries its value. An empty unit
        // marks a box that has a value but no unit to say after it, as tani1 and tani2.
        const char* element;
        const char* name;
        QString value;
        const char* unit = nullptr;  // a box's, said after its value where names carry it
    } rows[] = {
        {"txtMoney", "当初元金", "1,000,000"}, {"txtYear", "年数", "1"},      {"txtNitsu", "日数", ""},
        {"txtRate", "年利率", "5"},            {"txtKaisi", "開始時", "120"}, {"txtOwari", "終了時", "110"},
        {"Combo1", "通貨名", "米・ドル"},
        {"kaisi", "開始時", kWorkedShown[0], "ドル"},  {"owari", "終了時", kWorkedShown[1], "ドル"},
        {"ennitenkan", "円に転換", kWorkedShown[2], "円"}, {"saeki", "運用差益", kWorkedShown[3], "円"},
        {"rimawari", "実質利回り", kWorkedShown[4], "％"}, {"tani1", "開始時の単位", kWorkedShown[5], ""},
        {"tani2", "終了時の単位", kWorkedShown[6], ""},
    };
    for (const auto& row : rows) {
        QAccessibleInterface* object = QAccessible::queryAccessibleInterface(ui.element(row.element));
        QString named = QString::fromUtf8(row.name);
        if (row.unit != nullptr && vantorel::ui::readersTakeTextFromNames()) {
            // For kaisi this gives the caption, a space, the value, a space and ドル. For tani1 it
            // stops after the value, with no trailing space.
            named += u' ' + row.value + (*row.unit != '\0' ? u' ' + QString::fromUtf8(row.unit) : QString());
        }
        QCOMPARE(object->text(QAccessible::Name), named);
        QCOMPARE(object->text(QAccessible::Value), row.value);
        QAccessibleTextInterface* text = object->textInterface();
        QVERIFY2(text != nullptr, row.element);
        QCOMPARE(text->text(0, text->characterCount()), row.value);
        // The unit boxes are held to name, value and text only; the label relation is not asked of
        // them.
        if (QString(row.element).startsWith(QLatin1String("tani"))) {
            continue;
        }
        const auto labels = object->relations(QAccessible::Label);
        QVERIFY2(!labels.isEmpty(), row.element);
        // The label is compared with the bare caption, not with named, because the value and unit
        // are added to the box's name and not to its caption's.
        QCOMPARE(labels.first().first->text(QAccessible::Name), QString::fromUtf8(row.name));
    }
    // The panels that group fields or results are named groups:
    // KeyboardAndReaderTest::panelsAreNamedGroups.
}

QTEST_MAIN(MainWindowLayoutTest)
#include "main_window_layout_test.moc"
