// The X11 primary selection, which only a real X server has: a middle click
// pastes it into an entry field under the field's rules.

#include <QtGui/QClipboard>
#include <QtTest/QtTest>

#include <cstdlib>

#include <xcb/xcb.h>

#include "selection_owner.h"
#include "ui/desktop/clipboard_at_exit.h"
#include "ui/fields/entry_field.h"
#include "window_driver.h"

using vantorel::ui::EntryField;
using vantorel::ui::EntryRefusal;
using vantorel::ui::testing::hearTheSelectionTaken;
using vantorel::ui::testing::SelectionOwner;
using vantorel::ui::testing::WindowDriver;

Q_DECLARE_METATYPE(SelectionOwner::Answer)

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
        std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
        hearTheSelectionTaken(mode);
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
        if (!QTest::qWaitFor([&] { return owner() != before && owner() != XCB_NONE; }, 10000)) {
            return false;
        }
        hearTheSelectionTaken(QClipboard::Selection);
        return true;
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

// A clipboard manager: asked to keep the clipboard (SAVE_TARGETS), it reads
// the text from its owner and then says it has it; or it never answers.
class ClipboardManager {
public:
    explicit ClipboardManager(bool answers) : answers_(answers), connection_(xcb_connect(nullptr, nullptr)) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        window_ = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, 0, nullptr);
        xcb_set_selection_owner(connection_, window_, atom("CLIPBOARD_MANAGER"), XCB_CURRENT_TIME);
        std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
        events_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection_), QSocketNotifier::Read);
        QObject::connect(events_.get(), &QSocketNotifier::activated, events_.get(), [this] { readEvents(); });
    }
    ~ClipboardManager() {
        events_.reset();
        xcb_disconnect(connection_);
    }
    ClipboardManager(const ClipboardManager&) = delete;
    ClipboardManager& operator=(const ClipboardManager&) = delete;

    int asked() const { return asked_; }
    QByteArray kept() const { return kept_; }

private:
    xcb_atom_t atom(const char* name) {
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, uint16_t(qstrlen(name)), name), nullptr);
        const xcb_atom_t found = reply->atom;
        std::free(reply);
        return found;
    }
    void readEvents() {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            const auto type = event->response_type & ~0x80;
            if (type == XCB_SELECTION_REQUEST) {
                const auto* asked = reinterpret_cast<const xcb_selection_request_event_t*>(event);
                ++asked_;
                request_ = *asked;
                if (answers_) {
                    xcb_convert_selection(connection_, window_, atom("CLIPBOARD"), atom("UTF8_STRING"), atom("KEPT"),
                                          XCB_CURRENT_TIME);
                    xcb_flush(connection_);
                }
            } else if (type == XCB_SELECTION_NOTIFY) {
                xcb_get_property_reply_t* reply = xcb_get_property_reply(
                    connection_,
                    xcb_get_property(connection_, 1, window_, atom("KEPT"), XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 16),
                    nullptr);
                if (reply != nullptr) {
                    kept_ = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                                       xcb_get_property_value_length(reply));
                }
                std::free(reply);
                xcb_selection_notify_event_t notify{};
                notify.response_type = XCB_SELECTION_NOTIFY;
                notify.time = request_.time;
                notify.requestor = request_.requestor;
                notify.selection = request_.selection;
                notify.target = request_.target;
                notify.property = request_.property;
                xcb_send_event(connection_, 0, request_.requestor, XCB_EVENT_MASK_NO_EVENT,
                               reinterpret_cast<const char*>(&notify));
                xcb_flush(connection_);
            }
            std::free(event);
        }
    }

    bool answers_;
    xcb_connection_t* connection_;
    xcb_window_t window_ = 0;
    std::unique_ptr<QSocketNotifier> events_;
    xcb_selection_request_event_t request_{};
    int asked_ = 0;
    QByteArray kept_;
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
    void whatAnOwnerSendsGoesInOrIsRefusedWithItsReason_data();
    void whatAnOwnerSendsGoesInOrIsRefusedWithItsReason();
    void aLateAnswerIsNeverTakenForALaterPaste();
    void aNewPasteOrClearEndsTheOneUnderWayQuietly();
    void keysTypedDuringAPasteGoInAfterIt();
    void anAnswerTheMenuTookOffTheSocketIsStillRead();
    void aTransferLeftInPiecesNeverReachesALaterPaste();
    void whatIsDoneDuringAPasteFollowsIt();
    void aSecondShiftInsertReplacesTheFirst();
    void anOwnerThatEndsTheReaderBreaksNoLaterPaste();
    void whatWasCopiedIsHandedToAClipboardManagerAtTheEnd_data();
    void whatWasCopiedIsHandedToAClipboardManagerAtTheEnd();
};

