#include "ui/desktop/x11_selection.h"

#include <QtCore/QObject>
#include <QtCore/QSocketNotifier>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>

#include <array>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <xcb/xcb.h>

#include "ui/desktop/x11_selection_text.h"

// Last, and kept out of the unity build: Xlib defines macros (None, Bool,
// Status...) that would clash with the code after it. Only the name of the
// display Qt opened is read through it.
#include <X11/Xlib.h>

namespace vantorel::ui {

namespace {

// Far more than any field holds, spaces and units round the number included;
// a longer text is refused as too long without being read.
constexpr std::uint32_t kLargestTextBytes = 64 * 1024;

// The forms a text is asked in, the best first.
constexpr std::array<const char*, 4> kForms = {"UTF8_STRING", "STRING", "TEXT", "COMPOUND_TEXT"};

}  // namespace

std::uint32_t x11Atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t found = reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

const char* x11DisplayName() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr && x11->display() != nullptr ? XDisplayString(x11->display()) : nullptr;
}

struct X11Selection::Connection {
    Connection() : connection(xcb_connect(x11DisplayName(), nullptr)) {
        if (xcb_connection_has_error(connection) != 0) {
            return;
        }
        root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        clipboard = x11Atom(connection, "CLIPBOARD");
        for (std::size_t i = 0; i < kForms.size(); ++i) {
            forms[i] = x11Atom(connection, kForms[i]);
        }
        incremental = x11Atom(connection, "INCR");
        property = x11Atom(connection, "VANTOREL_PASTE");
    }
    ~Connection() { xcb_disconnect(connection); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool works() const { return xcb_connection_has_error(connection) == 0 && root != nullptr; }
    xcb_atom_t selection(QClipboard::Mode mode) const {
        return mode == QClipboard::Selection ? xcb_atom_t(XCB_ATOM_PRIMARY) : clipboard;
    }

    xcb_connection_t* connection;
    const xcb_screen_t* root = nullptr;
    xcb_atom_t clipboard = XCB_ATOM_NONE;
    std::array<xcb_atom_t, kForms.size()> forms{};
    xcb_atom_t incremental = XCB_ATOM_NONE;
    xcb_atom_t property = XCB_ATOM_NONE;
    std::unique_ptr<QSocketNotifier> events;
};

// One read: its own window, the selection it asks for, the time the server
// gave it, and the form asked in last.
struct X11Selection::Read {
    xcb_window_t window = 0;
    xcb_atom_t selection = XCB_ATOM_NONE;
    bool stamped = false;
    xcb_timestamp_t time = XCB_CURRENT_TIME;
    std::size_t form = 0;
    bool inPieces = false;  // the owner sends the text in pieces
    QByteArray pieces;      // what came of them so far, in the first piece's type and format
    std::uint32_t piecesType = XCB_ATOM_NONE;
    std::uint8_t piecesFormat = 8;
};

X11Selection::X11Selection(QObject* parent, std::function<void(SelectionText)> answered)
    : connection_(std::make_unique<Connection>()), answered_(std::move(answered)) {
    if (connection_->works()) {
        connection_->events = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection_->connection),
                                                                QSocketNotifier::Read);
        QObject::connect(connection_->events.get(), &QSocketNotifier::activated, parent, [this] { readEvents(); });
    }
}

X11Selection::~X11Selection() {
    end();
}

bool X11Selection::works() const {
    return connection_->works();
}

bool X11Selection::isOwned(QClipboard::Mode mode) {
    xcb_connection_t* c = connection_->connection;
    xcb_get_selection_owner_reply_t* reply =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, connection_->selection(mode)), nullptr);
    const bool owned = reply != nullptr && reply->owner != XCB_NONE;
    std::free(reply);
    // Waiting for the reply may have taken an owner's answer off the socket
    // into xcb's queue, where the socket's notifier would never see it.
    QTimer::singleShot(0, connection_->events.get(), [this] { readEvents(); });
    return owned;
}

void X11Selection::ask(QClipboard::Mode mode) {
    end();
    xcb_connection_t* c = connection_->connection;
    read_ = std::make_unique<Read>();
    read_->selection = connection_->selection(mode);
    read_->window = xcb_generate_id(c);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, read_->window, connection_->root->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, connection_->root->root_visual, XCB_CW_EVENT_MASK, &events);
    // Appending nothing to a property changes nothing but tells the window
    // the server's time, which the request for the text then carries.
    xcb_change_property(c, XCB_PROP_MODE_APPEND, read_->window, connection_->property, XCB_ATOM_STRING, 8, 0,
                        nullptr);
    xcb_flush(c);
}

void X11Selection::askInForm(std::size_t form) {
    read_->form = form;
    xcb_convert_selection(connection_->connection, read_->window, read_->selection, connection_->forms[form],
                          connection_->property, read_->time);
    xcb_flush(connection_->connection);
}

void X11Selection::end() {
    if (read_) {
        xcb_destroy_window(connection_->connection, read_->window);
        xcb_flush(connection_->connection);
        read_.reset();
    }
}

