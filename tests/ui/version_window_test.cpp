// The version window: opening from the menu, giving the main window back,
// the link's colours and clicks.

#include <QtGui/QMouseEvent>
#include <QtTest/QtTest>
#include <QtWidgets/QMenuBar>

#include "window_driver.h"
#include "ui/windows/version_window.h"

using vantorel::ui::sendLoneAlt;
using vantorel::ui::VersionWindow;
using vantorel::ui::testing::ManualClock;
using vantorel::ui::testing::WindowDriver;

class VersionWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensAboveOthersWithTheMainWindowDisabled();
    void givesTheMainWindowBack_data();
    void givesTheMainWindowBack();
    void theLinkWorksFromTheKeyboard();
    void linkTurnsRedUnderThePointerAndBlueOnTheFrame();
    void everyLinkClickOpensTheHomePage();
    void theLinkLeadsToThePageInstalledWithTheProgram();
    void theLinkKeepsThePagesNameWhereverTheProgramLives_data();
    void theLinkKeepsThePagesNameWhereverTheProgramLives();
    void aFailedOpeningIsSeenAndHeard();
    void minimizedItComesStraightBack();

private:
    static VersionWindow* open(WindowDriver& ui) {
        // As a person does, once the main window is up; a window manager may
        // otherwise take the version window before the window it belongs to.
        if (!QTest::qWaitForWindowExposed(&ui.window)) {
            qFatal("the main window was never shown");
        }
        ui.openVersionWindow();
        return ui.window.versionWindow();
    }
    static void moveOver(QWidget* target) {
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
    }
    static QColor linkColour(VersionWindow* form) {
        return form->findChild<QLabel*>("Label1")->palette().color(QPalette::WindowText);
    }
};

void VersionWindowTest::opensAboveOthersWithTheMainWindowDisabled() {
    WindowDriver ui;
    VersionWindow* form = open(ui);
    QVERIFY(form != nullptr && form->isVisible());
    QVERIFY(form->isEnabled());
    QCOMPARE(form->windowModality(), Qt::WindowModal);
    // Every control of the main window looks disabled, the design's coloured ones too.
    for (const char* control : {"Command1", "Command2", "Command3", "Combo1", "txtMoney", "txtOwari"}) {
        QVERIFY2(!ui.element(control)->isEnabled(), control);
    }
    QVERIFY(!ui.window.findChild<QAction*>("Info")->isEnabled());
    for (const char* coloured : {"Command1", "Combo1"}) {
        const QPalette palette = ui.element(coloured)->palette();
        QVERIFY2(palette.color(QPalette::Disabled, QPalette::ButtonText) !=
                     palette.color(QPalette::Active, QPalette::ButtonText),
                 coloured);
    }
    QCOMPARE(ui.services.keptAbove, QList<QWidget*>{form});
    QVERIFY(form->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!(form->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(form->windowTitle(), QStringLiteral("バージョン情報"));
    QCOMPARE(form->size(), QSize(401, 120));  // 6015 x 1800 twips
    QCOMPARE(form->findChild<QLabel*>("Label3")->text(), QStringLiteral("Ver 1.02"));
    QCOMPARE(form->findChild<QLabel*>("Label1")->cursor().hotSpot(), QPoint(13, 9));
}

void VersionWindowTest::givesTheMainWindowBack_data() {
    QTest::addColumn<bool>("byKeyboard");  // through the menu bar, which takes the focus meanwhile
    QTest::addColumn<QString>("how");
    QTest::newRow("OK clicked") << false << "click";
    QTest::newRow("Enter presses OK") << false << "enter";
    QTest::newRow("close box") << false << "close";
    QTest::newRow("Escape closes as OK does") << false << "escape";
    QTest::newRow("accepted") << false << "accept";
    QTest::newRow("rejected") << false << "reject";
    QTest::newRow("deleted") << false << "delete";
    QTest::newRow("Alt, Return, Enter") << true << "enter";
    QTest::newRow("Alt, Return, Escape") << true << "escape";
}

// However it closes, the main window takes input again, and the focus is
// back where it was.
void VersionWindowTest::givesTheMainWindowBack() {
    QFETCH(bool, byKeyboard);
    QFETCH(QString, how);
    WindowDriver ui;
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window));
    QVERIFY(WindowDriver::activate(ui.window));
    ui.type("txtRate", "12");  // the caret at the end, nothing selected
    if (byKeyboard) {
        sendLoneAlt(*ui.element("txtRate"));
        QTRY_VERIFY(ui.window.findChild<QMenuBar*>()->hasFocus());
        QTest::keyClick(ui.window.findChild<QMenuBar*>(), Qt::Key_Return);
        QTRY_VERIFY(ui.window.versionWindow() != nullptr);
    } else {
        ui.openVersionWindow();
    }
    QPointer<VersionWindow> form = ui.window.versionWindow();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    auto* ok = form->findChild<QPushButton*>("Command1");
    QVERIFY(ok->isDefault());
    if (how == "click") {
        QTest::mouseClick(ok, Qt::LeftButton);
    } else if (how == "enter") {
        QTest::keyClick(form, Qt::Key_Return);
    } else if (how == "escape") {
        QTest::keyClick(form, Qt::Key_Escape);
    } else if (how == "accept") {
        form->accept();
    } else if (how == "reject") {
        form->reject();
    } else if (how == "delete") {
        delete form.data();
    } else {
        form->close();
    }
    QTRY_VERIFY(form.isNull());
    QVERIFY(ui.element("Command2")->isEnabled());
    QVERIFY(ui.window.findChild<QAction*>("Info")->isEnabled());
    QVERIFY(WindowDriver::activate(ui.window));
    QTRY_COMPARE(QApplication::focusWidget(), ui.element("txtRate"));
    // Back where it was: a digit goes in at the caret.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);
    QCOMPARE(ui.shown("txtRate"), QStringLiteral("125"));
    ui.click("Command2");  // the main window takes clicks again
    QCOMPARE(ui.shown("txtRate"), QString());
}

