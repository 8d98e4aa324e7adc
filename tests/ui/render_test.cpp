// Renders the real window on an X server (Xvfb in the test run) and checks
// the design's colours where the design puts them. With -save <path> it saves
// the worked example's picture there, for the README.

#include <QtGui/QAccessible>
#include <QtGui/QImage>
#include <QtGui/QScreen>
#include <QtTest/QtTest>
#include <QtWidgets/QMenuBar>

#include "ui/drawing/contrast.h"
#include "ui/windows/version_window.h"
#include "ui/fields/result_box.h"
#include "manual_clock.h"
#include "window_driver.h"

using vantorel::ui::sendLoneAlt;
using vantorel::ui::testing::ManualClock;
using vantorel::ui::testing::kWorkedGain;
using vantorel::ui::testing::kWorkedForeignStart;
using vantorel::ui::testing::kWorkedYenEnd;
using vantorel::ui::testing::WindowDriver;

namespace {

// What the X server shows of a top-level window, in device pixels.
QImage onScreen(QWidget* window) {
    return window->screen()->grabWindow(window->winId()).toImage();
}

// What the X server shows of a top-level window once everything the window
// has drawn has landed there: the picture on screen is the window's own
// rendering of itself. A test that never gets there stops.
QImage settled(QWidget* window) {
    const auto plain = [](const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); };
    QImage shown;
    const bool landed = QTest::qWaitFor([&] {
        QImage drawn = window->grab().toImage();
        drawn.setDevicePixelRatio(1.0);
        shown = plain(onScreen(window));
        return shown == plain(drawn);
    }, 5000);
    if (!landed) {
        qFatal("%s on screen never showed what it drew", qPrintable(window->objectName()));
    }
    return onScreen(window);
}

// An element's rectangle in the device pixels of its top-level window.
QRectF deviceRect(QWidget* element) {
    const qreal dpr = element->devicePixelRatioF();
    const QRect logical(element->mapTo(element->window(), QPoint(0, 0)), element->size());
    return {logical.x() * dpr, logical.y() * dpr, logical.width() * dpr, logical.height() * dpr};
}

// Along the run of pixels from `from` in steps of `step`, how many places have
// a pixel of `colour` within `reach` pixels across the run.
int placesWith(const QImage& image, QPoint from, QPoint step, int length, QPoint across, int reach,
               const std::function<bool(QColor)>& matches) {
    int found = 0;
    for (int i = 0; i < length; ++i) {
        const QPoint at = from + step * i;
        for (int j = -reach; j <= reach; ++j) {
            const QPoint p = at + across * j;
            if (image.rect().contains(p) && matches(image.pixelColor(p))) {
                ++found;
                break;
            }
        }
    }
    return found;
}

}  // namespace

class RenderTest : public QObject {
    Q_OBJECT
private slots:
    void mainWindowShowsTheDesignColours_data();
    void mainWindowShowsTheDesignColours();
    void workedExampleRendersItsResults();
    void buttonFrameKeepsItsFourEdges();
    void separatorKeepsBothStrokes();
    void longestResultsShowWhole();
    void aRefusedRunFlashesTheFieldOnce();
    void selectionHighlightLiesOnTheDigits();
    void focusRingsStandOut_data();
    void focusRingsStandOut();
    void menuBarShowsWhereTheKeyboardIs_data();
    void menuBarShowsWhereTheKeyboardIs();
};

void RenderTest::mainWindowShowsTheDesignColours_data() {
    QTest::addColumn<QString>("element");
    QTest::addColumn<QPoint>("pixel");  // within the element
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("tolerance");  // per channel; the style shades buttons
    QTest::newRow("navy panel") << "Picture1" << QPoint(560, 200) << QColor(0x00, 0x00, 0x80) << 0;
    QTest::newRow("olive frame") << "Frame1" << QPoint(3, 200) << QColor(0x80, 0x80, 0x00) << 0;
    QTest::newRow("pink input panel") << "Picture4" << QPoint(420, 20) << QColor(0xFF, 0x80, 0x80) << 0;
    QTest::newRow("blue output panel") << "Picture5" << QPoint(420, 180) << QColor(0x80, 0x80, 0xFF) << 0;
    QTest::newRow("grey margin") << "client" << QPoint(3, 300) << QColor(0xC0, 0xC0, 0xC0) << 0;
    QTest::newRow("cream Execute button") << "Command1" << QPoint(8, 20) << QColor(0xFF, 0xFF, 0xC0) << 24;
    QTest::newRow("red staircase of the icon") << "Picture7" << QPoint(27, 25) << QColor(0xFF, 0x00, 0x00) << 0;
    QTest::newRow("yellow title of the banner") << "Picture8" << QPoint(40, 24) << QColor(0xFF, 0xFF, 0x00) << 0;
}

