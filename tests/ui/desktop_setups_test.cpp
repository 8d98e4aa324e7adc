// The windows on the set-ups users really have: a dark colour scheme, larger
// desktop fonts, Qt's own texts in Japanese, copying a result, and a long
// session that leaves nothing to undo and runs in flat memory.

#include <QtGui/QClipboard>
#include <QtGui/QAccessible>
#include <QtTest/QtTest>

#if defined(__SANITIZE_ADDRESS__)
#include <cstddef>
// The sanitizer runtime's count of live heap bytes; GCC ships no header that
// declares it (LLVM's sanitizer/allocator_interface.h does).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

#include "ui/accessibility/announcer.h"
#include "ui/drawing/contrast.h"
#include "ui/fields/entry_field.h"
#include "ui/windows/version_window.h"
#include "ui/windows/application.h"
#include "ui/fields/result_box.h"
#include "window_driver.h"

using vantorel::ui::VersionWindow;
using vantorel::ui::testing::kWorkedGain;
using vantorel::ui::testing::kWorkedYield;
using vantorel::ui::testing::WindowDriver;
using vantorel::ui::contrast;
using vantorel::ui::luminance;

namespace {

vantorel::ui::EntryField* entryField(WindowDriver& ui, const char* name) {
    return ui.element<vantorel::ui::EntryField>(QString::fromLatin1(name));
}

// A dark scheme as desktops set one: light text on dark grounds.
QPalette darkScheme() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
    dark.setColor(QPalette::AlternateBase, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Button, QColor(0x3A, 0x3A, 0x3A));
    dark.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Light, QColor(0x5A, 0x5A, 0x5A));
    dark.setColor(QPalette::Dark, QColor(0x18, 0x18, 0x18));
    dark.setColor(QPalette::ToolTipBase, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::ToolTipText, QColor(0xEE, 0xEE, 0xEE));
    return dark;
}

// The bytes the program holds on its heap: what it allocated and has not
// freed. AddressSanitizer keeps freed memory back from reuse on purpose, so
// there its own count is read instead of the C library's.
qint64 heapBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
#endif
}

// The application's palette and font as a test found them, put back however
// the test ends.
struct DesktopLookGuard {
    DesktopLookGuard() = default;
    DesktopLookGuard(const DesktopLookGuard&) = delete;
    DesktopLookGuard& operator=(const DesktopLookGuard&) = delete;
    ~DesktopLookGuard() {
        QApplication::setPalette(palette);
        QApplication::setFont(font);
    }
    const QPalette palette = QApplication::palette();
    const QFont font = QApplication::font();
};

// One rule for the entry controls: the currency list is drawn as the fields are.
void expectListDrawnAsFields(WindowDriver& ui) {
    const QPalette list = ui.element("Combo1")->palette(), field = ui.field("txtMoney")->palette();
    QCOMPARE(list.color(QPalette::Active, QPalette::Button), field.color(QPalette::Active, QPalette::Base));
    QCOMPARE(list.color(QPalette::Active, QPalette::ButtonText), field.color(QPalette::Active, QPalette::Text));
}

// The darkest ink drawn in a result box, against the box's cream.
double resultInkContrast(QWidget* box) {
    const QImage drawn = box->grab().toImage();
    QColor darkest = Qt::white;
    for (int y = 2; y < drawn.height() - 2; ++y) {
        for (int x = 2; x < drawn.width() - 2; ++x) {
            if (luminance(drawn.pixelColor(x, y)) < luminance(darkest)) {
                darkest = drawn.pixelColor(x, y);
            }
        }
    }
    return contrast(darkest, QColor(0xFF, 0xFF, 0xC0));
}

// The worked example's results on an exposed window; false if it never showed.
bool showWorkedExample(WindowDriver& ui) {
    if (!QTest::qWaitForWindowExposed(&ui.window)) {
        return false;
    }
    ui.typeWorkedExample();
    ui.click("Command1");
    return true;
}

vantorel::ui::ResultBox* yenGain(WindowDriver& ui) {
    return ui.element<vantorel::ui::ResultBox>("saeki");
}

// A mouse drag across the whole of a result box, as a user selects it.
void dragAcross(QWidget* box) {
    const auto send = [box](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QMouseEvent event(type, at, box->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(box, &event);
    };
    const QPoint from(2, box->height() / 2), to(box->width() - 2, box->height() / 2);
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    send(QEvent::MouseMove, to, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::NoButton);
}

}  // namespace

class DesktopSetupsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyTextReadsOnADarkScheme();
    void versionTextsFitWhateverTheDesktopFont_data();
    void versionTextsFitWhateverTheDesktopFont();
    void entryMenuIsJapaneseWithoutDeadShortcuts();
    void entryMenuActionsStillWork();
    void aResultIsSelectedWithTheMouseAndTheFocusStays();
    void theResultMenuCopiesTheSelectionOrTheWholeResult();
    void ctrlCCopiesTheSelectionWhereverTheFocusIs();
    void oneSelectionAtATimeAcrossFieldsAndResults();
    void aSelectionEndsWithTheTextItWasMadeIn();
    void resultBoxesStayOutOfTheFocusOrder();
    void contextMenusLeaveNothingBehind();
    void clearLeavesNothingToUndo();
    void currencyListFollowsASchemeChange();
    void longSessionStaysBounded();
};

void DesktopSetupsTest::initTestCase() {
    QVERIFY(vantorel::ui::installQtJapaneseTexts());
}

// Where the window fixes a background it fixes a text colour that reads on
// it; everything else follows the scheme. Only the design's own coloured
// captions and link (red, blue) are exempt.
void DesktopSetupsTest::everyTextReadsOnADarkScheme() {
    const bool fromDesktop = qEnvironmentVariable("QT_QPA_PLATFORMTHEME") == QLatin1String("qt6ct");
    const DesktopLookGuard restore;
    if (!fromDesktop) {
        QApplication::setPalette(darkScheme());
    }
    const QPalette scheme = QApplication::palette();
    QVERIFY2(luminance(scheme.color(QPalette::WindowText)) > luminance(scheme.color(QPalette::Window)),
             "the scheme under test is not dark");
    {
        WindowDriver ui;
        ui.typeWorkedExample();
        ui.click("Command1");
        ui.openVersionWindow();
        VersionWindow* form = ui.window.versionWindow();
        QList<QWidget*> widgets = ui.window.findChildren<QWidget*>();
        widgets += form->findChildren<QWidget*>();
        const QList<QColor> designInk{QColor(0xFF, 0x00, 0x00), QColor(0x00, 0x00, 0xFF)};
        int checked = 0;
        for (QWidget* w : widgets) {
            if (!w->isVisible()) {
                continue;
            }
            QPalette::ColorRole ink = QPalette::WindowText, ground = QPalette::Window;
            if (qobject_cast<QLineEdit*>(w) != nullptr) {
                ink = QPalette::Text;
                ground = QPalette::Base;
            } else if (qobject_cast<QAbstractButton*>(w) != nullptr || qobject_cast<QComboBox*>(w) != nullptr) {
                ink = QPalette::ButtonText;
                ground = QPalette::Button;
            } else if (qobject_cast<QLabel*>(w) == nullptr || w->objectName().isEmpty()) {
                continue;
            }
            // Read as enabled: the main window is disabled while the version window is open.
            const QColor fg = w->palette().color(QPalette::Active, ink), bg = w->palette().color(QPalette::Active, ground);
            if (designInk.contains(fg)) {
                continue;
            }
            ++checked;
            QVERIFY2(contrast(fg, bg) >= 4.5, qPrintable(QStringLiteral("%1: %2 on %3, %4:1")
                                                             .arg(w->objectName(), fg.name(), bg.name())
                                                             .arg(contrast(fg, bg), 0, 'f', 2)));
        }
        QVERIFY(checked > 30);
        expectListDrawnAsFields(ui);
        if (QTest::currentTestFailed()) {
            return;
        }
        // And what is drawn: the darkest ink in a result box against its cream,
        // current and marked as answering other inputs.
        const double current = resultInkContrast(ui.element("ennitenkan"));
        QVERIFY2(current >= 4.5, qPrintable(QString::number(current)));
        form->close();
        QTRY_VERIFY(ui.window.versionWindow() == nullptr);
        ui.type("txtNitsu", "5");
        const double marked = resultInkContrast(ui.element("ennitenkan"));
        QVERIFY2(marked >= 4.5 && marked < current, qPrintable(QString::number(marked)));
    }
}

void DesktopSetupsTest::versionTextsFitWhateverTheDesktopFont_data() {
    QTest::addColumn<qreal>("points");
    for (qreal points : {8.0, 9.0, 10.0, 11.0, 12.0}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 pt").arg(points))) << points;
    }
}