void X11Selection::answer(SelectionText text) {
    end();
    answered_(std::move(text));
}

void X11Selection::readEvents() {
    xcb_connection_t* c = connection_->connection;
    while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
        const auto type = event->response_type & ~0x80;
        if (type == XCB_PROPERTY_NOTIFY) {
            const auto* changed = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if (read_ && read_->inPieces && changed->window == read_->window &&
                changed->atom == connection_->property && changed->state == XCB_PROPERTY_NEW_VALUE) {
                takePiece();
            } else if (read_ && !read_->stamped && changed->window == read_->window) {
                read_->stamped = true;
                read_->time = changed->time;
                // Gone again, so that an owner that writes nothing is not
                // taken to have written an empty text.
                xcb_delete_property(c, read_->window, connection_->property);
                askInForm(0);
            }
        } else if (type == XCB_SELECTION_NOTIFY) {
            const auto* handed = reinterpret_cast<const xcb_selection_notify_event_t*>(event);
            if (read_ && read_->stamped && handed->requestor == read_->window &&
                handed->target == connection_->forms[read_->form]) {
                if (handed->property != XCB_ATOM_NONE) {
                    takeProperty(handed->property);
                } else if (read_->form + 1 < kForms.size()) {
                    askInForm(read_->form + 1);  // refused in this form: the next
                } else {
                    answer({.outcome = SelectionText::Outcome::NoAnswer, .text = {}});
                }
            }
        }
        std::free(event);
    }
    if (xcb_connection_has_error(c) != 0) {
        connection_->events->setEnabled(false);
        if (read_) {
            answer({.outcome = SelectionText::Outcome::NoAnswer, .text = {}});
        }
    }
}

// Reads what the owner wrote, leaving it in place; the window's end takes it
// away. An owner that sends the text in pieces writes their total size
// instead, and sends the first piece once that is deleted.
void X11Selection::takeProperty(std::uint32_t property) {
    xcb_connection_t* c = connection_->connection;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, read_->window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, kLargestTextBytes / 4),
        nullptr);
    if (reply == nullptr || reply->type == XCB_ATOM_NONE) {
        std::free(reply);
        answer({.outcome = SelectionText::Outcome::NoAnswer, .text = {}});  // said it wrote the text, and did not
        return;
    }
    if (reply->type == connection_->incremental) {
        const bool sized = reply->format == 32 && xcb_get_property_value_length(reply) >= 4;
        std::uint32_t size = 0;
        if (sized) {
            std::memcpy(&size, xcb_get_property_value(reply), sizeof size);
        }
        std::free(reply);
        if (size > kLargestTextBytes) {
            answer({.outcome = SelectionText::Outcome::TooLarge, .text = {}});  // refused unread
            return;
        }
        read_->inPieces = true;
        xcb_delete_property(c, read_->window, property);
        xcb_flush(c);
        return;
    }
    if (reply->bytes_after > 0) {
        std::free(reply);
        answer({.outcome = SelectionText::Outcome::TooLarge, .text = {}});
        return;
    }
    const std::uint32_t type = reply->type;
    const std::uint8_t format = reply->format;
    QByteArray bytes(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
    std::free(reply);
    finishText(type, format, std::move(bytes));
}

// The next piece, taken off the property (which asks the owner for the one
// after); an empty piece ends the text.
void X11Selection::takePiece() {
    xcb_connection_t* c = connection_->connection;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c,
        xcb_get_property(c, 1, read_->window, connection_->property, XCB_GET_PROPERTY_TYPE_ANY, 0,
                         kLargestTextBytes / 4 + 1),
        nullptr);
    xcb_flush(c);
    if (reply == nullptr) {
        answer({.outcome = SelectionText::Outcome::NoAnswer, .text = {}});
        return;
    }
    const int length = xcb_get_property_value_length(reply);
    if (length > 0) {
        if (read_->pieces.isEmpty()) {
            read_->piecesType = reply->type;
            read_->piecesFormat = reply->format;
        }
        read_->pieces.append(static_cast<const char*>(xcb_get_property_value(reply)), length);
    }
    std::free(reply);
    if (read_->pieces.size() > qsizetype(kLargestTextBytes)) {
        answer({.outcome = SelectionText::Outcome::TooLarge, .text = {}});
    } else if (length == 0) {
        finishText(read_->piecesType, read_->piecesFormat, std::exchange(read_->pieces, {}));
    }
}

void X11Selection::finishText(std::uint32_t type, std::uint8_t format, QByteArray bytes) {
    const auto& forms = connection_->forms;
    const X11TextType textType = type == forms[0]   ? X11TextType::Utf8String
                                 : type == forms[1] ? X11TextType::String
                                 : type == forms[2] ? X11TextType::Text
                                 : type == forms[3] ? X11TextType::CompoundText
                                                    : X11TextType::Other;
    answer(readX11Text(textType, format, std::move(bytes)));
}

}  // namespace vantorel::ui
