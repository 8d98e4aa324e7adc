/*
 * Turns a refusal into something to see and something to hear. flashRefusal lays a short-lived
 * ring over a widget and drops requests that come too soon after the last ring. The other
 * functions only build Japanese texts and keep no state: refusalSpeech joins a field's name, the
 * reason and, for a value out of range, the limit it broke, while entryRefusalWords gives just the
 * end of a sentence.
 */
#include "ui/refusal.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

#include "core/mask.h"
#include "ui/colours.h"
#include "ui/outline.h"

namespace vantorel::ui {

namespace {

// A ring is due to go 84 ms before the next may start, so flashes stay apart instead of merging
// into one.
constexpr int kFlashMs = 250;
constexpr int kFlashesApartMs = 334;  // never more than three a second

// Black outside, yellow inside: one of the two reads on any ground, light or dark.
class FlashRing : public QWidget {
public:
    explicit FlashRing(QWidget& target) : QWidget(&target) {
        setObjectName(QStringLiteral("refusalFlash"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        // Covers the target as it is now; the ring doesn't follow a later change of size.
        setGeometry(target.rect());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        fillOutline(painter, rect(), 2, colour::kBlack);
        // The inset equals the thickness of the black band, so yellow begins where black ends.
        fillOutline(painter, rect().adjusted(2, 2, -2, -2), 2, colour::kYellow);
    }
};

// The names repeat the window's captions, so that the user hears what the screen shows; change
// both together.
QString fieldName(SimulationField field) {
    switch (field) {
    case SimulationField::Principal: return QStringLiteral("当初元金");
    case SimulationField::Period: return QStringLiteral("期間");
    case SimulationField::Years: return QStringLiteral("年数");
    case SimulationField::Days: return QStringLiteral("日数");
    case SimulationField::Rate: return QStringLiteral("年利率");
    case SimulationField::StartRate: return QStringLiteral("開始時");
    case SimulationField::EndRate: return QStringLiteral("終了時");
    case SimulationField::Results: return QStringLiteral("計算結果");
    }
    return {};
}

// The limit that a value out of range broke, from the check itself.
QString limitOf(SimulationField field) {
    // Groups the digits with the principal field's own mask, so the limit is written as that field
    // writes amounts.
    const auto number = [](std::int64_t limit) {
        return QString::fromStdString(normaliseEntryText(std::to_string(limit), MaskPrincipalEntry));
    };
    switch (field) {
    case SimulationField::Principal: return QStringLiteral("（最大%1円）").arg(number(kMaxPrincipalYen));
    case SimulationField::Period: return QStringLiteral("（1日以上）");
    case SimulationField::Years: return QStringLiteral("（最長%1年）").arg(kMaxYears);
    case SimulationField::Days: return QStringLiteral("（最長%1日）").arg(kMaxDays);
    case SimulationField::Rate: return QStringLiteral("（最高%1％）").arg(kMaxRatePercent);
    case SimulationField::StartRate:
    case SimulationField::EndRate: return QStringLiteral("（0より大きく最高%1円）").arg(kMaxExchangeRate);
    case SimulationField::Results: return {};
    }
    return {};
}

}  // namespace

void flashRefusal(QWidget& target) {
    // One clock for all targets, so refusals in different fields share the same limit.
    static QElapsedTimer sinceLast;
    if (sinceLast.isValid() && sinceLast.elapsed() < kFlashesApartMs) {
        return;
    }
    // Restarted only when a ring is shown. With refusals at 0, 200 and 400 ms, the second is
    // dropped and the third flashes; restarting on dropped ones too would let a steady stream
    // suppress every later flash.
    sinceLast.start();
    auto* ring = new FlashRing(target);
    ring->show();
    // With the ring as context, the call lapses if the target is destroyed first and takes its
    // child with it.
    QTimer::singleShot(kFlashMs, ring, &QObject::deleteLater);
}

QString refusalSpeech(const SimulationStop& stop) {
    const QString field = fieldName(stop.field);
    switch (stop.reason) {
    case RejectionReason::Missing:
        // A missing period can be cured in either of two fields, so the message names both.
        return stop.field == SimulationField::Period ? QStringLiteral("期間が未入力です（年数か日数）")
                                                      : field + QStringLiteral("が未入力です");
    case RejectionReason::OutOfRange: return field + QStringLiteral("が範囲外です") + limitOf(stop.field);
    case RejectionReason::NotANumber: return field + QStringLiteral("が数値ではありません");
    }
    return {};
}

QString entryRefusalWords(EntryField::Refusal refusal) {
    switch (refusal) {
    case EntryField::Refusal::KeyNotAccepted:
    case EntryField::Refusal::CommitNotAccepted: return QStringLiteral("に入力できない文字です");
    case EntryField::Refusal::KeyTooLong: return QStringLiteral("はこれ以上入力できません");
    case EntryField::Refusal::PasteTooLong: return QStringLiteral("に貼り付けられません（長すぎます）");
    case EntryField::Refusal::CommitTooLong: return QStringLiteral("に入力できません（長すぎます）");
    }
    return {};
}

QString spokenNumber(const QString& shown) {
    if (shown.isEmpty()) {
        return QStringLiteral("0");
    }
    // Japanese speech reads "-37,500" as it reads "37,500".
    return shown.startsWith(u'-') ? QStringLiteral("マイナス ") + shown.mid(1) : shown;
}

}  // namespace vantorel::ui