void RenderTest::mainWindowShowsTheDesignColours() {
    QFETCH(QString, element);
    QFETCH(QPoint, pixel);
    QFETCH(QColor, colour);
    QFETCH(int, tolerance);

    WindowDriver ui;
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window));

    const QImage image = ui.window.grab().toImage();
    const QPoint logical = ui.element(element)->mapTo(&ui.window, pixel);
    const QColor seen = image.pixelColor((QPointF(logical) * image.devicePixelRatio()).toPoint());
    const bool close = qAbs(seen.red() - colour.red()) <= tolerance &&
                       qAbs(seen.green() - colour.green()) <= tolerance &&
                       qAbs(seen.blue() - colour.blue()) <= tolerance;
    QVERIFY2(close, qPrintable(seen.name() + " where the design has " + colour.name()));
}

void RenderTest::workedExampleRendersItsResults() {
    WindowDriver ui;
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window));
    ui.typeWorkedExample();
    ui.click("Command1");
    QCOMPARE(ui.shown("saeki"), kWorkedGain);

    // Black digits on the cream value box, at the right-hand end where they align.
    auto* box = ui.element<QLabel>("ennitenkan");
    const QImage boxImage = box->grab().toImage();
    int inked = 0;
    for (int x = boxImage.width() / 2; x < boxImage.width() - 3; ++x) {
        for (int y = 3; y < boxImage.height() - 3; ++y) {
            inked += boxImage.pixelColor(x, y).lightness() < 100 ? 1 : 0;
        }
    }
    QVERIFY(inked > 20);

    const QStringList args = QCoreApplication::arguments();
    const qsizetype pathAt = args.indexOf(QStringLiteral("-save"));
    if (pathAt > 0 && pathAt + 1 < args.size()) {
        QVERIFY(ui.window.grab().save(args[pathAt + 1]));
    }
}

void RenderTest::buttonFrameKeepsItsFourEdges() {
    WindowDriver ui;
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window));
    const QRect frame = deviceRect(ui.element("Shape1")).toRect();
    const auto red = [](QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; };
    // Each edge, less its corners, must be red along its whole length.
    const int height = frame.height() - 6, width = frame.width() - 6;
    const struct {
        const char* edge;
        QPoint from, step, across;
        int length;
    } edges[] = {
        {"left", frame.topLeft() + QPoint(0, 3), {0, 1}, {1, 0}, height},
        {"right", frame.topRight() + QPoint(0, 3), {0, 1}, {1, 0}, height},
        {"top", frame.topLeft() + QPoint(3, 0), {1, 0}, {0, 1}, width},
        {"bottom", frame.bottomLeft() + QPoint(3, 0), {1, 0}, {0, 1}, width},
    };
    // Red along each edge, as many pixels as it is long; polled, as the
    // server takes the window's paint in its own time.
    const auto redAlongEachEdge = [&] {
        const QImage image = onScreen(&ui.window);
        QStringList found;
        for (const auto& e : edges) {
            found << QStringLiteral("%1 %2").arg(QLatin1String(e.edge)).arg(placesWith(image, e.from, e.step, e.length, e.across, 2, red));
        }
        return found;
    };
    QTRY_COMPARE(redAlongEachEdge(), QStringList({QStringLiteral("left %1").arg(height), QStringLiteral("right %1").arg(height),
                                                  QStringLiteral("top %1").arg(width), QStringLiteral("bottom %1").arg(width)}));
}

