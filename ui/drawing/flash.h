#pragma once

// The flash that shows a refusal besides the beep, for people who cannot hear
// the bell: a black and yellow ring round the field that stopped it (or the
// window, where no one field did), for a quarter of a second, then gone
// without a trace. At most three a second, whatever asks for them.

#include <QtCore/QObject>

#include <functional>
#include <optional>

class QWidget;

namespace vantorel::ui {

class RefusalFlash : public QObject {
    Q_OBJECT
public:
    // Milliseconds on a clock that never goes back.
    using Clock = std::function<qint64()>;
    // Runs `then` once `ms` milliseconds have passed on that clock, unless
    // `context` is gone by then.
    using Timer = std::function<void(int ms, QObject* context, std::function<void()> then)>;

    // `clock` measures the rate and `timer` takes each ring away: the
    // window's, as it is given them from outside.
    RefusalFlash(QObject* parent, Clock clock, Timer timer);

    void flash(QWidget& target);

private:
    Clock clock_;
    Timer timer_;
    std::optional<qint64> lastFlash_;
};

}  // namespace vantorel::ui
