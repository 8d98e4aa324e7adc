#include "ui/desktop/selection_reader.h"

#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>

#include <utility>

#include "ui/desktop/clipboard_through_qt.h"
#include "ui/desktop/platform.h"
#include "ui/desktop/x11_selection.h"

namespace vantorel::ui {

namespace {

// How long another program may take to hand over its text: short of two
// seconds by enough that the refusal is heard within two, on a busy machine too.
constexpr int kPatienceMs = 1500;

}  // namespace

SelectionReader::SelectionReader(QObject* parent) : QObject(parent), patience_(new QTimer(this)) {
    patience_->setSingleShot(true);
    // A coarse timer may fire a twentieth of its interval late.
    patience_->setTimerType(Qt::PreciseTimer);
    patience_->setInterval(kPatienceMs);
    connect(patience_, &QTimer::timeout, this,
            [this] { answer({.outcome = SelectionText::Outcome::NoAnswer, .text = {}}); });
}

SelectionReader::~SelectionReader() = default;

// The program's own text, and any text off X11, Qt gives.
bool SelectionReader::readsThroughQt(QClipboard::Mode mode) const {
    const QClipboard* qtClipboard = QGuiApplication::clipboard();
    return !onX11() || (mode == QClipboard::Selection ? qtClipboard->ownsSelection() : qtClipboard->ownsClipboard());
}

X11Selection* SelectionReader::x11() {
    // A connection that failed, or that another program ended, is opened anew.
    if (!x11_ || !x11_->works()) {
        x11_ = std::make_unique<X11Selection>(
            this, [this](SelectionText text) { answer(std::move(text)); });
    }
    return x11_->works() ? x11_.get() : nullptr;
}

bool SelectionReader::mayHoldText(QClipboard::Mode mode) {
    if (readsThroughQt(mode)) {
        return clipboardOffersText(mode);
    }
    X11Selection* x11Selection = x11();
    return x11Selection != nullptr && x11Selection->isOwned(mode);
}

void SelectionReader::read(QClipboard::Mode mode, std::function<void(SelectionText)> answer) {
    withdraw();
    if (readsThroughQt(mode)) {
        answer(clipboardTextThroughQt(mode));
        return;
    }
    X11Selection* x11Selection = x11();
    if (x11Selection == nullptr) {
        answer({.outcome = SelectionText::Outcome::NoAnswer, .text = {}});
        return;
    }
    waiting_ = std::move(answer);
    patience_->start();
    x11Selection->ask(mode);
}

void SelectionReader::withdraw() {
    answer({.outcome = SelectionText::Outcome::Withdrawn, .text = {}});
}

// Ends the read under way with `text`, once.
void SelectionReader::answer(SelectionText text) {
    std::function<void(SelectionText)> waiting = std::exchange(waiting_, nullptr);
    if (!waiting) {
        return;
    }
    patience_->stop();
    if (x11_) {
        x11_->end();
    }
    waiting(std::move(text));
}

}  // namespace vantorel::ui