void RenderTest::separatorKeepsBothStrokes() {
    WindowDriver ui;
    ui.openVersionWindow();
    vantorel::ui::VersionWindow* form = ui.window.versionWindow();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QWidget* upper = form->findChild<QWidget*>("Line1");
    const QColor shadow = upper->palette().color(QPalette::Dark);
    const QColor highlight = upper->palette().color(QPalette::Light);
    const QRect line = deviceRect(upper).toRect();
    const int length = line.width() - 2;
    const auto is = [](QColor want) { return [want](QColor c) { return c.rgb() == want.rgb(); }; };
    QImage image;
    const auto strokes = [&] {
        image = onScreen(form);
        return QList<int>{placesWith(image, line.topLeft() + QPoint(1, 0), {1, 0}, length, {0, 1}, 2, is(shadow)),
                          placesWith(image, line.topLeft() + QPoint(1, 0), {1, 0}, length, {0, 1}, 4, is(highlight))};
    };
    QTRY_COMPARE(strokes(), QList<int>({length, length}));
    // The shadow lies above the highlight, as an etched line does.
    const int x = line.center().x();
    int firstDark = -1, firstLight = -1;
    for (int y = line.top() - 2; y <= line.top() + 4; ++y) {
        const QColor c = image.pixelColor(x, y);
        if (firstDark < 0 && c.rgb() == shadow.rgb()) {
            firstDark = y;
        }
        if (firstLight < 0 && c.rgb() == highlight.rgb()) {
            firstLight = y;
        }
    }
    QVERIFY(firstDark >= 0 && firstLight > firstDark);
}

namespace {

// The device-pixel columns of `image` within `rows` that hold a pixel `matches` accepts.
QPair<int, int> columnsWith(const QImage& image, QRect area, const std::function<bool(QColor)>& matches) {
    int first = -1, last = -1;
    for (int x = area.left(); x <= area.right(); ++x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (matches(image.pixelColor(x, y))) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

bool isInk(QColor c) { return c.lightness() < 110; }

}  // namespace

void RenderTest::longestResultsShowWhole() {
    WindowDriver ui;
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window));
    // The longest texts the calculation can give each box: the Fixed4 range's
    // end, and for the gain the whole principal lost.
    const struct {
        const char* box;
        const char* text;
    } longest[] = {{"kaisi", "922,337,203,685,477"}, {"owari", "922,337,203,685,477"},
                   {"ennitenkan", "922,337,203,685,477"}, {"saeki", "-99,999,999,999"},
                   {"rimawari", "922,337,203,685,477.58"}, {"tani1", "100,000,000,000,000"}};
    for (const auto& l : longest) {
        auto* box = ui.element<vantorel::ui::ResultBox>(l.box);
        box->setResult(QString::fromLatin1(l.text));
    }
    for (const auto& l : longest) {
        auto* box = ui.element<vantorel::ui::ResultBox>(l.box);
        QCOMPARE(box->text(), QString::fromLatin1(l.text));  // what is read and copied stays exact
        const QRect inside = deviceRect(box).toRect().adjusted(2, 2, -2, -2);  // within the sunken border
        const auto ink = [&] { return columnsWith(onScreen(&ui.window), inside, isInk); };
        // Whole: the ink two pixels clear of the sunken border (two pixels
        // wide) on the left; a right-aligned value reaches near its right end.
        const qreal scale = box->devicePixelRatioF();
        QTRY_VERIFY2(ink().first >= deviceRect(box).left() + 4 * scale, l.box);
        if (box->alignment() & Qt::AlignRight) {
            QVERIFY2(ink().second > inside.right() - 12 * scale, l.box);
        }
        // A screen reader is told where each character is drawn: the boxes
        // it reads span the ink, and the middle of each is that character.
        QAccessibleTextInterface* reader = QAccessible::queryAccessibleInterface(box)->textInterface();
        const int count = reader->characterCount();
        const QPoint origin = box->window()->mapToGlobal(QPoint(0, 0));
        const qreal spanLeft = (reader->characterRect(0).left() - origin.x()) * scale;
        const qreal spanRight = (reader->characterRect(count - 1).right() + 1 - origin.x()) * scale;
        QVERIFY2(ink().first >= spanLeft - scale && ink().second <= spanRight + scale, l.box);
        for (int i = 0; i < count; ++i) {
            QCOMPARE(reader->offsetAtPoint(reader->characterRect(i).center()), i);
        }
    }
    // A short result takes the design's size again.
    auto* kaisi = ui.element<vantorel::ui::ResultBox>("kaisi");
    kaisi->setResult(kWorkedForeignStart);
    QCOMPARE(kaisi->font().pointSizeF(), 14.25);
}

