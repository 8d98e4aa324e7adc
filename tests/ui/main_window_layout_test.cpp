// The main window as it opens: elements, places, texts, focus order.

#include <QtGui/QAccessible>
#include <QtTest/QtTest>

#include "window_driver.h"

using vantorel::ui::testing::WindowDriver;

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
    QCOMPARE(ui.element<QComboBox>("Combo1")->currentIndex(), 0);
    QCOMPARE(ui.element<QComboBox>("Combo1")->currentText(), QStringLiteral("米・ドル"));
    QCOMPARE(ui.window.windowTitle(), QStringLiteral("Vantorel"));
    QCOMPARE(ui.window.findChild<QAction*>("Info")->text(), QStringLiteral("バージョン情報"));
    QVERIFY(ui.window.findChild<QAction*>("Info")->menu() == nullptr);
}

void MainWindowLayoutTest::offersTheNineteenCurrenciesAndNoTypedText() {
    WindowDriver ui;
    auto* list = ui.element<QComboBox>("Combo1");
    QCOMPARE(list->count(), 19);
    QCOMPARE(list->itemText(2), QStringLiteral("ＥＵ・ユーロ"));
    QCOMPARE(list->itemText(18), QStringLiteral("その他"));
    QVERIFY(!list->isEditable());
    list->setFocus();
    QTest::keyClicks(list, "abc 123");
    QCOMPARE(list->currentText(), QStringLiteral("米・ドル"));
}

void MainWindowLayoutTest::hasAFixedClientAreaAndNoMaximizeBox() {
    WindowDriver ui;
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window));
    QCOMPARE(ui.window.centralWidget()->size(), QSize(715, 522));  // 10725 x 7830 twips
    QCOMPARE(ui.window.minimumSize(), ui.window.maximumSize());
    const Qt::WindowFlags flags = ui.window.windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
}

void MainWindowLayoutTest::placesElementsAtTheirTwips_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");  // within the container's inside
    QTest::newRow("navy panel in the client area") << "Picture1" << QRect(8, 0, 701, 517);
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
    QCOMPARE(ui.element(name)->geometry(), pixels);
}

void MainWindowLayoutTest::showsTheDesignTexts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tooltip");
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
    if (auto* label = qobject_cast<QLabel*>(element)) {
        QCOMPARE(label->text(), caption);
    } else if (auto* button = qobject_cast<QPushButton*>(element)) {
        QCOMPARE(button->text(), caption);
    }
    QCOMPARE(element->toolTip(), tooltip);
}

void MainWindowLayoutTest::movesFocusInTheDesignOrder() {
    WindowDriver ui;
    QVERIFY(QTest::qWaitForWindowActive(&ui.window));
    const QStringList order{"Command2", "txtMoney", "txtYear", "txtNitsu", "txtRate", "txtKaisi",
                            "txtOwari", "Command3", "Command1", "Combo1", "Command2"};
    for (const QString& name : order) {
        QCOMPARE(QApplication::focusWidget()->objectName(), name);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

void MainWindowLayoutTest::namesEveryFieldAndBoxForScreenReaders() {
    WindowDriver ui;
    const auto name = [&](const char* element) {
        return QAccessible::queryAccessibleInterface(ui.element(element))->text(QAccessible::Name);
    };
    // A field is named by the caption beside it, through the label relation,
    // and has no name of its own that flat review would read a second time.
    const auto caption = [&](const char* element) {
        const auto labels = QAccessible::queryAccessibleInterface(ui.element(element))->relations(QAccessible::Label);
        return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
    };
    for (const auto& [field, shown] : {std::pair{"txtMoney", "当初元金"}, std::pair{"txtYear", "年数"},
                                       std::pair{"txtNitsu", "日数"}, std::pair{"txtRate", "年利率"},
                                       std::pair{"txtKaisi", "開始時"}, std::pair{"txtOwari", "終了時"}}) {
        QCOMPARE(caption(field), QString::fromUtf8(shown));
        QCOMPARE(name(field), QString());
    }
    // On Linux a list is named by what it shows and labelled by its caption.
    const auto labels = QAccessible::queryAccessibleInterface(ui.element("Combo1"))->relations(QAccessible::Label);
    QVERIFY(!labels.isEmpty());
    QCOMPARE(labels.first().first->text(QAccessible::Name), QStringLiteral("通貨名"));
    QCOMPARE(ui.element<QLabel>("Label1")->buddy(), ui.element("txtMoney"));
    // The boxes: what they show as the name, their caption as the description.
    ui.typeWorkedExample();
    ui.click("Command1");
    QAccessibleInterface* kaisi = QAccessible::queryAccessibleInterface(ui.element("kaisi"));
    QCOMPARE(kaisi->text(QAccessible::Name), QStringLiteral("8,333"));
    QCOMPARE(kaisi->text(QAccessible::Description), QStringLiteral("外貨に転換 開始時"));
    QAccessibleInterface* tani2 = QAccessible::queryAccessibleInterface(ui.element("tani2"));
    QCOMPARE(tani2->text(QAccessible::Name), QStringLiteral("ドル"));
    QVERIFY(tani2->text(QAccessible::Description).contains(QStringLiteral("終了時")));
}

QTEST_MAIN(MainWindowLayoutTest)
#include "main_window_layout_test.moc"
