// The main window's icon on X11, written by hand: Qt gathers every size into
// one array before it sends any, a copy of each picture and about 360 KiB of
// array held at once. Here each size goes to the server a strip at a time, so
// no more than one strip is ever held. The strips gather in a property of our
// own, which then trades places with the icon property in one step: a task
// bar that watches the icon sees it change once, never half written.

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <QtGui/QGuiApplication>
#include <QtWidgets/QWidget>

#include "ui/program_icon.h"
#include "ui/toolkit.h"

namespace vantorel::ui {

namespace {

constexpr int kStripPixels = 4096;  // 16 KiB a strip

xcb_intern_atom_cookie_t askForAtom(xcb_connection_t* connection, const char* name) {
    return xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
}

xcb_atom_t atomFrom(xcb_connection_t* connection, xcb_intern_atom_cookie_t asked) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, asked, nullptr);
    const xcb_atom_t atom = reply == nullptr ? xcb_atom_t(XCB_ATOM_NONE) : reply->atom;
    std::free(reply);
    return atom;
}

}  // namespace

void giveWindowIcon(QWidget& window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 == nullptr ? nullptr : x11->connection();
    if (connection == nullptr) {
        window.setWindowIcon(programIcon());
        return;
    }
    // Both names asked for before either answer is awaited: one round trip.
    const xcb_intern_atom_cookie_t askedIcon = askForAtom(connection, "_NET_WM_ICON");
    const xcb_intern_atom_cookie_t askedStrips = askForAtom(connection, "_VANTOREL_ICON_STRIPS");
    const xcb_atom_t icon = atomFrom(connection, askedIcon);
    const xcb_atom_t gathering = atomFrom(connection, askedStrips);
    if (icon == XCB_ATOM_NONE || gathering == XCB_ATOM_NONE) {
        window.setWindowIcon(programIcon());
        return;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    // _NET_WM_ICON: for each size its width and height, then its rows of
    // 32-bit ARGB, all of them one after the other.
    uint8_t mode = XCB_PROP_MODE_REPLACE;
    for (const int pixels : kProgramIconSizes) {
        const uint32_t size[] = {static_cast<uint32_t>(pixels), static_cast<uint32_t>(pixels)};
        xcb_change_property(connection, mode, id, gathering, XCB_ATOM_CARDINAL, 32, 2, size);
        mode = XCB_PROP_MODE_APPEND;
        const int rowsPerStrip = std::max(1, kStripPixels / pixels);
        for (int top = 0; top < pixels; top += rowsPerStrip) {
            const QImage strip = drawProgramIconRows(pixels, top, std::min(rowsPerStrip, pixels - top));
            // Opaque, so its premultiplied pixels are the plain ones; 32-bit
            // values go in this client's byte order and the server turns them.
            xcb_change_property(connection, mode, id, gathering, XCB_ATOM_CARDINAL, 32,
                                static_cast<uint32_t>(strip.width() * strip.height()), strip.constBits());
        }
    }
    // Both properties must exist to trade places; an empty icon reads as none.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, icon, XCB_ATOM_CARDINAL, 32, 0, nullptr);
    const xcb_atom_t pair[] = {icon, gathering};
    xcb_rotate_properties(connection, id, 2, 1, pair);
    xcb_delete_property(connection, id, gathering);
    xcb_flush(connection);
}

}  // namespace vantorel::ui