void RenderTest::aRefusedRunFlashesTheFieldOnce() {
    // The ring stays until this clock lets a quarter of a second pass.
    ManualClock clock;
    WindowDriver ui(&clock);
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window));
    const QRect field = deviceRect(ui.element("txtMoney")).toRect();
    auto* execute = ui.element<QPushButton>("Command1");
    execute->setFocus(Qt::TabFocusReason);
    // The field and what lies round it, as the flash may touch them.
    const QRect around = field.adjusted(-4, -4, 4, 4);
    const QImage before = settled(&ui.window).copy(around);
    QTest::keyClick(execute, Qt::Key_Space);  // nothing typed: the principal is missing
    QCOMPARE(ui.services.beeps, 1);
    // The ring: black at the field's outer edge, yellow just inside it.
    const QPoint edge(field.center().x(), field.top());
    const QPoint inside = edge + QPoint(0, qRound(2 * ui.window.devicePixelRatioF()) + 1);
    QTRY_VERIFY(onScreen(&ui.window).pixelColor(edge) == QColor(Qt::black) &&
                onScreen(&ui.window).pixelColor(inside) == QColor(Qt::yellow));
    // Then gone, every pixel as before, the focus where it was.
    clock.advance(250);
    QTRY_COMPARE(onScreen(&ui.window).copy(around), before);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command1"));
}

void RenderTest::selectionHighlightLiesOnTheDigits() {
    WindowDriver ui;
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window));
    ui.typeWorkedExample();
    ui.click("Command1");
    auto* box = ui.element<vantorel::ui::ResultBox>("ennitenkan");
    const QRect inside = deviceRect(box).toRect().adjusted(2, 2, -2, -2);
    QPair<int, int> digits;
    QTRY_VERIFY((digits = columnsWith(onScreen(&ui.window), inside, isInk)).first > 0);
    QTest::mouseDClick(box, Qt::LeftButton, {}, box->rect().center());
    QCOMPARE(box->selection(), kWorkedYenEnd);
    const QColor highlight = box->palette().color(QPalette::Highlight);
    const auto band = [&] {
        return columnsWith(onScreen(&ui.window), inside, [&](QColor c) { return c.rgb() == highlight.rgb(); });
    };
    QTRY_VERIFY(band().first > 0);
    const QPair<int, int> lit = band();
    const int slack = qCeil(2 * box->devicePixelRatioF());  // a glyph's side bearing
    QVERIFY2(qAbs(lit.first - digits.first) <= slack && qAbs(lit.second - digits.second) <= slack,
             qPrintable(QStringLiteral("highlight %1-%2, digits %3-%4")
                            .arg(lit.first).arg(lit.second).arg(digits.first).arg(digits.second)));
}

namespace {

// How many device pixels of the ring lie outside a side of the control,
// walking away from it from `start`, the pixel just outside: pixels that are
// near black and differ at least 3:1 from what they showed before the focus came.
int ringPixels(const QImage& now, const QImage& before, QPoint start, QPoint outward) {
    int count = 0;
    for (QPoint p = start; now.rect().contains(p); p += outward) {
        const QColor c = now.pixelColor(p);
        const bool ring = c.red() < 40 && c.green() < 40 && c.blue() < 40 &&
                          vantorel::ui::contrast(c, before.pixelColor(p)) >= 3.0;
        if (!ring) {
            break;
        }
        ++count;
    }
    return count;
}

// The first whole device pixel outside a side at `edge`, by pixel centres.
int justBefore(qreal edge) { return int(std::ceil(edge - 0.5)) - 1; }
int justAfter(qreal edge) { return int(std::floor(edge + 0.5)); }

}  // namespace

void RenderTest::focusRingsStandOut_data() {
    QTest::addColumn<QString>("control");
    for (const char* name : {"txtMoney", "txtYear", "txtNitsu", "txtRate", "txtKaisi", "txtOwari", "Combo1", "Label1"}) {
        QTest::newRow(name) << name;
    }
}

