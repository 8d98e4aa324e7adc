/*
 * Builds Japanese sentences as plain strings from the captions in the table of fields and results;
 * nothing here speaks, touches a widget or keeps state between calls. A refused calculation goes
 * through captionOf for the field's name and, when a value is out of range, through limitOf for
 * the bound it broke. A refused edit takes its caption from the row it is handed. resultsSpeech
 * walks the table and pairs each row with the texts at the same index, so callers must fill their
 * lists in table order.
 */
#include "ui/accessibility/speech.h"

#include <string>

#include "core/mask.h"
#include "ui/fields/fields_and_results.h"

namespace vantorel::ui {

namespace {

// A field without an entry row falls back: Period takes its panel's caption, anything else is
// called the results.
QString captionOf(SimulationField field) {
    if (const EntryFieldRow* row = entryFieldRow(field)) {
        return QString::fromUtf8(row->caption);
    }
    return field == SimulationField::Period ? QString::fromUtf8(panelCaption(FieldPanel::Period))
                                            : QStringLiteral("計算結果");
}

// The limit that a value out of range broke, from the check itself.
QString limitOf(SimulationField field) {
    // The principal's limit passes through the text rules of an entry under MaskPrincipalEntry;
    // the other limits go in as plain digits.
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
    // No limit to name, so the sentence ends after 範囲外です.
    case SimulationField::Results: return {};
    }
    return {};
}

// A result as it should be heard: "-37,500" -> "マイナス 37,500". Japanese
// speech reads "-37,500" as it reads "37,500".
QString spokenNumber(const QString& value) {
    // Only a leading "-" is reworded; empty text comes back empty.
    return value.startsWith(u'-') ? QStringLiteral("マイナス ") + value.mid(1) : value;
}

}  // namespace

QString refusalSpeech(const SimulationStop& stop) {
    const QString field = captionOf(stop.field);
    switch (stop.reason) {
    case RejectionReason::Missing:
        // A missing period has its own wording, since the user may fill in either years or days.
        return stop.field == SimulationField::Period ? QStringLiteral("期間が未入力です（年数か日数）")
                                                      : field + QStringLiteral("が未入力です");
    case RejectionReason::OutOfRange: return field + QStringLiteral("が範囲外です") + limitOf(stop.field);
    case RejectionReason::NotANumber: return field + QStringLiteral("が数値ではありません");
    }
    return {};
}

QString entryRefusalSpeech(const EntryFieldRow& row, EntryRefusal refusal) {
    const QString caption = QString::fromUtf8(row.caption);
    switch (refusal) {
    case EntryRefusal::KeyNotAccepted:
    case EntryRefusal::CommitNotAccepted: return caption + QStringLiteral("に入力できない文字です");
    case EntryRefusal::PointInWholeNumber: return caption + QStringLiteral("には小数を入力できません");
    case EntryRefusal::CommaForPoint: return caption + QStringLiteral("の小数点は「.」です（「,」は入力できません）");
    case EntryRefusal::KeyTooLong: return caption + QStringLiteral("はこれ以上入力できません");
    case EntryRefusal::PasteTooLong: return caption + QStringLiteral("に貼り付けられません（長すぎます）");
    case EntryRefusal::PasteHasControlCharacter:
        return caption + QStringLiteral("に貼り付けられません（制御文字があります）");
    case EntryRefusal::PasteNotWhole: return caption + QStringLiteral("に貼り付けられません（小数は入りません）");
    case EntryRefusal::PasteNotReceived:
        return caption + QStringLiteral("に貼り付けられません（貼り付ける内容が届きません）");
    case EntryRefusal::PasteNotText:
        return caption + QStringLiteral("に貼り付けられません（文字として読めない内容です）");
    case EntryRefusal::CommitTooLong: return caption + QStringLiteral("に入力できません（長すぎます）");
    case EntryRefusal::Reordered:
        return caption + QStringLiteral("に入力できません（数字の並びを入れ替える制御文字があります）");
    case EntryRefusal::PasteUnreadable:
        return caption + QStringLiteral("に貼り付けられません（数値として読めない文字があります）");
    case EntryRefusal::EditKeyOff:
        return caption + QStringLiteral("ではCtrl+V、Ctrl+X、Ctrl+Zは使えません（貼り付けはShift+Insertか右クリックメニュー、"
                                        "切り取りと元に戻すは右クリックメニューで行います）");
    case EntryRefusal::CopyKeyOff:
        return caption + QStringLiteral("ではCtrl+Cでコピーできません（メニューの「コピー」でコピーします）");
    }
    // Reached only by a value with no case above: an entry refusal added without a sentence here
    // gives an empty string.
    return {};
}

QString stillHeldSpeech(const EntryFieldRow& row, const QString& text) {
    return QString::fromUtf8(row.caption) + QStringLiteral("は") + text + QStringLiteral("のままです");
}

QString emptiedSpeech(const EntryFieldRow& row) {
    return QString::fromUtf8(row.caption) + QStringLiteral(" 空");
}

QString resultsSpeech(const QStringList& shown, const QStringList& units) {
    QStringList parts;
    const char* group = nullptr;
    for (std::size_t i = 0; i < kResults.size(); ++i) {
        const ResultRow& row = kResults[i];
        const char* rowGroup = panelCaption(row.panel);
        // Captions are compared as text, not by pointer, and only with the row just before. With
        // two rows under 外貨に転換, the first is read as 外貨に転換 開始時 and the second as 終了時 alone.
        const bool newGroup = rowGroup != nullptr && (group == nullptr || qstrcmp(group, rowGroup) != 0);
        const QString caption = newGroup ? fullCaption(row) : QString::fromUtf8(row.caption);
        // A row whose panel has no caption sets this to null, so the next captioned row says its
        // group again.
        group = rowGroup;
        // value() gives an empty string past the end of a list, so a short list leaves a gap in
        // the sentence instead of failing.
        parts << caption + u' ' + spokenNumber(shown.value(qsizetype(i))) + u' ' + units.value(qsizetype(i));
    }
    return parts.join(QStringLiteral("、"));
}

QString staleResultsSpeech() {
    return QStringLiteral("表示中の計算結果は、変更前の入力によるものです");
}

// The flag is true when nothing was done, the opposite sense to copySpeech's.
QString clearSpeech(bool nothingToClear) {
    return nothingToClear ? QStringLiteral("消去するものがありません") : QStringLiteral("消去しました");
}

QString copySpeech(bool copied) {
    return copied ? QStringLiteral("計算結果をコピーしました") : QStringLiteral("コピーする計算結果がありません");
}

}  // namespace vantorel::ui
