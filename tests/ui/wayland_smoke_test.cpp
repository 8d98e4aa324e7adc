// The program under a Wayland compositor: it starts without a warning, takes
// keys, runs, opens and closes the version window, survives the maximize box,
// and ends cleanly. Run by wayland_smoke.sh against weston.

#include <QtTest/QtTest>

#include <csignal>
#include <cstdio>

#include <dlfcn.h>
#include <unistd.h>

#include "ui/windows/application.h"
#include "ui/desktop/desktop_services.h"
#include "ui/fields/entry_field.h"
#include "ui/windows/version_window.h"
#include "window_driver.h"

using vantorel::ui::EntryField;
using vantorel::ui::EntryRefusal;
using vantorel::ui::VersionWindow;
using vantorel::ui::testing::kWorkedShown;
using vantorel::ui::testing::WindowDriver;

class WaylandSmokeTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void runsAndOpensTheVersionWindow();
    void maximizeBoxLeavesBothWindowsWhole();
    void theDesktopsBeepIsLoadedAndRung();
    void aBeepWithoutASoundCardKeepsTheTerminalQuiet();
    void aClipboardOwnerThatNeverWritesIsRefusedWithItsReason();
};

namespace {

// What Qt's Wayland client says as it gives up on a pipe no one writes to;
// every other message still reaches Qt Test.
QtMessageHandler testsHandler = nullptr;
void passAllButThePipesTimeout(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!message.startsWith(QLatin1String("QWaylandDataOffer"))) {
        testsHandler(type, context, message);
    }
}

}  // namespace

// The session gives the client no EGL driver (wayland_smoke.sh): Qt draws
// through shared memory, and Qt 6.4 says so once, as the first window is made.
void WaylandSmokeTest::initTestCase() {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QTest::ignoreMessage(QtWarningMsg, "EGL not available");
#endif
    QWidget first;
    first.show();
    QVERIFY(QTest::qWaitForWindowExposed(&first));
}

// Any other warning fails the test: a protocol error, a refused request.
void WaylandSmokeTest::init() {
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
}

// Wayland has no bell in Qt 6.4 or 6.8: the program's own services load the
// desktop's sound theme at the first beep, and ring it, here for real.
void WaylandSmokeTest::theDesktopsBeepIsLoadedAndRung() {
    // A test machine has no sound card: libcanberra's ALSA backend would only
    // fail to open one (and keep the memory of trying). Its null driver takes
    // the program through the same calls.
    qputenv("CANBERRA_DRIVER", "null");
    const auto soundLibraryLoaded = [] {
        void* handle = dlopen("libcanberra.so.0", RTLD_LAZY | RTLD_NOLOAD);
        if (handle != nullptr) {
            dlclose(handle);  // only the reference taken here
        }
        return handle != nullptr;
    };
    QVERIFY(!soundLibraryLoaded());  // nothing of it costs the start
    vantorel::ui::SystemDesktopServices services;
    services.beep();
    QVERIFY(soundLibraryLoaded());
    services.beep();
}

// The title bar Qt draws under weston has a maximize box; pressing it asks
// for the maximized state as this does. A window held to a fixed size was cut
// off by the compositor with a protocol error at its next repaint; here each
// window takes the maximized size, repaints, and is still there when a new
// window is shown, which the compositor answers only after the repaint.
void WaylandSmokeTest::maximizeBoxLeavesBothWindowsWhole() {
    WindowDriver ui;
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window));
    ui.typeWorkedExample();
    ui.click("Command1");
    QWidget* client = ui.window.centralWidget();
    const QRect clientPlace = client->geometry();
    ui.window.windowHandle()->setWindowState(Qt::WindowMaximized);
    QTRY_VERIFY(ui.window.size() != ui.window.sizeHint());
    ui.type("txtNitsu", "1");
    ui.openVersionWindow();
    QPointer<VersionWindow> form = ui.window.versionWindow();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QCOMPARE(client->geometry(), clientPlace);

    QWidget* background = form->findChild<QWidget*>("Picture1");
    const QRect backgroundPlace = background->geometry();
    form->windowHandle()->setWindowState(Qt::WindowMaximized);
    QTRY_VERIFY(form->size() != form->sizeHint());
    form->update();
    QWidget probe;  // one more window for the compositor to answer
    probe.show();
    QVERIFY(QTest::qWaitForWindowExposed(&probe));
    QCOMPARE(background->geometry(), backgroundPlace);
    QTest::mouseClick(form->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QTRY_VERIFY(form.isNull());
    // The box again: back to the window's own size.
    ui.window.windowHandle()->setWindowState(Qt::WindowNoState);
    QTRY_COMPARE(ui.window.size(), ui.window.sizeHint());
    QCOMPARE(ui.results(), kWorkedShown);
}