void VersionWindowTest::theLinkWorksFromTheKeyboard() {
    WindowDriver ui;
    QPointer<VersionWindow> form = open(ui);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // A window manager gives new windows the focus only after the user's own input.
    QVERIFY(WindowDriver::activate(*form));
    auto* link = form->findChild<QLabel*>("Label1");
    auto* ok = form->findChild<QPushButton*>("Command1");
    QTRY_COMPARE(QApplication::focusWidget(), ok);
    QTest::keyClick(ok, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), link);
    // Enter and Space open the page while the link has the focus; OK is not pressed.
    QTest::keyClick(link, Qt::Key_Return);
    QTest::keyClick(link, Qt::Key_Space);
    QTest::keyClick(link, Qt::Key_Enter, Qt::KeypadModifier);
    const QUrl home = vantorel::ui::homePageAddress();
    QCOMPARE(ui.services.openedPages, (QList<QUrl>{home, home, home}));
    QVERIFY(!form.isNull() && form->isVisible());
    QTest::keyClick(link, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ok);
    QTest::keyClick(ok, Qt::Key_Return);  // elsewhere Enter presses OK
    QTRY_VERIFY(form.isNull());
    QCOMPARE(ui.services.openedPages.size(), 3);
}

void VersionWindowTest::linkTurnsRedUnderThePointerAndBlueOnTheFrame() {
    WindowDriver ui;
    VersionWindow* form = open(ui);
    const QColor blue(0x00, 0x00, 0xFF), red(0xFF, 0x00, 0x00);
    QCOMPARE(linkColour(form), blue);
    moveOver(form->findChild<QLabel*>("Label1"));
    QCOMPARE(linkColour(form), red);
    moveOver(form->findChild<QWidget*>("Label3"));  // elsewhere in the window: no change
    QCOMPARE(linkColour(form), red);
    moveOver(form->findChild<QWidget*>("Frame1"));
    QCOMPARE(linkColour(form), blue);
}

void VersionWindowTest::everyLinkClickOpensTheHomePage() {
    WindowDriver ui;
    VersionWindow* form = open(ui);
    auto* link = form->findChild<QLabel*>("Label1");
    QTest::mouseClick(link, Qt::LeftButton);
    QTest::mouseClick(link, Qt::LeftButton);
    const QUrl home = vantorel::ui::homePageAddress();
    QCOMPARE(ui.services.openedPages, (QList<QUrl>{home, home}));
    QVERIFY(form->isVisible());
    QCOMPARE(ui.services.beeps, 0);
}

