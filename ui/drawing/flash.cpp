/*
 * Shows a refusal as a ring widget laid over the target, dropping requests that come too soon
 * after the last ring shown. The clock passed in decides whether a ring may appear; the timer
 * passed in has it removed.
 */
#include "ui/drawing/flash.h"

#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

#include <utility>

#include "ui/drawing/colours.h"
#include "ui/drawing/outline.h"

namespace vantorel::ui {

namespace {

constexpr int kFlashMs = 250;
constexpr qint64 kFlashesApartMs = 334;  // never more than three a second

// Black outside, yellow inside: one of the two reads on any ground, light or dark.
class FlashRing : public QWidget {
public:
    explicit FlashRing(QWidget& target) : QWidget(&target) {
        setObjectName(QStringLiteral("refusalFlash"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(target.rect());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        fillOutline(painter, rect(), 2, colour::kBlack);
        fillOutline(painter, rect().adjusted(2, 2, -2, -2), 2, colour::kYellow);
    }
};

}  // namespace

RefusalFlash::RefusalFlash(QObject* parent, Clock clock, Timer timer)
    : QObject(parent), clock_(std::move(clock)), timer_(std::move(timer)) {
    setObjectName(QStringLiteral("refusalFlasher"));
}

void RefusalFlash::flash(QWidget& target) {
    const qint64 now = clock_();
    // A dropped request leaves lastFlash_ alone, so steady requests cannot hold off the next ring:
    // after one at 0, 333 is dropped and 334 shows.
    if (lastFlash_ && now - *lastFlash_ < kFlashesApartMs) {
        return;
    }
    lastFlash_ = now;
    auto* ring = new FlashRing(target);
    ring->show();
    // The ring is the timer's context, so if the target is destroyed first, its child ring goes
    // too and the callback must not run.
    timer_(kFlashMs, ring, [ring] { ring->deleteLater(); });
}

}  // namespace vantorel::ui
