#include "ui/desktop/selection_reader.h"

#include <QtCore/QSocketNotifier>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>

#include <cstdlib>
#include <utility>

#include <xcb/xcb.h>

#include "ui/desktop/platform.h"

namespace vantorel::ui {

namespace {

// How long another program may take to hand over its text.
constexpr int kPatienceMs = 2000;
// Far more than any field holds, spaces and units round the number included;
// a longer text is refused as too long without being read.
constexpr uint32_t kLargestTextBytes = 64 * 1024;

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t found = reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

}  // namespace

// A connection of its own to the X server, with a window no one sees that
// the owner hands the text to. Its events are read here, not by Qt, so that
// waiting for them never holds up Qt's.
struct SelectionReader::X11 {
    X11() {
        connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection) != 0) {
            return;
        }
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        window = xcb_generate_id(connection);
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, 0, nullptr);
        primary = XCB_ATOM_PRIMARY;
        clipboard = atom(connection, "CLIPBOARD");
        utf8 = atom(connection, "UTF8_STRING");
        incremental = atom(connection, "INCR");
        property = atom(connection, "VANTOREL_PASTE");
        xcb_flush(connection);
    }
    ~X11() { xcb_disconnect(connection); }
    X11(const X11&) = delete;
    X11& operator=(const X11&) = delete;

    bool works() const { return xcb_connection_has_error(connection) == 0 && window != 0; }

    // Asks the owner for the text, as UTF-8 or (where it has none) Latin-1.
    void ask(xcb_atom_t selection, xcb_atom_t target) {
        asked = selection;
        asking = target;
        xcb_delete_property(connection, window, property);
        xcb_convert_selection(connection, window, selection, target, property, XCB_CURRENT_TIME);
        xcb_flush(connection);
    }

    xcb_connection_t* connection = nullptr;
    xcb_window_t window = 0;
    xcb_atom_t primary = XCB_ATOM_NONE;
    xcb_atom_t clipboard = XCB_ATOM_NONE;
    xcb_atom_t utf8 = XCB_ATOM_NONE;
    xcb_atom_t incremental = XCB_ATOM_NONE;
    xcb_atom_t property = XCB_ATOM_NONE;
    xcb_atom_t asked = XCB_ATOM_NONE;   // the selection of the read under way
    xcb_atom_t asking = XCB_ATOM_NONE;  // and the form it was asked in
    QSocketNotifier* events = nullptr;
};

SelectionReader::SelectionReader(QObject* parent) : QObject(parent) {}

SelectionReader::~SelectionReader() = default;

// The program's own text, and any text off X11, Qt gives at once.
bool SelectionReader::readsThroughQt(QClipboard::Mode mode) const {
    const QClipboard* qtClipboard = QGuiApplication::clipboard();
    return !onX11() || (mode == QClipboard::Selection ? qtClipboard->ownsSelection() : qtClipboard->ownsClipboard());
}

bool SelectionReader::openX11() {
    if (!x11_) {
        x11_ = std::make_unique<X11>();
        if (x11_->works()) {
            x11_->events = new QSocketNotifier(xcb_get_file_descriptor(x11_->connection), QSocketNotifier::Read, this);
            connect(x11_->events, &QSocketNotifier::activated, this, &SelectionReader::readWindowSystemEvents);
        }
    }
    return x11_->works();
}

bool SelectionReader::mayHoldText(QClipboard::Mode mode) {
    if (readsThroughQt(mode)) {
        return !QGuiApplication::clipboard()->text(mode).isEmpty();
    }
    if (!openX11()) {
        return false;
    }
    // The X server answers this itself; the owner is not asked.
    const xcb_atom_t selection = mode == QClipboard::Selection ? x11_->primary : x11_->clipboard;
    xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
        x11_->connection, xcb_get_selection_owner(x11_->connection, selection), nullptr);
    const bool owned = reply != nullptr && reply->owner != XCB_NONE;
    std::free(reply);
    return owned;
}

void SelectionReader::read(QClipboard::Mode mode, std::function<void(SelectionText)> answer) {
    if (waiting_) {
        this->answer({.outcome = SelectionText::Outcome::NoAnswer, .text = {}});
    }
    if (readsThroughQt(mode)) {
        answer({.outcome = SelectionText::Outcome::Text, .text = QGuiApplication::clipboard()->text(mode)});
        return;
    }
    if (!openX11()) {
        answer({.outcome = SelectionText::Outcome::NoAnswer, .text = {}});
        return;
    }
    waiting_ = std::move(answer);
    const int request = ++request_;
    x11_->ask(mode == QClipboard::Selection ? x11_->primary : x11_->clipboard, x11_->utf8);
    QTimer::singleShot(kPatienceMs, this, [this, request] {
        if (request == request_ && waiting_) {
            this->answer({.outcome = SelectionText::Outcome::NoAnswer, .text = {}});
        }
    });
}

void SelectionReader::answer(SelectionText text) {
    std::function<void(SelectionText)> waiting = std::exchange(waiting_, nullptr);
    if (waiting) {
        waiting(std::move(text));
    }
}

void SelectionReader::readWindowSystemEvents() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(x11_->connection)) {
        const bool notify = (event->response_type & ~0x80) == XCB_SELECTION_NOTIFY;
        const auto* handed = reinterpret_cast<const xcb_selection_notify_event_t*>(event);
        if (notify && waiting_ && handed->requestor == x11_->window && handed->selection == x11_->asked &&
            handed->target == x11_->asking) {
            if (handed->property == XCB_ATOM_NONE) {
                // No UTF-8 form: Latin-1, as the oldest programs have it; then nothing.
                if (x11_->asking == x11_->utf8) {
                    x11_->ask(x11_->asked, XCB_ATOM_STRING);
                } else {
                    answer({.outcome = SelectionText::Outcome::Text, .text = {}});
                }
            } else {
                const xcb_get_property_cookie_t cookie =
                    xcb_get_property(x11_->connection, 1, x11_->window, x11_->property, XCB_GET_PROPERTY_TYPE_ANY, 0,
                                     kLargestTextBytes / 4);
                xcb_get_property_reply_t* reply = xcb_get_property_reply(x11_->connection, cookie, nullptr);
                if (reply == nullptr) {
                    answer({.outcome = SelectionText::Outcome::NoAnswer, .text = {}});
                } else if (reply->type == x11_->incremental || reply->bytes_after > 0) {
                    answer({.outcome = SelectionText::Outcome::TooLarge, .text = {}});
                } else {
                    const auto* bytes = static_cast<const char*>(xcb_get_property_value(reply));
                    const int length = xcb_get_property_value_length(reply);
                    answer({.outcome = SelectionText::Outcome::Text,
                            .text = reply->type == x11_->utf8 ? QString::fromUtf8(bytes, length)
                                                              : QString::fromLatin1(bytes, length)});
                }
                std::free(reply);
            }
        }
        std::free(event);
    }
    if (xcb_connection_has_error(x11_->connection) != 0) {
        x11_->events->setEnabled(false);
        answer({.outcome = SelectionText::Outcome::NoAnswer, .text = {}});
    }
}

}  // namespace vantorel::ui
