#pragma once

// A clock that moves only when a test moves it: a refusal's ring stays on
// screen until the test lets the time pass, however slowly the machine draws.

#include <QtCore/QPointer>

#include <functional>
#include <utility>
#include <vector>

#include "ui/drawing/clock.h"

namespace vantorel::ui::testing {

class ManualClock final : public Clock {
public:
    qint64 now() override { return now_; }
    void after(int ms, QObject* context, std::function<void()> then) override {
        waiting_.push_back({now_ + ms, context, std::move(then)});
    }

    // Moves the clock on and runs whatever has come due, in order.
    void advance(qint64 ms) {
        now_ += ms;
        std::vector<Waiting> due;
        std::vector<Waiting> later;
        for (Waiting& w : waiting_) {
            (w.at <= now_ ? due : later).push_back(std::move(w));
        }
        waiting_ = std::move(later);
        for (Waiting& w : due) {
            if (w.context) {
                w.then();
            }
        }
    }

private:
    struct Waiting {
        qint64 at;
        QPointer<QObject> context;
        std::function<void()> then;
    };
    qint64 now_ = 1'000;
    std::vector<Waiting> waiting_;
};

}  // namespace vantorel::ui::testing