void DesktopSetupsTest::versionTextsFitWhateverTheDesktopFont() {
    QFETCH(qreal, points);
    const DesktopLookGuard restore;
    QFont desktop = restore.font;
    desktop.setPointSizeF(points);
    QApplication::setFont(desktop);
    {
        WindowDriver ui;
        ui.openVersionWindow();
        VersionWindow* form = ui.window.versionWindow();
        for (const char* name : {"Label3", "Label2"}) {
            auto* label = form->findChild<QLabel*>(name);
            const QFontMetrics metrics(label->font());
            const QRect inside = label->contentsRect();
            QVERIFY2(metrics.horizontalAdvance(label->text()) <= inside.width(), name);
            QVERIFY2(metrics.height() <= inside.height(), name);
        }
        auto* ok = form->findChild<QPushButton*>("Command1");
        QVERIFY(ok->sizeHint().width() <= ok->width() + 8 && QFontMetrics(ok->font()).height() < ok->height());
        QVERIFY(QFontMetrics(ok->font()).horizontalAdvance(ok->text()) < ok->width() - 8);
    }
}

void DesktopSetupsTest::entryMenuIsJapaneseWithoutDeadShortcuts() {
    WindowDriver ui;
    ui.type("txtRate", "12");
    QMenu* menu = WindowDriver::openContextMenu(ui.field("txtRate"));
    QVERIFY(menu != nullptr);
    QStringList texts;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            texts << action->text();
            QVERIFY2(!action->text().contains(QChar(u'\t')), qPrintable(action->text()));
            QVERIFY2(!action->text().contains(QStringLiteral("Ctrl")), qPrintable(action->text()));
        }
    }
    QVERIFY2(texts.contains(QStringLiteral("元に戻す(&U)")), qPrintable(texts.join('|')));
    QVERIFY2(texts.contains(QStringLiteral("貼り付け(&P)")), qPrintable(texts.join('|')));
    QVERIFY2(texts.contains(QStringLiteral("すべてを選択")), qPrintable(texts.join('|')));
    menu->close();
}

void DesktopSetupsTest::entryMenuActionsStillWork() {
    WindowDriver ui;
    QClipboard* clipboard = QGuiApplication::clipboard();

    ui.type("txtMoney", "1234");
    clipboard->setText(QStringLiteral("567"));
    QCOMPARE(clipboard->text(), QStringLiteral("567"));
    QVERIFY(WindowDriver::chooseFromContextMenu(ui.field("txtMoney"), "edit-paste"));
    QCOMPARE(ui.shown("txtMoney"), QStringLiteral("1,234,567"));  // pasted, then regrouped

    clipboard->setText(QStringLiteral("99999999999999"));  // would not fit once grouped
    QVERIFY(WindowDriver::chooseFromContextMenu(ui.field("txtMoney"), "edit-paste"));
    QCOMPARE(ui.shown("txtMoney"), QStringLiteral("1,234,567"));
    QCOMPARE(ui.services.beeps, 1);

    QVERIFY(WindowDriver::chooseFromContextMenu(ui.field("txtMoney"), "select-all"));
    QVERIFY(WindowDriver::chooseFromContextMenu(ui.field("txtMoney"), "edit-copy"));
    QCOMPARE(clipboard->text(), QStringLiteral("1,234,567"));

    ui.type("txtRate", "2.5");
    ui.field("txtRate")->setSelection(0, 1);
    QVERIFY(WindowDriver::chooseFromContextMenu(ui.field("txtRate"), "edit-cut"));
    QCOMPARE(ui.shown("txtRate"), QStringLiteral(".5"));
    QCOMPARE(clipboard->text(), QStringLiteral("2"));
    QVERIFY(WindowDriver::chooseFromContextMenu(ui.field("txtRate"), "edit-undo"));
    QCOMPARE(ui.shown("txtRate"), QStringLiteral("2.5"));
    QVERIFY(WindowDriver::chooseFromContextMenu(ui.field("txtRate"), "edit-redo"));
    QCOMPARE(ui.shown("txtRate"), QStringLiteral(".5"));
    ui.field("txtRate")->selectAll();
    QVERIFY(WindowDriver::chooseFromContextMenu(ui.field("txtRate"), "edit-delete"));
    QCOMPARE(ui.shown("txtRate"), QString());
}

