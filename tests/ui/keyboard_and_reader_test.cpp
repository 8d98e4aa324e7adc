// Without a mouse and without sight: the panels' group captions, focus coming
// back after the version window, the menu bar from the keyboard, a visible
// focus ring, and the link clicked through its accessible action.

#include <QtGui/QAccessible>
#include <QtTest/QtTest>
#include <QtWidgets/QMenuBar>

#include "contrast.h"
#include "ui/form2.h"
#include "window_driver.h"

using vantorel::ui::Form2;
using vantorel::ui::testing::WindowDriver;


class KeyboardAndReaderTest : public QObject {
    Q_OBJECT
private slots:
    void panelsAreNamedGroups();
    void focusComesBackAfterTheVersionWindow_data();
    void focusComesBackAfterTheVersionWindow();
    void menuBarFromTheKeyboard_data();
    void menuBarFromTheKeyboard();
    void focusRingShowsFromTheStart();
    void linkClicksThroughItsAction();
};

void KeyboardAndReaderTest::panelsAreNamedGroups() {
    WindowDriver ui;
    for (const auto& [panel, caption] : {std::pair{"Picture2", "期間"}, std::pair{"Picture6", "為替相場"}}) {
        QAccessibleInterface* group = QAccessible::queryAccessibleInterface(ui.element(panel));
        QCOMPARE(group->role(), QAccessible::Grouping);
        QCOMPARE(group->text(QAccessible::Name), QString::fromUtf8(caption));
    }
}

void KeyboardAndReaderTest::focusComesBackAfterTheVersionWindow_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("OK") << "click";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("close box") << "close";
}

void KeyboardAndReaderTest::focusComesBackAfterTheVersionWindow() {
    QFETCH(QString, how);
    WindowDriver ui;
    QVERIFY(QTest::qWaitForWindowActive(&ui.window));
    ui.element("txtRate")->setFocus();
    ui.window.findChild<QAction*>("Info")->trigger();
    QPointer<Form2> form = ui.window.versionWindow();
    if (how == "click") {
        QTest::mouseClick(form->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    } else if (how == "enter") {
        QTest::keyClick(form, Qt::Key_Return);
    } else {
        form->close();
    }
    QTRY_VERIFY(form.isNull());
    QApplication::setActiveWindow(&ui.window);
    QTRY_COMPARE(QApplication::focusWidget(), ui.element("txtRate"));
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
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QTRY_COMPARE(bar->activeAction(), info);
    QTest::keyClick(bar, Qt::Key_Escape);
    QTRY_VERIFY(bar->activeAction() == nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QTRY_COMPARE(bar->activeAction(), info);
    QTest::keyClick(bar, Qt::Key_Return);
    QTRY_VERIFY(ui.window.versionWindow() != nullptr);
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
    const double ratio = vantorel::ui::testing::contrast(ring, face);
    QVERIFY2(ratio >= 3.0, qPrintable(QString::number(ratio)));
}

void KeyboardAndReaderTest::linkClicksThroughItsAction() {
    WindowDriver ui;
    ui.window.findChild<QAction*>("Info")->trigger();
    Form2* form = ui.window.versionWindow();
    QAccessibleInterface* link = QAccessible::queryAccessibleInterface(form->findChild<QLabel*>("Label1"));
    QCOMPARE(link->role(), QAccessible::Link);
    QVERIFY(link->actionInterface() != nullptr);
    QVERIFY(link->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(ui.services.openedPages, QList<QUrl>{QUrl(QString::fromUtf8(vantorel::ui::kHomePage))});
    QCOMPARE(form->findChild<QLabel*>("Label1")->focusPolicy(), Qt::NoFocus);
}

QTEST_MAIN(KeyboardAndReaderTest)
#include "keyboard_and_reader_test.moc"