namespace {

// What the field refused, in order, as numbers; none: empty.
QList<int> refusalsOf(const QSignalSpy& spy) {
    QList<int> refusals;
    for (const QList<QVariant>& signal : spy) {
        refusals << int(signal.at(0).value<EntryRefusal>());
    }
    return refusals;
}

// Until the X server has handled what `owner` sent, and the window has read
// whatever came of it.
void letTheAnswerLand() {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    xcb_disconnect(c);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

}  // namespace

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
    QTRY_COMPARE(QGuiApplication::clipboard()->text(QClipboard::Selection), vantorel::ui::testing::kWorkedGain);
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

void X11SelectionTest::whatAnOwnerSendsGoesInOrIsRefusedWithItsReason_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<SelectionOwner::Answer>("answer");
    QTest::addColumn<QStringList>("forms");
    QTest::addColumn<QByteArray>("writtenType");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QList<int>>("refusals");
    using enum SelectionOwner::Answer;
    const QStringList usual{"UTF8_STRING", "STRING"};
    const QList<int> none;
    const QList<int> notReceived{int(EntryRefusal::PasteNotReceived)};
    const QList<int> notText{int(EntryRefusal::PasteNotText)};
    QTest::newRow("UTF-8") << QByteArray("１，０００円") << Text << usual << QByteArray() << 8 << "1,000" << none;
    QTest::newRow("Latin-1 only") << QByteArray("\xa5" "500") << Text << QStringList{"STRING"} << QByteArray() << 8
                                  << "500" << none;
    QTest::newRow("TEXT only, written as STRING") << QByteArray("1000000") << Text << QStringList{"TEXT"}
                                                  << QByteArray("STRING") << 8 << "1,000,000" << none;
    QTest::newRow("COMPOUND_TEXT only") << QByteArray("1000000") << Text << QStringList{"COMPOUND_TEXT"}
                                        << QByteArray() << 8 << "1,000,000" << none;
    QTest::newRow("COMPOUND_TEXT in JIS X 0208") << QByteArray("\x1b$)B#1#0") << Text << QStringList{"COMPOUND_TEXT"}
                                                 << QByteArray() << 8 << "" << notText;
    QTest::newRow("broken UTF-8") << QByteArray("\xff" "10000") << Text << usual << QByteArray() << 8 << "" << notText;
    QTest::newRow("16-bit items") << QByteArray("1\0" "0\0", 4) << Text << usual << QByteArray() << 16 << "" << notText;
    QTest::newRow("refuses every form") << QByteArray("1000000") << RefuseEveryForm << usual << QByteArray() << 8 << ""
                                        << notReceived;
    QTest::newRow("notifies without writing") << QByteArray("1000000") << NotifyWithoutWriting << usual
                                              << QByteArray() << 8 << "" << notReceived;
    QTest::newRow("writes another property") << QByteArray("1000000") << WriteAnotherProperty << usual << QByteArray()
                                             << 8 << "" << notReceived;
    QTest::newRow("a number in pieces") << QByteArray("1000000") << InPieces << usual << QByteArray() << 8
                                        << "1,000,000" << none;
    QTest::newRow("in pieces, too long for the field") << QByteArray(300, '7') << InPieces << usual << QByteArray()
                                                       << 8 << "" << QList<int>{int(EntryRefusal::PasteTooLong)};
    QTest::newRow("in pieces, larger than any text taken: refused unread")
        << QByteArray(100 * 1024, '7') << InPieces << usual << QByteArray() << 8 << ""
        << QList<int>{int(EntryRefusal::PasteTooLong)};
    QTest::newRow("never answers") << QByteArray("1000000") << Never << usual << QByteArray() << 8 << ""
                                   << notReceived;
}

