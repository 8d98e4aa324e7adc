#pragma once

// Reads the text of the primary selection or the clipboard for a paste
// without holding up the window. The text belongs to another program, which
// answers when it answers; meanwhile the window goes on drawing and taking
// input.
//
// One read at a time, the one the user asked for last: a new read, or
// withdraw(), ends the one under way quietly (its answer is Withdrawn), so an
// answer meant for an earlier paste is never taken for a later one. A read
// that has brought nothing within 1.5 seconds ends as NoAnswer, so that the
// refusal is heard within two.
//
// Where the text comes from, and what each window system allows:
//   X11       the owner, asked over a connection of the reader's own
//             (x11_selection.h); the window never waits on it;
//   the program's own text, and any text off X11: through QClipboard
//             (clipboard_through_qt.h), which answers at once, but on Wayland
//             reads the owner's pipe itself and holds the window up to a
//             second for an owner that never writes.

#include <QtCore/QObject>
#include <QtGui/QClipboard>

#include <functional>
#include <memory>

#include "ui/desktop/selection_text.h"

class QTimer;

namespace vantorel::ui {

class X11Selection;

class SelectionReader : public QObject {
    Q_OBJECT
public:
    explicit SelectionReader(QObject* parent);
    ~SelectionReader() override;

    // Asks for the text; `answer` runs once, at once or from the event loop.
    void read(QClipboard::Mode mode, std::function<void(SelectionText)> answer);

    // Ends the read under way, if any: its answer is Withdrawn.
    void withdraw();

    // Whether there may be text to paste, asked without waiting on another
    // program: on X11 only whether the text has an owner at all, elsewhere
    // whether the text offered includes a text form.
    bool mayHoldText(QClipboard::Mode mode);

private:
    bool readsThroughQt(QClipboard::Mode mode) const;
    X11Selection* x11();
    void answer(SelectionText text);

    std::unique_ptr<X11Selection> x11_;  // opened at the first read that needs it
    std::function<void(SelectionText)> waiting_;
    QTimer* patience_ = nullptr;
};

}  // namespace vantorel::ui
