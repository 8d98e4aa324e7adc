#pragma once

// Another program on the same X server that holds the clipboard or the
// primary selection and answers requests for it as it is told to: at once or
// late, in some forms only, in pieces, wrongly, or not at all. It runs on the
// test's own event loop over a connection of its own.

#include <QtCore/QByteArray>
#include <QtCore/QSocketNotifier>
#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>

#include <cstdlib>
#include <functional>
#include <memory>

#include <xcb/xcb.h>

namespace vantorel::ui::testing {

// Until this program has heard that another one took `mode` from it, where it
// held it. In a session the news comes before any click that follows, down
// the same connection; a test's click comes straight in and could overtake it,
// and the program would then take the other's text for its own.
inline void hearTheSelectionTaken(QClipboard::Mode mode) {
    const bool heard = QTest::qWaitFor(
        [mode] {
            const QClipboard* clipboard = QGuiApplication::clipboard();
            return !(mode == QClipboard::Selection ? clipboard->ownsSelection() : clipboard->ownsClipboard());
        },
        10000);
    if (!heard) {
        qWarning("this program never heard that another took the selection");
    }
}

class SelectionOwner {
public:
    enum class Answer {
        Text,                  // writes the text in the form asked for
        RefuseEveryForm,       // answers each request with no property
        NotifyWithoutWriting,  // says it wrote the text, and did not
        WriteAnotherProperty,  // writes it where it was not asked to
        InPieces,              // sends it in pieces of three bytes (INCR)
        KillRequestor,         // ends the connection of the program that asked (KillClient)
        Never                  // takes the selection and never answers
    };
    struct Behaviour {
        QByteArray text;
        Answer answer = Answer::Text;
        int delayMs = 0;
        QStringList forms{"UTF8_STRING", "STRING"};  // the forms it answers; others are refused
        QByteArray writtenType;                      // the type it writes; empty: the form asked for
        int format = 8;
        std::function<void()> afterAnswering;        // runs once its answer is on the server
    };
    // An owner that answers with `text` after `delayMs`.
    static Behaviour answering(QByteArray text, int delayMs = 0, Answer answer = Answer::Text) {
        Behaviour behaviour;
        behaviour.text = std::move(text);
        behaviour.delayMs = delayMs;
        behaviour.answer = answer;
        return behaviour;
    }

    explicit SelectionOwner(Behaviour behaviour, QClipboard::Mode mode = QClipboard::Clipboard)
        : behaviour_(std::move(behaviour)), connection_(xcb_connect(nullptr, nullptr)) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        window_ = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, 0, nullptr);
        selection_ = mode == QClipboard::Selection ? xcb_atom_t(XCB_ATOM_PRIMARY) : atom("CLIPBOARD");
        xcb_set_selection_owner(connection_, window_, selection_, XCB_CURRENT_TIME);
        sync();
        hearTheSelectionTaken(mode);
        events_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection_), QSocketNotifier::Read);
        QObject::connect(events_.get(), &QSocketNotifier::activated, events_.get(), [this] { readEvents(); });
    }
    ~SelectionOwner() {
        events_.reset();
        xcb_disconnect(connection_);
    }
    SelectionOwner(const SelectionOwner&) = delete;
    SelectionOwner& operator=(const SelectionOwner&) = delete;

    // The requests that came, and those answered, so far.
    int requested() const { return requested_; }
    int answered() const { return answered_; }

private:
    struct Request {
        xcb_window_t requestor;
        xcb_atom_t target;
        xcb_atom_t property;
        xcb_timestamp_t time;
    };

    xcb_atom_t atom(const QByteArray& name) {
        if (name == "STRING") {
            return XCB_ATOM_STRING;
        }
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, uint16_t(name.size()), name.data()),
                                  nullptr);
        const xcb_atom_t found = reply->atom;
        std::free(reply);
        return found;
    }
    // Until the server has done everything asked of it so far. Events that
    // came meanwhile wait in xcb's queue, where the socket's notifier would
    // not see them.
    void sync() {
        std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
        if (events_) {
            QTimer::singleShot(0, events_.get(), [this] { readEvents(); });
        }
    }

    void readEvents() {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            const auto type = event->response_type & ~0x80;
            if (type == XCB_SELECTION_REQUEST) {
                const auto* asked = reinterpret_cast<const xcb_selection_request_event_t*>(event);
                const Request request{asked->requestor, asked->target, asked->property, asked->time};
                ++requested_;
                if (behaviour_.answer != Answer::Never) {
                    QTimer::singleShot(behaviour_.delayMs, events_.get(), [this, request] { answer(request); });
                }
            } else if (type == XCB_PROPERTY_NOTIFY) {
                const auto* changed = reinterpret_cast<const xcb_property_notify_event_t*>(event);
                if (changed->state == XCB_PROPERTY_DELETE && changed->window == piecesTo_.requestor &&
                    changed->atom == piecesTo_.property) {
                    sendNextPiece();
                }
            }
            std::free(event);
        }
    }

    void answer(const Request& request) {
        bool offered = false;
        for (const QString& form : behaviour_.forms) {
            offered = offered || atom(form.toLatin1()) == request.target;
        }
        xcb_atom_t property = request.property;
        if (behaviour_.answer == Answer::KillRequestor) {
            xcb_kill_client(connection_, request.requestor);
            sync();
            ++answered_;
            return;
        }
        if (!offered || behaviour_.answer == Answer::RefuseEveryForm) {
            property = XCB_ATOM_NONE;
        } else if (behaviour_.answer == Answer::InPieces) {
            piecesTo_ = request;
            sent_ = 0;
            const uint32_t watch = XCB_EVENT_MASK_PROPERTY_CHANGE;
            xcb_change_window_attributes(connection_, request.requestor, XCB_CW_EVENT_MASK, &watch);
            const uint32_t size = uint32_t(behaviour_.text.size());
            xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, request.requestor, request.property, atom("INCR"),
                                32, 1, &size);
        } else if (behaviour_.answer != Answer::NotifyWithoutWriting) {
            const xcb_atom_t written = behaviour_.writtenType.isEmpty() ? request.target : atom(behaviour_.writtenType);
            const xcb_atom_t where =
                behaviour_.answer == Answer::WriteAnotherProperty ? atom("SOMEWHERE_ELSE") : request.property;
            const int itemBytes = behaviour_.format / 8;
            xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, request.requestor, where, written,
                                uint8_t(behaviour_.format), uint32_t(behaviour_.text.size() / itemBytes),
                                behaviour_.text.constData());
        }
        xcb_selection_notify_event_t notify{};
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.time = request.time;
        notify.requestor = request.requestor;
        notify.selection = selection_;
        notify.target = request.target;
        notify.property = property;
        xcb_send_event(connection_, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&notify));
        sync();
        ++answered_;
        if (behaviour_.afterAnswering) {
            behaviour_.afterAnswering();
        }
    }

    void sendNextPiece() {
        const QByteArray piece = behaviour_.text.mid(sent_, 3);
        sent_ += piece.size();
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, piecesTo_.requestor, piecesTo_.property,
                            piecesTo_.target, 8, uint32_t(piece.size()), piece.constData());
        xcb_flush(connection_);
    }

    Behaviour behaviour_;
    xcb_connection_t* connection_;
    xcb_window_t window_ = 0;
    xcb_atom_t selection_ = XCB_ATOM_NONE;
    std::unique_ptr<QSocketNotifier> events_;
    int requested_ = 0;
    int answered_ = 0;
    Request piecesTo_{};
    qsizetype sent_ = 0;
};

}  // namespace vantorel::ui::testing
