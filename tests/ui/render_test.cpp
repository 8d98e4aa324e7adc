// Renders the real window on an X server (Xvfb in the test run) and checks
// the design's colours where the design puts them. With -save <path> it saves
// the worked example's picture there, for the README.

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

#include <QtGui/QImage>
#include <QtGui/QScreen>
#include <QtTest/QtTest>

#include "ui/form2.h"
#include "ui/program_icon.h"
#include "window_driver.h"

using vantorel::ui::testing::WindowDriver;

namespace {

// What the X server shows of a top-level window, in device pixels.
QImage onScreen(QWidget* window) {
    QTest::qWait(50);  // let the server take the last paint
    return window->screen()->grabWindow(window->winId()).toImage();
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

xcb_atom_t iconAtom(xcb_connection_t* connection) {
    const char name[] = "_NET_WM_ICON";
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

// A window's _NET_WM_ICON as the server holds it: 32-bit values, empty when unset.
QList<quint32> iconProperty(QWidget* window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11->connection();
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, static_cast<xcb_window_t>(window->winId()), iconAtom(connection),
                         XCB_ATOM_CARDINAL, 0, 1 << 20),
        nullptr);
    QList<quint32> values;
    if (reply != nullptr && reply->format == 32) {
        values.resize(xcb_get_property_value_length(reply) / 4);
        std::memcpy(values.data(), xcb_get_property_value(reply), values.size() * 4);
    }
    std::free(reply);
    return values;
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
    void windowIconHoldsEverySizeAsDrawn();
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
    QCOMPARE(ui.shown("saeki"), QStringLiteral("-37,500"));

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
    const QImage image = onScreen(&ui.window);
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
    for (const auto& e : edges) {
        const int found = placesWith(image, e.from, e.step, e.length, e.across, 2, red);
        QVERIFY2(found == e.length, qPrintable(QStringLiteral("%1 edge: red at %2 of %3 pixels")
                                                   .arg(QLatin1String(e.edge)).arg(found).arg(e.length)));
    }
}

void RenderTest::separatorKeepsBothStrokes() {
    WindowDriver ui;
    ui.window.findChild<QAction*>("Info")->trigger();
    vantorel::ui::Form2* form = ui.window.versionWindow();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    const QImage image = onScreen(form);
    QWidget* upper = form->findChild<QWidget*>("Line1");
    const QColor shadow = upper->palette().color(QPalette::Dark);
    const QColor highlight = upper->palette().color(QPalette::Light);
    const QRect line = deviceRect(upper).toRect();
    const int length = line.width() - 2;
    const auto is = [](QColor want) { return [want](QColor c) { return c.rgb() == want.rgb(); }; };
    const int dark = placesWith(image, line.topLeft() + QPoint(1, 0), {1, 0}, length, {0, 1}, 2, is(shadow));
    const int light = placesWith(image, line.topLeft() + QPoint(1, 0), {1, 0}, length, {0, 1}, 4, is(highlight));
    QCOMPARE(dark, length);
    QCOMPARE(light, length);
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

void RenderTest::windowIconHoldsEverySizeAsDrawn() {
    WindowDriver ui;  // shown, but not yet painted: the icon follows the first paint
    // Watched as a task bar watches it, from a connection of its own.
    xcb_connection_t* watcher = xcb_connect(nullptr, nullptr);
    QVERIFY(!xcb_connection_has_error(watcher));
    const auto id = static_cast<xcb_window_t>(ui.window.winId());
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_request_check(watcher, xcb_change_window_attributes_checked(watcher, id, XCB_CW_EVENT_MASK, &mask));

    QList<quint32> property;
    QTRY_VERIFY((property = iconProperty(&ui.window)).size() > 0);
    // The icon changes whole, never seen half written: one change that makes
    // the property and one that fills it.
    const xcb_atom_t icon = iconAtom(watcher);
    int changes = 0;
    while (xcb_generic_event_t* event = xcb_poll_for_event(watcher)) {
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
            reinterpret_cast<xcb_property_notify_event_t*>(event)->atom == icon) {
            ++changes;
        }
        std::free(event);
    }
    xcb_disconnect(watcher);
    QVERIFY2(changes >= 1 && changes <= 2, qPrintable(QStringLiteral("%1 changes").arg(changes)));
    qsizetype at = 0;
    for (const int pixels : vantorel::ui::kProgramIconSizes) {
        QVERIFY(at + 2 <= property.size());
        QCOMPARE(property[at], quint32(pixels));
        QCOMPARE(property[at + 1], quint32(pixels));
        at += 2;
        const QImage drawn = vantorel::ui::drawProgramIcon(pixels).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(at + pixels * pixels <= property.size());
        for (int y = 0; y < pixels; ++y) {
            const auto* row = reinterpret_cast<const quint32*>(drawn.constScanLine(y));
            if (!std::equal(row, row + pixels, property.constBegin() + at + qsizetype(y) * pixels)) {
                QFAIL(qPrintable(QStringLiteral("row %1 of the %2 px icon differs").arg(y).arg(pixels)));
            }
        }
        at += qsizetype(pixels) * pixels;
    }
    QCOMPARE(at, property.size());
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