void WaylandSmokeTest::runsAndOpensTheVersionWindow() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    WindowDriver ui;
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window));
    // No maximize button asked for, for a shell that draws the title bar.
    QVERIFY(!(ui.window.windowHandle()->flags() & Qt::WindowMaximizeButtonHint));

    ui.typeWorkedExample();
    ui.click("Command1");
    QCOMPARE(ui.results(), kWorkedShown);

    ui.openVersionWindow();
    QPointer<VersionWindow> form = ui.window.versionWindow();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QVERIFY(!(form->windowHandle()->flags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(!ui.element("Command2")->isEnabled());
    // Transient for the main window, so that the compositor may place it over it.
    QCOMPARE(form->windowHandle()->transientParent(), ui.window.windowHandle());
    // The minimize box of Qt's title bar: the window comes back as a new one.
    QSignalSpy shown(form->windowHandle(), &QWindow::visibleChanged);
    form->windowHandle()->setWindowState(Qt::WindowMinimized);
    QTRY_COMPARE(shown.size(), 2);  // hidden and shown again: a new window
    QVERIFY(!(form->windowHandle()->windowStates() & Qt::WindowMinimized));
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QCOMPARE(form->windowHandle()->transientParent(), ui.window.windowHandle());
    QVERIFY(!ui.element("Command2")->isEnabled());
    QTest::mouseClick(form->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QTRY_VERIFY(form.isNull());
    QVERIFY(ui.element("Command2")->isEnabled());
    ui.click("Command2");
    QCOMPARE(ui.shown("txtMoney"), QString());
}

// ALSA, libcanberra's last resort, with no sound device to open, whatever
// cards this machine has: the beep fails, and says nothing in the terminal
// the program was started from.
void WaylandSmokeTest::aBeepWithoutASoundCardKeepsTheTerminalQuiet() {
    QTemporaryFile noDevice;
    QVERIFY(noDevice.open());
    noDevice.write("pcm.!default { type plug slave.pcm \"nosuchdevice\" }\n");
    noDevice.flush();
    qputenv("CANBERRA_DRIVER", "alsa");
    qputenv("ALSA_CONFIG_PATH", noDevice.fileName().toLocal8Bit());
    // ALSA and libcanberra's driver for it keep a little memory of a device
    // they failed to open; held loaded to the end, they are named where
    // LeakSanitizer reports it (tests/lsan.supp), not lost as unknown code.
    const auto loadForGood = [](const QByteArray& name) {
        return dlopen(name.constData(), RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE);
    };
    void* canberra = loadForGood("libcanberra.so.0");
    Dl_info where{};
    QVERIFY(canberra != nullptr && dladdr(dlsym(canberra, "ca_context_create"), &where) != 0);
    QVERIFY(loadForGood("libasound.so.2") != nullptr);
    QVERIFY(loadForGood(QFileInfo(QString::fromLocal8Bit(where.dli_fname)).absolutePath().toLocal8Bit() +
                        "/libcanberra-0.30/libcanberra-alsa.so") != nullptr);
    QTemporaryFile terminal;
    QVERIFY(terminal.open());
    std::fflush(stderr);
    const int kept = dup(STDERR_FILENO);
    dup2(terminal.handle(), STDERR_FILENO);
    {
        vantorel::ui::SystemDesktopServices services;
        services.beep();
        services.beep();
    }
    std::fflush(stderr);
    dup2(kept, STDERR_FILENO);
    close(kept);
    QVERIFY(terminal.seek(0));  // the writes through the terminal's descriptor moved the shared offset
    QCOMPARE(terminal.readAll(), QByteArray());
}

// Another program that takes the clipboard, then stops before it is asked
// for the text: the pipe it would write to stays open and empty.
void WaylandSmokeTest::aClipboardOwnerThatNeverWritesIsRefusedWithItsReason() {
    WindowDriver ui;
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window));
    QProcess owner;
    owner.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--own-clipboard"), QStringLiteral("42")});
    QVERIFY(owner.waitForReadyRead(10000));
    QTRY_VERIFY(QGuiApplication::clipboard()->mimeData() != nullptr &&
                QGuiApplication::clipboard()->mimeData()->hasText());
    ::kill(pid_t(owner.processId()), SIGSTOP);
    testsHandler = qInstallMessageHandler(passAllButThePipesTimeout);

    auto* rate = ui.element<EntryField>("txtRate");
    QSignalSpy refused(rate, &EntryField::refused);
    // The menu knows from what is on offer, without reading it.
    QAction* paste = WindowDriver::freshContextMenuAction(rate, "edit-paste");
    QVERIFY(paste->isEnabled());
    QElapsedTimer held;
    held.start();
    paste->trigger();
    qInfo("a paste from an owner that never writes held the window for %lld ms", held.elapsed());
    QTRY_COMPARE(ui.services.beeps, 1);
    QCOMPARE(refused.size(), 1);
    QCOMPARE(refused.at(0).at(0).value<EntryRefusal>(), EntryRefusal::PasteNotReceived);
    QCOMPARE(rate->text(), QString());

    qInstallMessageHandler(testsHandler);
    ::kill(pid_t(owner.processId()), SIGCONT);
    owner.kill();
    owner.waitForFinished();
}

namespace {

QStringList startWarnings;

void recordStartWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg) {
        startWarnings << message;
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    // The other program of the clipboard test: holds `argv[2]` until killed.
    if (argc == 3 && std::string_view(argv[1]) == "--own-clipboard") {
        QGuiApplication owner(argc, argv);
        QGuiApplication::clipboard()->setText(QString::fromLocal8Bit(argv[2]));
        std::puts("ready");
        std::fflush(stdout);
        return QGuiApplication::exec();
    }
    // Qt Test sees only what is said inside the test functions; the start is
    // checked here.
    const QtMessageHandler qtHandler = qInstallMessageHandler(recordStartWarning);
    QApplication app(argc, argv);
    vantorel::ui::setUpApplication();  // as the program sets itself up
    qInstallMessageHandler(qtHandler);
    if (!startWarnings.isEmpty()) {
        qCritical("warnings at start:\n%s", qPrintable(startWarnings.join(QChar(u'\n'))));
        return 1;
    }
    WaylandSmokeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "wayland_smoke_test.moc"
