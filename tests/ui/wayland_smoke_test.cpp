// The program under a Wayland compositor: it starts without a warning, takes
// keys, runs, opens and closes the version window, and ends cleanly. Run by
// wayland_smoke.sh against a headless weston.

#include <QtTest/QtTest>

#include "ui/application.h"
#include "ui/version_window.h"
#include "window_driver.h"

using vantorel::ui::VersionWindow;
using vantorel::ui::testing::WindowDriver;

namespace {

QStringList warnings;

void recordWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg) {
        warnings << message;
    }
}

}  // namespace

class WaylandSmokeTest : public QObject {
    Q_OBJECT
private slots:
    void runsAndOpensTheVersionWindow();
};

void WaylandSmokeTest::runsAndOpensTheVersionWindow() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    {
        WindowDriver ui;
        QVERIFY(QTest::qWaitForWindowExposed(&ui.window));
        // Fixed size and no maximize button, for Qt's own decorations as for any shell.
        QCOMPARE(ui.window.minimumSize(), ui.window.maximumSize());
        QVERIFY(!(ui.window.windowHandle()->flags() & Qt::WindowMaximizeButtonHint));

        ui.typeWorkedExample();
        ui.click("Command1");
        QCOMPARE(ui.results(), (QStringList{"8,333", "8,750", "962,500", "-37,500", "-3.75", "ドル", "ドル"}));

        ui.window.findChild<QAction*>("Info")->trigger();
        QPointer<VersionWindow> form = ui.window.versionWindow();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QVERIFY(!(form->windowHandle()->flags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(!ui.element("Command2")->isEnabled());
        QTest::mouseClick(form->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        QTRY_VERIFY(form.isNull());
        QVERIFY(ui.element("Command2")->isEnabled());
        ui.click("Command2");
        QCOMPARE(ui.shown("txtMoney"), QString());
    }
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QChar(u'\n'))));
}

int main(int argc, char* argv[]) {
    qInstallMessageHandler(recordWarnings);
    QApplication app(argc, argv);
    vantorel::ui::setUpApplication();  // as the program sets itself up
    WaylandSmokeTest test;
    qInstallMessageHandler(nullptr);  // Qt Test reports through the default handler
    qInstallMessageHandler(recordWarnings);
    return QTest::qExec(&test, argc, argv);
}

#include "wayland_smoke_test.moc"
