#pragma once

// The X11 side of a paste: a connection of its own to the X server Qt
// opened, whose events are read here, not by Qt, so that waiting on another
// program never holds up Qt's. Each read has a window of its own, made for
// it and destroyed when it ends: the owner hands the text to that window, an
// answer is taken only from it, and an answer that comes after the read ended
// (a late owner, a transfer in pieces left unread) goes to a window that is
// gone, where nothing can find it.
//
// A read gets a time of its own from the server first, then asks for the
// text as UTF8_STRING, and where the owner refuses a form, as STRING, TEXT
// and COMPOUND_TEXT in turn. A text the owner sends in pieces (INCR, the X11
// way of sending a large text, which some owners use for any text) is read
// piece by piece up to the largest text taken; one the owner says is larger,
// or that grows beyond it, is refused as too large.
//
// An owner can end the connection itself (KillClient on the window it was
// asked from): the next read opens a new one.

#include <QtGui/QClipboard>

#include <cstdint>
#include <functional>
#include <memory>

#include "ui/desktop/selection_text.h"

class QObject;
struct xcb_connection_t;

namespace vantorel::ui {

// The display Qt opened, which need not be $DISPLAY; null: $DISPLAY.
const char* x11DisplayName();
// The atom of that name on `connection`'s server, made where it is new;
// XCB_ATOM_NONE where the server did not answer.
std::uint32_t x11Atom(xcb_connection_t* connection, const char* name);

class X11Selection {
public:
    // `answered` runs once for each read, from the event loop.
    X11Selection(QObject* parent, std::function<void(SelectionText)> answered);
    ~X11Selection();
    X11Selection(const X11Selection&) = delete;
    X11Selection& operator=(const X11Selection&) = delete;

    bool works() const;
    // Whether anyone holds the selection: the X server answers that itself.
    bool isOwned(QClipboard::Mode mode);
    // Starts a read; one under way must have been ended.
    void ask(QClipboard::Mode mode);
    // Ends the read under way, if any, without an answer.
    void end();

private:
    struct Connection;
    struct Read;
    void readEvents();
    void askInForm(std::size_t form);
    void takeProperty(std::uint32_t property);
    void takePiece();
    void finishText(std::uint32_t type, std::uint8_t format, QByteArray bytes);
    void answer(SelectionText text);

    std::unique_ptr<Connection> connection_;
    std::unique_ptr<Read> read_;
    std::function<void(SelectionText)> answered_;
};

}  // namespace vantorel::ui
