// The X11 primary selection, which only a real X server has: a middle click
// pastes it into an entry field under the field's rules.

#include <QtGui/QClipboard>
#include <QtTest/QtTest>

#include <cstdlib>

#include <xcb/xcb.h>

#include "window_driver.h"

using vantorel::ui::testing::WindowDriver;

namespace {

// Another program on the same X server, for the primary selection.
class OtherProgram {
public:
    OtherProgram() : connection_(xcb_connect(nullptr, nullptr)) {}
    ~OtherProgram() {
        if (xclip_.state() != QProcess::NotRunning) {
            xclip_.kill();
            xclip_.waitForFinished();
        }
        xcb_disconnect(connection_);
    }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    // Takes the primary selection (or the clipboard) and never answers a
    // request for it, as a program that hangs does.
    void takeSelectionAndHang(QClipboard::Mode mode = QClipboard::Selection) {
        xcb_atom_t selection = XCB_ATOM_PRIMARY;
        if (mode == QClipboard::Clipboard) {
            xcb_intern_atom_reply_t* atom =
                xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, 9, "CLIPBOARD"), nullptr);
            selection = atom->atom;
            std::free(atom);
        }
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        const xcb_window_t window = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, 0, nullptr);
        xcb_set_selection_owner(connection_, window, selection, XCB_CURRENT_TIME);
        xcb_flush(connection_);
    }
    // Offers `text` as the primary selection through xclip, which answers as
    // a terminal or a browser does (a large text in pieces); true once it
    // owns the selection.
    bool offer(const QByteArray& text) {
        const xcb_window_t before = owner();
        xclip_.start(QStringLiteral("xclip"), {"-i", "-selection", "primary", "-quiet"});
        if (!xclip_.waitForStarted()) {
            return false;
        }
        xclip_.write(text);
        xclip_.closeWriteChannel();
        return QTest::qWaitFor([&] { return owner() != before && owner() != XCB_NONE; }, 10000);
    }

private:
    xcb_window_t owner() {
        xcb_get_selection_owner_reply_t* reply =
            xcb_get_selection_owner_reply(connection_, xcb_get_selection_owner(connection_, XCB_ATOM_PRIMARY), nullptr);
        const xcb_window_t found = reply != nullptr ? reply->owner : xcb_window_t(XCB_NONE);
        std::free(reply);
        return found;
    }

    xcb_connection_t* connection_;
    QProcess xclip_;
};

}  // namespace

class X11SelectionTest : public QObject {
    Q_OBJECT
private slots:
    void middleClickPastesAtThePointer_data();
    void middleClickPastesAtThePointer();
    void aSelectedResultIsThePrimarySelection();
    void anotherProgramsSelectionNeverHoldsUpTheWindow_data();
    void anotherProgramsSelectionNeverHoldsUpTheWindow();
    void theMenuNeverWaitsOnTheClipboardsOwner();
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
    // A left click is only a click: it pastes nothing.
    QTest::mouseClick(f, Qt::LeftButton, {}, atTheEnd);
    QCOMPARE(ui.shown(field), shown);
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

void X11SelectionTest::anotherProgramsSelectionNeverHoldsUpTheWindow_data() {
    QTest::addColumn<QByteArray>("offered");  // empty: the owner never answers
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("beeps");
    QTest::newRow("a number") << QByteArray("\\2,500,000\n") << "2,500,000" << 0;
    QTest::newRow("a megabyte of digits, refused unread") << QByteArray(1 << 20, '7') << "" << 1;
    QTest::newRow("an owner that never answers") << QByteArray() << "" << 1;
}

// The click returns before the owner answers, and the paste is answered
// (within two seconds on the program's clock): it goes in, or it is refused
// with the beep and the flash.
void X11SelectionTest::anotherProgramsSelectionNeverHoldsUpTheWindow() {
    QFETCH(QByteArray, offered);
    QFETCH(QString, shown);
    QFETCH(int, beeps);
    WindowDriver ui;
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window));
    OtherProgram other;
    if (offered.isEmpty()) {
        other.takeSelectionAndHang();
    } else {
        QVERIFY(other.offer(offered));
    }
    QLineEdit* principal = ui.field("txtMoney");
    QTest::mouseClick(principal, Qt::MiddleButton, {}, principal->rect().center());
    if (offered.isEmpty()) {
        QCOMPARE(ui.services.beeps, 0);  // still waiting, and the window with it
    }
    // Two seconds on the window's clock; more on a busy machine's.
    QTRY_COMPARE_WITH_TIMEOUT(ui.services.beeps, beeps, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(ui.shown("txtMoney"), shown, 10000);
    QCOMPARE(principal->findChild<QWidget*>(QStringLiteral("refusalFlash")) != nullptr, beeps > 0);
}

// The context menu offers Paste while another program holds the clipboard,
// without asking that program for the text as it opens; the paste then waits
// on it as any paste does.
void X11SelectionTest::theMenuNeverWaitsOnTheClipboardsOwner() {
    WindowDriver ui;
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window));
    OtherProgram other;
    other.takeSelectionAndHang(QClipboard::Clipboard);
    QLineEdit* rate = ui.field("txtRate");
    QAction* paste = WindowDriver::freshContextMenuAction(rate, "edit-paste");
    QVERIFY(paste->isEnabled());
    paste->trigger();
    QCOMPARE(ui.services.beeps, 0);  // still waiting, and the window with it
    QTRY_COMPARE_WITH_TIMEOUT(ui.services.beeps, 1, 10000);
    QCOMPARE(ui.shown("txtRate"), QString());
}

QTEST_MAIN(X11SelectionTest)
#include "x11_selection_test.moc"
