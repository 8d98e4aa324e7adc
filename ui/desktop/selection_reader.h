#pragma once

// Reads the text of the primary selection or the clipboard for a paste
// without holding up the window. On X11 the text belongs to another program,
// which answers when it answers: the window goes on drawing and taking input
// meanwhile, an answer that has not come within two seconds ends the wait,
// and a text the owner sends in pieces (the X11 way of sending a large text,
// far beyond what any field holds) is not read at all. Where the program owns
// the text itself, or is not on X11, Qt gives it at once.

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtGui/QClipboard>

#include <functional>
#include <memory>

namespace vantorel::ui {

struct SelectionText {
    enum class Outcome {
        Text,      // `text` holds it, empty where there is none
        TooLarge,  // larger than anything a field could take
        NoAnswer   // the owner did not answer in time, or the window system failed
    };
    Outcome outcome = Outcome::Text;
    QString text;
};

class SelectionReader : public QObject {
    Q_OBJECT
public:
    explicit SelectionReader(QObject* parent);
    ~SelectionReader() override;

    // Asks for the text; `answer` runs once, at once or from the event loop.
    // A read asked for while another is under way ends that one as NoAnswer.
    void read(QClipboard::Mode mode, std::function<void(SelectionText)> answer);

    // Whether there may be text to paste, asked without waiting on another
    // program: on X11 only whether the text has an owner at all.
    bool mayHoldText(QClipboard::Mode mode);

private:
    struct X11;
    bool readsThroughQt(QClipboard::Mode mode) const;
    bool openX11();
    void answer(SelectionText text);
    void readWindowSystemEvents();

    std::unique_ptr<X11> x11_;  // opened at the first read that needs it
    std::function<void(SelectionText)> waiting_;
    int request_ = 0;  // counts the reads, so that a late timer knows its own
};

}  // namespace vantorel::ui
