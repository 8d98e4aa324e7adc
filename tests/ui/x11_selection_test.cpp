// The X11 primary selection, which only a real X server has: a middle click
// pastes it into an entry field under the field's rules.

#include <QtGui/QClipboard>
#include <QtTest/QtTest>

#include "window_driver.h"

using vantorel::ui::testing::WindowDriver;

class X11SelectionTest : public QObject {
    Q_OBJECT
private slots:
    void middleClickPastesAtThePointer_data();
    void middleClickPastesAtThePointer();
    void aSelectedResultIsThePrimarySelection();
};

void X11SelectionTest::middleClickPastesAtThePointer_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<bool>("atTheLeft");  // clicked left of the text, the caret being at its end
    QTest::newRow("regrouped at the end") << "txtMoney" << "12" << "345" << "12,345" << 0 << false;
    QTest::newRow("a rate") << "txtRate" << "" << "2.5" << "2.5" << 0 << false;
    QTest::newRow("too long: refused whole") << "txtNitsu" << "12" << "345" << "12" << 1 << false;
    QTest::newRow("where the pointer is, not the caret") << "txtRate" << "25" << "1" << "125" << 0 << true;
}

void X11SelectionTest::middleClickPastesAtThePointer() {
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(QString, selection);
    QFETCH(QString, shown);
    QFETCH(int, beeps);
    QFETCH(bool, atTheLeft);
    QVERIFY(QGuiApplication::clipboard()->supportsSelection());
    WindowDriver ui;
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window));
    ui.type(field, before);
    QGuiApplication::clipboard()->setText(selection, QClipboard::Selection);
    QTRY_COMPARE(QGuiApplication::clipboard()->text(QClipboard::Selection), selection);
    QLineEdit* f = ui.field(field);
    const QPoint atTheEnd(f->width() - 3, f->height() / 2);
    QTRY_COMPARE(f->cursorPositionAt(atTheEnd), f->text().size());  // the text drawn where the mouse finds it
    const QPoint leftOfTheText(2, f->height() / 2);
    QCOMPARE(f->cursorPosition(), f->text().size());
    QTest::mouseClick(f, Qt::MiddleButton, {}, atTheLeft ? leftOfTheText : atTheEnd);
    QCOMPARE(ui.shown(field), shown);
    QCOMPARE(ui.services.beeps, beeps);
}

void X11SelectionTest::aSelectedResultIsThePrimarySelection() {
    WindowDriver ui;
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window));
    ui.typeWorkedExample();
    ui.click("Command1");
    QWidget* box = ui.element("saeki");
    QTest::mouseDClick(box, Qt::LeftButton, {}, box->rect().center());
    QTRY_COMPARE(QGuiApplication::clipboard()->text(QClipboard::Selection), QStringLiteral("-37,500"));
}

QTEST_MAIN(X11SelectionTest)
#include "x11_selection_test.moc"
