#include "ui/drawing/flash.h"

#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

#include <algorithm>

#include "ui/drawing/colours.h"
#include "ui/drawing/outline.h"

namespace vantorel::ui {

namespace {

constexpr int kFlashMs = 250;
constexpr int kFlashesPerSecond = 3;
// Never more than three a second, and never one ring over the last.
constexpr qint64 kFlashesApartMs = std::max<qint64>(kFlashMs, (1000 + kFlashesPerSecond - 1) / kFlashesPerSecond);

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

RefusalFlash::RefusalFlash(QObject* parent, Clock& clock) : QObject(parent), clock_(clock) {
    setObjectName(QStringLiteral("refusalFlasher"));
}

void RefusalFlash::flash(QWidget& target) {
    const qint64 now = clock_.now();
    if (lastFlash_ && now - *lastFlash_ < kFlashesApartMs) {
        return;
    }
    lastFlash_ = now;
    auto* ring = new FlashRing(target);
    ring->show();
    clock_.after(kFlashMs, ring, [ring] { ring->deleteLater(); });
}

}  // namespace vantorel::ui
