// The pointer as the X server shows it over the program, read back through
// XFixes: what a user sees move, at every scale.

#include <QtTest/QtTest>
#include <QtWidgets/QLabel>

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <cstdlib>
#include <memory>

#include "ui/windows/version_window.h"
#include "window_driver.h"

using vantorel::ui::testing::WindowDriver;

class X11CursorTest : public QObject {
    Q_OBJECT
private slots:
    void theHandOverTheLinkPointsWithItsFingertip();
};

// The hand's hot spot, in the cursor image's own pixels, at the drawn
// fingertip (13, 9 of its 32).
void X11CursorTest::theHandOverTheLinkPointsWithItsFingertip() {
    WindowDriver ui;
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window));
    QWidget* form = ui.openVersionWindow();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    auto* link = form->findChild<QLabel*>("Label1");
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> x(xcb_connect(nullptr, nullptr), xcb_disconnect);
    QVERIFY(!xcb_connection_has_error(x.get()));
    std::free(xcb_xfixes_query_version_reply(x.get(), xcb_xfixes_query_version(x.get(), 4, 0), nullptr));
    const QPoint middle = (QPointF(link->mapTo(form, link->rect().center())) * form->devicePixelRatioF()).toPoint();
    xcb_warp_pointer(x.get(), XCB_NONE, xcb_window_t(form->winId()), 0, 0, 0, 0, qint16(middle.x()), qint16(middle.y()));
    xcb_flush(x.get());

    const int handWidth = link->cursor().pixmap().width();
    QPoint hotSpot;
    const auto handShown = [&] {
        const std::unique_ptr<xcb_xfixes_get_cursor_image_reply_t, decltype(&std::free)> image(
            xcb_xfixes_get_cursor_image_reply(x.get(), xcb_xfixes_get_cursor_image(x.get()), nullptr), std::free);
        if (image == nullptr || image->width != handWidth) {
            return false;
        }
        hotSpot = QPoint(image->xhot, image->yhot);
        return true;
    };
    QTRY_VERIFY(handShown());
    QCOMPARE(hotSpot, (QPointF(13, 9) * (handWidth / 32.0)).toPoint());
}

QTEST_MAIN(X11CursorTest)
#include "x11_cursor_test.moc"