// Whatever the owner does, the paste goes in or is refused with the bell
// and a reason that is true, once.
void X11SelectionTest::whatAnOwnerSendsGoesInOrIsRefusedWithItsReason() {
    QFETCH(QByteArray, text);
    QFETCH(SelectionOwner::Answer, answer);
    QFETCH(QStringList, forms);
    QFETCH(QByteArray, writtenType);
    QFETCH(int, format);
    QFETCH(QString, shown);
    QFETCH(QList<int>, refusals);
    WindowDriver ui;
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window));
    SelectionOwner::Behaviour behaviour = SelectionOwner::answering(text, 0, answer);
    behaviour.forms = forms;
    behaviour.writtenType = writtenType;
    behaviour.format = format;
    const SelectionOwner owner(behaviour);
    auto* principal = ui.element<EntryField>("txtMoney");
    QSignalSpy refused(principal, &EntryField::refused);
    ui.key("txtMoney", Qt::Key_Insert, Qt::ShiftModifier);
    QTRY_VERIFY_WITH_TIMEOUT(ui.services.beeps > 0 || !principal->text().isEmpty(), 10000);
    letTheAnswerLand();
    QCOMPARE(principal->text(), shown);
    QCOMPARE(refusalsOf(refused), refusals);
    QCOMPARE(ui.services.beeps, int(refusals.size()));
}

// A paste refused because its owner was late is over: the late answer is
// not taken for the next paste, into another field from another owner.
void X11SelectionTest::aLateAnswerIsNeverTakenForALaterPaste() {
    WindowDriver ui;
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window));
    auto late = std::make_unique<SelectionOwner>(SelectionOwner::answering("7", 2500));
    ui.key("txtMoney", Qt::Key_Insert, Qt::ShiftModifier);
    QTRY_COMPARE_WITH_TIMEOUT(ui.services.beeps, 1, 10000);
    const SelectionOwner next(SelectionOwner::answering("12", 1000));
    ui.key("txtYear", Qt::Key_Insert, Qt::ShiftModifier);
    QTRY_COMPARE_WITH_TIMEOUT(late->answered(), 1, 10000);
    letTheAnswerLand();
    QTRY_COMPARE_WITH_TIMEOUT(ui.shown("txtYear"), QStringLiteral("12"), 10000);
    QCOMPARE(ui.shown("txtMoney"), QString());
    QCOMPARE(ui.services.beeps, 1);
}

// Only the paste asked for last is answered: a burst of middle clicks pastes
// once and rings nothing, and Clear ends a paste under way before it lands.
void X11SelectionTest::aNewPasteOrClearEndsTheOneUnderWayQuietly() {
    WindowDriver ui;
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window));
    const SelectionOwner primary(SelectionOwner::answering("5", 100), QClipboard::Selection);
    QLineEdit* rate = ui.field("txtRate");
    for (int i = 1; i <= 20; ++i) {
        QTest::mouseClick(rate, Qt::MiddleButton, {}, rate->rect().center());
        QTRY_COMPARE(primary.requested(), i);  // each asked of the owner before the next click
    }
    QTRY_COMPARE(primary.answered(), 20);
    letTheAnswerLand();
    QCOMPARE(rate->text(), QStringLiteral("5"));
    QCOMPARE(ui.services.beeps, 0);

    const SelectionOwner clipboard(SelectionOwner::answering("1000000", 100));
    ui.key("txtMoney", Qt::Key_Insert, Qt::ShiftModifier);
    QTRY_COMPARE(clipboard.requested(), 1);
    ui.click("Command2");  // with the rate filled: no beep
    QTRY_COMPARE(clipboard.answered(), 1);
    letTheAnswerLand();
    QCOMPARE(ui.shown("txtMoney"), QString());
    QCOMPARE(ui.services.beeps, 0);
}

