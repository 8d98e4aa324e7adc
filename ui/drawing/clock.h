#pragma once

// The time as the windows keep it, for what they time themselves (a
// refusal's flash): the desktop's clock in the program, a test's own in the
// tests.

#include <QtCore/QtGlobal>

#include <functional>

class QObject;

namespace vantorel::ui {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds on a clock that never goes back.
    virtual qint64 now() = 0;
    // Runs `then` once `ms` milliseconds have passed on that clock, unless
    // `context` is gone by then.
    virtual void after(int ms, QObject* context, std::function<void()> then) = 0;
};

}  // namespace vantorel::ui
