#pragma once

// The flash that shows a refusal besides the beep, for people who cannot hear
// the bell: a black and yellow ring round the field that stopped it (or the
// window, where no one field did), for a quarter of a second, then gone
// without a trace. At most three a second, whatever asks for them.

#include <QtCore/QObject>

#include <optional>

#include "ui/drawing/clock.h"

class QWidget;

namespace vantorel::ui {

class RefusalFlash : public QObject {
    Q_OBJECT
public:
    // `clock` measures the rate and takes each ring away: the window's, as it
    // is given it from outside.
    RefusalFlash(QObject* parent, Clock& clock);

    void flash(QWidget& target);

private:
    Clock& clock_;
    std::optional<qint64> lastFlash_;
};

}  // namespace vantorel::ui