// Keys typed while a paste is on its way go in after it, in the order typed.
void X11SelectionTest::keysTypedDuringAPasteGoInAfterIt() {
    WindowDriver ui;
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window));
    const SelectionOwner owner(SelectionOwner::answering("1000000", 300));
    ui.key("txtMoney", Qt::Key_Insert, Qt::ShiftModifier);
    ui.type("txtMoney", "5");
    ui.key("txtMoney", Qt::Key_Backspace);
    ui.type("txtMoney", "7");
    QCOMPARE(ui.shown("txtMoney"), QString());
    QTRY_COMPARE(ui.shown("txtMoney"), QStringLiteral("10,000,007"));
    QCOMPARE(ui.services.beeps, 0);
}

// A context menu opened while a paste waits asks the X server whether
// anyone holds the clipboard; an answer that came meanwhile is still read.
void X11SelectionTest::anAnswerTheMenuTookOffTheSocketIsStillRead() {
    WindowDriver ui;
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window));
    QLineEdit* rate = ui.field("txtRate");
    SelectionOwner::Behaviour behaviour = SelectionOwner::answering("42", 100);
    behaviour.afterAnswering = [rate] { delete WindowDriver::openContextMenu(rate); };
    const SelectionOwner owner(behaviour);
    ui.key("txtRate", Qt::Key_Insert, Qt::ShiftModifier);
    QTRY_COMPARE(owner.answered(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(rate->text(), QStringLiteral("42"), 1500);  // well before the two seconds
    QCOMPARE(ui.services.beeps, 0);
}

// A transfer in pieces too large to take is refused without being started,
// and nothing of it reaches the paste after.
void X11SelectionTest::aTransferLeftInPiecesNeverReachesALaterPaste() {
    WindowDriver ui;
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window));
    {
        const SelectionOwner inPieces(
            SelectionOwner::answering(QByteArray(100 * 1024, '7'), 0, SelectionOwner::Answer::InPieces));
        ui.key("txtNitsu", Qt::Key_Insert, Qt::ShiftModifier);
        QTRY_COMPARE(ui.services.beeps, 1);
    }
    for (int i = 0; i < 5; ++i) {
        const SelectionOwner plain(SelectionOwner::answering("5"));
        ui.key("txtNitsu", Qt::Key_Delete);
        ui.key("txtNitsu", Qt::Key_Insert, Qt::ShiftModifier);
        QTRY_COMPARE(ui.shown("txtNitsu"), QStringLiteral("5"));
    }
    QCOMPARE(ui.services.beeps, 1);
}

// A click, a key and typing while the paste is on its way go in after it,
// where they were done: the paste at the end, where it was asked.
void X11SelectionTest::whatIsDoneDuringAPasteFollowsIt() {
    WindowDriver ui;
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window));
    ui.type("txtRate", "12");
    QLineEdit* rate = ui.field("txtRate");
    const SelectionOwner owner(SelectionOwner::answering("3", 300));
    ui.key("txtRate", Qt::Key_Insert, Qt::ShiftModifier);
    QTest::mouseClick(rate, Qt::LeftButton, {}, QPoint(2, rate->height() / 2));
    ui.key("txtRate", Qt::Key_Home);
    ui.type("txtRate", "4");
    QCOMPARE(ui.shown("txtRate"), QStringLiteral("12"));
    QTRY_COMPARE_WITH_TIMEOUT(ui.shown("txtRate"), QStringLiteral("4123"), 10000);
    QCOMPARE(rate->cursorPosition(), 1);
    QCOMPARE(ui.services.beeps, 0);
}