void DesktopSetupsTest::aResultIsSelectedWithTheMouseAndTheFocusStays() {
    WindowDriver ui;
    QVERIFY(showWorkedExample(ui));
    QCOMPARE(yenGain(ui)->focusPolicy(), Qt::NoFocus);
    QWidget* focusBefore = QApplication::focusWidget();
    dragAcross(yenGain(ui));
    QCOMPARE(yenGain(ui)->selection(), kWorkedGain);
    QCOMPARE(QApplication::focusWidget(), focusBefore);
}

void DesktopSetupsTest::theResultMenuCopiesTheSelectionOrTheWholeResult() {
    WindowDriver ui;
    QVERIFY(showWorkedExample(ui));
    dragAcross(yenGain(ui));
    QGuiApplication::clipboard()->clear();
    QMenu* menu = WindowDriver::openContextMenu(yenGain(ui));
    QVERIFY(menu != nullptr);
    // The same Copy, in the same words, as an entry field's menu.
    QCOMPARE(WindowDriver::actionNamed(menu, "edit-copy")->text(), QStringLiteral("コピー(&C)"));
    WindowDriver::actionNamed(menu, "edit-copy")->trigger();
    menu->close();
    QCOMPARE(QGuiApplication::clipboard()->text(), kWorkedGain);

    // Nothing selected: the whole result is copied.
    QMenu* yieldMenu = WindowDriver::openContextMenu(ui.element("rimawari"));
    QVERIFY(yieldMenu != nullptr);
    WindowDriver::actionNamed(yieldMenu, "edit-copy")->trigger();
    yieldMenu->close();
    QCOMPARE(QGuiApplication::clipboard()->text(), kWorkedYield);
}

void DesktopSetupsTest::ctrlCCopiesTheSelectionWhereverTheFocusIs() {
    WindowDriver ui;
    QVERIFY(showWorkedExample(ui));
    QVERIFY(QTest::qWaitForWindowActive(&ui.window));
    QWidget* focusBefore = QApplication::focusWidget();
    dragAcross(yenGain(ui));
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(focusBefore, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), kWorkedGain);
    QCOMPARE(QApplication::focusWidget(), focusBefore);
    // ...also from an entry field, which takes no clipboard shortcut itself.
    QGuiApplication::clipboard()->clear();
    ui.field("txtMoney")->setFocus();
    QTest::keyClick(ui.field("txtMoney"), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), kWorkedGain);
    QCOMPARE(ui.shown("txtMoney"), QStringLiteral("1,000,000"));
}

// What is shown selected is what Ctrl+C copies: a result selected ends a
// field's selection, and a field's selection ends the result's, where Ctrl+C
// then copies nothing and says so with a flash.
void DesktopSetupsTest::oneSelectionAtATimeAcrossFieldsAndResults() {
    WindowDriver ui;
    QVERIFY(showWorkedExample(ui));
    QLineEdit* principal = ui.field("txtMoney");
    principal->setFocus();
    principal->setSelection(0, 3);
    dragAcross(yenGain(ui));
    QVERIFY(!principal->hasSelectedText());
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(principal, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), kWorkedGain);

    principal->setSelection(0, 3);
    QCOMPARE(yenGain(ui)->selection(), QString());
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    QTest::keyClick(principal, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    QVERIFY(principal->findChild<QWidget*>(QStringLiteral("refusalFlash")) != nullptr);
    QCOMPARE(ui.services.beeps, 0);
}

void DesktopSetupsTest::aSelectionEndsWithTheTextItWasMadeIn() {
    // Even if the same value comes back.
    WindowDriver ui;
    QVERIFY(showWorkedExample(ui));
    dragAcross(yenGain(ui));
    ui.click("Command2");
    QCOMPARE(yenGain(ui)->selection(), QString());
    ui.typeWorkedExample();
    ui.click("Command1");
    QCOMPARE(yenGain(ui)->text(), kWorkedGain);
    QCOMPARE(yenGain(ui)->selection(), QString());
}