// Built without a home page of its own, the program links to its
// documentation, in share/vantorel beside its bin folder; the link shows it
// whole, or shortened in the middle, never cut.
void VersionWindowTest::theLinkLeadsToThePageInstalledWithTheProgram() {
    const QUrl address = vantorel::ui::homePageAddress();
    QVERIFY(address.isLocalFile());
    const QString expected = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/vantorel/vantorel.html");
    QCOMPARE(address.toLocalFile(), expected);
    QCOMPARE(vantorel::ui::shownAddress(address), QDir::toNativeSeparators(expected));
    QCOMPARE(vantorel::ui::shownAddress(QUrl("https://example.org/vantorel/")), QStringLiteral("https://example.org/vantorel/"));

    WindowDriver ui;
    VersionWindow* form = open(ui);
    auto* link = form->findChild<QLabel*>("Label1");
    QCOMPARE(link->toolTip(), QDir::toNativeSeparators(expected));
    QCOMPARE(link->accessibleName(), QDir::toNativeSeparators(expected));
    QCOMPARE(link->text(), vantorel::ui::elidedAddress(link->toolTip(), QFontMetrics(link->font()),
                                                       link->contentsRect().width()));
}

void VersionWindowTest::theLinkKeepsThePagesNameWhereverTheProgramLives_data() {
    QTest::addColumn<QString>("folder");
    QTest::newRow("short") << "/opt";
    QTest::newRow("thirteen characters") << "/work/abcdefg";
    QTest::newRow("Japanese folders") << "/home/山田/ダウンロード/外貨預金の計算/ビルド";
    QTest::newRow("long") << "/home/someone/projects/calculators/vantorel-clone-with-a-long-name/build/release";
    QTest::newRow("very long, no spaces") << "/" + QString(300, u'x');
}

// Elided in its folders, never in the page's name, whatever the path.
void VersionWindowTest::theLinkKeepsThePagesNameWhereverTheProgramLives() {
    QFETCH(QString, folder);
    const QString address = QDir::toNativeSeparators(folder + "/share/vantorel/vantorel.html");
    QFont font = QApplication::font();
    font.setPointSizeF(9.75);
    font.setUnderline(true);
    const QFontMetrics metrics(font);
    const int width = 193;  // the link's box
    const QString shown = vantorel::ui::elidedAddress(address, metrics, width);
    QVERIFY2(metrics.horizontalAdvance(shown) <= width, qPrintable(shown));
    QVERIFY2(shown.endsWith(QDir::toNativeSeparators("/vantorel.html")), qPrintable(shown));
    QVERIFY2(shown == address || shown.contains(QChar(0x2026)), qPrintable(shown));
}

// The beep and a ring round the link for a quarter of a second, on the
// window's clock: at most three a second, as in the main window.
void VersionWindowTest::aFailedOpeningIsSeenAndHeard() {
    ManualClock clock;
    WindowDriver ui(&clock);
    ui.services.browserAvailable = false;
    VersionWindow* form = open(ui);
    auto* link = form->findChild<QLabel*>("Label1");
    const auto rings = [link] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return link->findChildren<QWidget*>("refusalFlash").size();
    };
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(ui.services.beeps, 1);
    QCOMPARE(rings(), 1);
    clock.advance(250);
    QCOMPARE(rings(), 0);
    QTest::mouseClick(link, Qt::LeftButton);  // a third of a second after the first
    QCOMPARE(ui.services.beeps, 2);
    QCOMPARE(rings(), 0);
    clock.advance(84);
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(rings(), 1);
    QVERIFY(form->isVisible());
}

// Never out of sight alone while the main window waits for it.
void VersionWindowTest::minimizedItComesStraightBack() {
    WindowDriver ui;
    QPointer<VersionWindow> form = open(ui);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QSignalSpy states(form->windowHandle(), &QWindow::windowStateChanged);
    form->windowHandle()->setWindowState(Qt::WindowMinimized);  // as a title bar's minimize box asks
    // It comes back by itself: the minimized state is followed by another,
    // with a window manager or without one, on X11 (where it asks to be shown
    // normally) as elsewhere (where it is shown again as a new window).
    QTRY_VERIFY(states.size() >= 2);
    QCOMPARE(states.first().first().value<Qt::WindowState>(), Qt::WindowMinimized);
    QTRY_VERIFY(!(form->windowHandle()->windowStates() & Qt::WindowMinimized));
    QTRY_VERIFY(form->windowHandle()->isExposed());
    QVERIFY(form->isVisible());
    QVERIFY(!ui.element("Command2")->isEnabled());
    QTest::mouseClick(form->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QTRY_VERIFY(form.isNull());
    QVERIFY(ui.element("Command2")->isEnabled());
}

QTEST_MAIN(VersionWindowTest)
#include "version_window_test.moc"