// One read at a time, the last asked for: a second Shift+Insert ends the
// first quietly, and one refusal answers both.
void X11SelectionTest::aSecondShiftInsertReplacesTheFirst() {
    WindowDriver ui;
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window));
    const SelectionOwner owner(SelectionOwner::answering("5", 0, SelectionOwner::Answer::Never));
    for (int i = 1; i <= 3; ++i) {
        ui.key("txtRate", Qt::Key_Insert, Qt::ShiftModifier);
        QTRY_COMPARE(owner.requested(), i);  // asked of the owner at once, not held behind the one before
    }
    QTRY_COMPARE_WITH_TIMEOUT(ui.services.beeps, 1, 10000);
    // Nothing is on its way any more: a key goes in at once.
    ui.type("txtRate", "7");
    QCOMPARE(ui.shown("txtRate"), QStringLiteral("7"));
    QCOMPARE(ui.services.beeps, 1);
}

// An owner that ends the connection the paste was asked over is refused;
// the next paste, from a program that answers, goes in.
void X11SelectionTest::anOwnerThatEndsTheReaderBreaksNoLaterPaste() {
    WindowDriver ui;
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window));
    {
        const SelectionOwner killer(SelectionOwner::answering("1", 0, SelectionOwner::Answer::KillRequestor));
        ui.key("txtNitsu", Qt::Key_Insert, Qt::ShiftModifier);
        QTRY_COMPARE_WITH_TIMEOUT(ui.services.beeps, 1, 10000);
    }
    for (const char* offered : {"5", "12"}) {
        const SelectionOwner plain(SelectionOwner::answering(offered));
        ui.key("txtNitsu", Qt::Key_Delete);
        ui.key("txtNitsu", Qt::Key_Insert, Qt::ShiftModifier);
        QTRY_COMPARE_WITH_TIMEOUT(ui.shown("txtNitsu"), QString::fromLatin1(offered), 10000);
    }
    QCOMPARE(ui.services.beeps, 1);
}

void X11SelectionTest::whatWasCopiedIsHandedToAClipboardManagerAtTheEnd_data() {
    QTest::addColumn<bool>("answers");
    QTest::newRow("a manager that keeps it") << true;
    QTest::newRow("a manager that never answers") << false;
}

// As the program ends, a clipboard manager is asked to keep the copied
// results; then the program holds nothing that Qt would still wait five
// seconds to hand over, whether or not the manager answered.
void X11SelectionTest::whatWasCopiedIsHandedToAClipboardManagerAtTheEnd() {
    QFETCH(bool, answers);
    WindowDriver ui;
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window));
    ui.typeWorkedExample();
    ui.click("Command1");
    QTest::keyClick(ui.element("Command1"), Qt::Key_C, Qt::ControlModifier);
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QString copied = clipboard->text();
    QCOMPARE(copied, vantorel::ui::testing::kWorkedCopy);
    QGuiApplication::clipboard()->setText(vantorel::ui::testing::kWorkedForeignStart, QClipboard::Selection);
    QVERIFY(clipboard->ownsClipboard() && clipboard->ownsSelection());
    const ClipboardManager manager(answers);
    vantorel::ui::handOverClipboard();
    QCOMPARE(manager.asked(), 1);
    QCOMPARE(QString::fromUtf8(manager.kept()), answers ? copied : QString());
    QVERIFY(!clipboard->ownsClipboard());
    QVERIFY(!clipboard->ownsSelection());
}

QTEST_MAIN(X11SelectionTest)
#include "x11_selection_test.moc"
