/*
 * Offers the clipboard to a running manager over a second X connection, then clears the selections
 * the program still owns. The second connection lets the request wait in a local event loop while
 * Qt serves the manager's questions on its own connection; a blocking wait would stop Qt from
 * handing over the text. The manager's answer, a lost connection or the timeout ends the wait.
 */
#include "ui/desktop/clipboard_at_exit.h"

#include <QtCore/QEventLoop>
#include <QtCore/QSocketNotifier>
#include <QtCore/QTimer>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

#include <cstdlib>

#include <xcb/xcb.h>

#include "ui/desktop/platform.h"
#include "ui/desktop/x11_selection.h"

namespace vantorel::ui {

namespace {

// Asks the clipboard manager, if one runs, to keep the clipboard, and waits
// for its answer while Qt hands it the text.
void askTheManager(int patienceMs) {
    xcb_connection_t* c = xcb_connect(x11DisplayName(), nullptr);
    if (xcb_connection_has_error(c) == 0) {
        const xcb_atom_t manager = x11Atom(c, "CLIPBOARD_MANAGER");
        xcb_get_selection_owner_reply_t* owner =
            xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, manager), nullptr);
        if (owner != nullptr && owner->owner != XCB_NONE) {
            const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
            // A selection request needs a window to receive its answer; this one is never mapped
            // and goes when the connection closes.
            const xcb_window_t window = xcb_generate_id(c);
            xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                              XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, 0, nullptr);
            xcb_convert_selection(c, window, manager, x11Atom(c, "SAVE_TARGETS"),
                                  x11Atom(c, "VANTOREL_SAVED"), XCB_CURRENT_TIME);
            // xcb buffers requests, so without this the manager might not be asked before the wait
            // begins.
            xcb_flush(c);
            QEventLoop waiting;
            QSocketNotifier answers(xcb_get_file_descriptor(c), QSocketNotifier::Read);
            const auto read = [&] {
                while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
                    // The top bit marks an event sent by another client, as this answer is, so it
                    // is masked off. A refusal ends the wait too.
                    if ((event->response_type & ~0x80) == XCB_SELECTION_NOTIFY) {
                        waiting.quit();
                    }
                    std::free(event);
                }
                if (xcb_connection_has_error(c) != 0) {
                    waiting.quit();
                }
            };
            QObject::connect(&answers, &QSocketNotifier::activated, &waiting, read);
            QTimer::singleShot(patienceMs, &waiting, &QEventLoop::quit);
            // Such an event would not wake the notifier, and a quit before exec() would be lost,
            // so the read runs inside the loop.
            QTimer::singleShot(0, &waiting, read);  // an answer already in xcb's queue
            waiting.exec(QEventLoop::ExcludeUserInputEvents);
        }
        std::free(owner);
    }
    xcb_disconnect(c);
}

}  // namespace

void handOverClipboard(int patienceMs) {
    if (!onX11()) {
        return;
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->ownsClipboard()) {
        askTheManager(patienceMs);
    }
    // A manager that kept the text owns it now; what is still the program's
    // goes with it.
    for (QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection}) {
        // Checked afresh for each mode, so that text another program now owns is left alone.
        if (mode == QClipboard::Clipboard ? clipboard->ownsClipboard() : clipboard->ownsSelection()) {
            clipboard->clear(mode);
        }
    }
}

}  // namespace vantorel::ui
