// Where there is no X11 (Windows), there is no X server to ask: every paste
// reads through QClipboard, and this side of the reader never works.

#include "ui/desktop/x11_selection.h"

namespace vantorel::ui {

struct X11Selection::Connection {};
struct X11Selection::Read {};

X11Selection::X11Selection(QObject*, std::function<void(SelectionText)> answered) : answered_(std::move(answered)) {}
X11Selection::~X11Selection() = default;

bool X11Selection::works() const {
    return false;
}

bool X11Selection::isOwned(QClipboard::Mode) {
    return false;
}

void X11Selection::ask(QClipboard::Mode) {}

void X11Selection::end() {}

}  // namespace vantorel::ui