void RenderTest::focusRingsStandOut() {
    QFETCH(QString, control);
    WindowDriver ui;
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window));
    QWidget* window = &ui.window;
    QWidget* elsewhere = ui.element("Command2");
    if (control == "Label1") {  // the home-page link, in the version window
        ui.openVersionWindow();
        window = ui.window.versionWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(WindowDriver::activate(*window));  // no window manager here to make it so
        elsewhere = window->findChild<QWidget*>("Command1");
    }
    QWidget* target = window->findChild<QWidget*>(control);
    elsewhere->setFocus(Qt::TabFocusReason);
    const QImage before = settled(window);
    target->setFocus(Qt::TabFocusReason);

    const QRectF r = deviceRect(target);
    const qreal dpr = target->devicePixelRatioF();
    const int midX = int(r.center().x()), midY = int(r.center().y());
    const auto sides = [&] {
        const QImage now = onScreen(window);
        return QList<int>{ringPixels(now, before, {justBefore(r.left()), midY}, {-1, 0}),
                          ringPixels(now, before, {justAfter(r.right()), midY}, {1, 0}),
                          ringPixels(now, before, {midX, justBefore(r.top())}, {0, -1}),
                          ringPixels(now, before, {midX, justAfter(r.bottom())}, {0, 1})};
    };
    // At least two pixels on every side, at every scale; about two logical pixels.
    const auto thick = [&] {
        const QList<int> found = sides();
        return std::all_of(found.cbegin(), found.cend(), [&](int n) { return n >= 2 && n <= std::ceil(2 * dpr) + 1; });
    };
    QTRY_VERIFY2(thick(), qPrintable(QStringLiteral("left, right, top, bottom: %1 %2 %3 %4")
                                         .arg(sides()[0]).arg(sides()[1]).arg(sides()[2]).arg(sides()[3])));
    // Once the focus moves on, the control looks as designed again.
    elsewhere->setFocus(Qt::TabFocusReason);
    const QRect around = r.toAlignedRect().adjusted(-8, -8, 8, 8);
    QTRY_VERIFY(onScreen(window).copy(around) == before.copy(around));
}

void RenderTest::menuBarShowsWhereTheKeyboardIs_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("F10") << int(Qt::Key_F10);
    QTest::newRow("a lone Alt") << int(Qt::Key_Alt);
}

void RenderTest::menuBarShowsWhereTheKeyboardIs() {
    QFETCH(int, key);
    WindowDriver ui;
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window));
    auto* bar = ui.window.findChild<QMenuBar*>();
    QAction* info = ui.window.findChild<QAction*>("Info");
    const qreal dpr = bar->devicePixelRatioF();
    const QRect item = bar->actionGeometry(info).translated(bar->mapTo(&ui.window, QPoint(0, 0)));
    const QRect itemPixels = QRectF(QPointF(item.topLeft()) * dpr, QSizeF(item.size()) * dpr).toAlignedRect();
    const QPoint barPixel = (QPointF(bar->mapTo(&ui.window, QPoint(bar->width() - 4, bar->height() / 2))) * dpr).toPoint();
    const QImage before = settled(&ui.window);
    const QColor barColour = before.pixelColor(barPixel);

    if (key == Qt::Key_Alt) {
        sendLoneAlt(*ui.element("txtRate"));
    } else {
        QTest::keyClick(ui.element("txtRate"), Qt::Key(key));
    }
    QTRY_VERIFY(bar->hasFocus());
    // The item's ground, a few pixels in from its corner, clear of the text.
    const QPoint ground = itemPixels.topLeft() + QPoint(int(3 * dpr), int(3 * dpr));
    const auto highlighted = [&] {
        const QImage now = onScreen(&ui.window);
        return vantorel::ui::contrast(now.pixelColor(ground), barColour) >= 3.0 && now.pixelColor(barPixel) == barColour;
    };
    QTRY_VERIFY2(highlighted(), qPrintable(onScreen(&ui.window).pixelColor(ground).name() + " on " + barColour.name()));
    // Its text reads on the highlight.
    const QImage now = onScreen(&ui.window);
    const QColor fill = now.pixelColor(ground);
    double strongest = 1.0;
    for (int x = itemPixels.left(); x <= itemPixels.right(); ++x) {
        strongest = std::max(strongest, vantorel::ui::contrast(now.pixelColor(x, itemPixels.center().y()), fill));
    }
    QVERIFY2(strongest >= 4.5, qPrintable(QString::number(strongest)));

    QTest::keyClick(bar, Qt::Key_Escape);
    QTRY_VERIFY(!bar->hasFocus());
    QTRY_VERIFY(onScreen(&ui.window).copy(itemPixels) == before.copy(itemPixels));
}

int main(int argc, char* argv[]) {
    // -save <path> is ours; keep it from Qt Test's own option parser.
    QApplication app(argc, argv);
    RenderTest test;
    QStringList args = app.arguments();
    if (const qsizetype pathAt = args.indexOf(QStringLiteral("-save")); pathAt > 0) {
        args.remove(pathAt, qMin<qsizetype>(2, args.size() - pathAt));
    }
    return QTest::qExec(&test, args);
}

#include "render_test.moc"