void DesktopSetupsTest::resultBoxesStayOutOfTheFocusOrder() {
    // A whole round of Tab never lands on one.
    WindowDriver ui;
    QVERIFY(showWorkedExample(ui));
    QVERIFY(QTest::qWaitForWindowActive(&ui.window));
    ui.element("Command2")->setFocus();
    for (int stops = 0; stops == 0 || QApplication::focusWidget() != ui.element("Command2"); ++stops) {
        QVERIFY(stops < 20 && QApplication::focusWidget() != nullptr);
        QVERIFY2(qobject_cast<vantorel::ui::ResultBox*>(QApplication::focusWidget()) == nullptr,
                 qPrintable(QApplication::focusWidget()->objectName()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

void DesktopSetupsTest::contextMenusLeaveNothingBehind() {
    WindowDriver ui;
    for (const char* name : {"txtMoney", "saeki"}) {
        for (int i = 0; i < 5; ++i) {
            QMenu* menu = WindowDriver::openContextMenu(ui.element(name));
            QVERIFY2(menu != nullptr, name);
            menu->close();
        }
        QTRY_VERIFY2(ui.element(name)->findChildren<QMenu*>().isEmpty(), name);
    }
}

void DesktopSetupsTest::clearLeavesNothingToUndo() {
    WindowDriver ui;
    for (const char* field : {"txtMoney", "txtYear", "txtNitsu", "txtRate", "txtKaisi", "txtOwari"}) {
        ui.type(field, "12");
    }
    ui.key("txtRate", Qt::Key_Backspace);
    QVERIFY(entryField(ui, "txtRate")->canUndo());  // the user's own edits can be undone
    ui.click("Command2");
    for (const char* field : {"txtMoney", "txtYear", "txtNitsu", "txtRate", "txtKaisi", "txtOwari"}) {
        QVERIFY2(!entryField(ui, field)->canUndo(), field);
        QVERIFY2(!entryField(ui, field)->canRedo(), field);
    }
}

// A desktop that turns dark while the program runs: the list goes with the fields.
void DesktopSetupsTest::currencyListFollowsASchemeChange() {
    const DesktopLookGuard restore;
    WindowDriver ui;
    QApplication::setPalette(darkScheme());
    QCoreApplication::processEvents();
    QCOMPARE(ui.element("Combo1")->palette().color(QPalette::Active, QPalette::Button),
             darkScheme().color(QPalette::Active, QPalette::Base));
    expectListDrawnAsFields(ui);
}

// Thousands of runs and clears neither keep history nor grow the heap, with a
// screen reader listening or without one.
void DesktopSetupsTest::longSessionStaysBounded() {
    WindowDriver ui;
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window));  // every result written is painted too
    const auto cycle = [&] {
        for (const char* field : {"txtMoney", "txtYear", "txtNitsu", "txtRate", "txtKaisi", "txtOwari"}) {
            ui.type(field, "12");
        }
        ui.click("Command1");
        ui.click("Command2");
    };
#if defined(__SANITIZE_ADDRESS__)
    constexpr int kWarmUp = 100, kMeasured = 1'000;  // the sanitizers make each cycle slow
#else
    constexpr int kWarmUp = 1'000, kMeasured = 9'000;
#endif
    for (int i = 0; i < kWarmUp; ++i) {
        cycle();
    }
    const qint64 warm = heapBytes();
    for (int i = 0; i < kMeasured; ++i) {
        cycle();
    }
    const qint64 grown = heapBytes() - warm;
    for (const char* field : {"txtMoney", "txtYear", "txtNitsu", "txtRate", "txtKaisi", "txtOwari"}) {
        QVERIFY2(!entryField(ui, field)->canUndo(), field);
    }
    // Qt 6.4 keeps a little memory for every notification shown to a
    // listening screen reader (a cycle shows two: the results and Clear's);
    // what as many notifications cost on their own is Qt's, not the
    // session's. Qt 6.8.2 keeps none (checked 2027-01-04).
    qint64 keptByQt = 0;
    if (QT_VERSION < QT_VERSION_CHECK(6, 8, 0) && QAccessible::isActive()) {
        auto* announcer = ui.window.findChild<vantorel::ui::Announcer*>(QStringLiteral("announcer"));
        QVERIFY(announcer != nullptr);
        const qint64 before = heapBytes();
        for (int i = 0; i < kMeasured; ++i) {
            announcer->announce(QStringLiteral("計算結果"));
            announcer->announce(QStringLiteral("消去しました"));
        }
        keptByQt = heapBytes() - before;
    }
    qInfo("heap grew %lld bytes in %d cycles after %d, %lld of them kept by Qt for notifications", grown, kMeasured,
          kWarmUp, keptByQt);
    // Once it grew ~530 bytes a cycle; a few bytes a cycle is noise.
    QVERIFY2(grown - keptByQt < kMeasured * 16, qPrintable(QStringLiteral("%1 bytes a cycle").arg((grown - keptByQt) / kMeasured)));
}

QTEST_MAIN(DesktopSetupsTest)
#include "desktop_setups_test.moc"
