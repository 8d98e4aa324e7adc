#include "ui/fields/entry_rules.h"

#include <algorithm>
#include <optional>

#include "core/mask.h"
#include "core/pasted_text.h"
#include "ui/fields/fields_and_results.h"

namespace vantorel::ui {

namespace {

constexpr char16_t kBackspace = u'\b';

// Unicode's format characters (bidirectional marks and embeddings,
// zero-width spaces and joiners, the word joiner, the byte-order mark) are
// drawn as nothing: left in a field, they would make a visible number fail.
QString withoutFormatCharacters(const QString& text) {
    QList<uint> kept = text.toUcs4();
    kept.removeIf([](uint c) { return QChar::category(char32_t(c)) == QChar::Other_Format; });
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(kept.constData()), kept.size());
}

// Overrides, embeddings and isolates change the order in which characters
// are drawn: "\u202E321\u202C" shows as 123. Dropped like the other format
// characters, they would leave a number other than the one the user saw.
bool holdsReordering(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
    });
}

// Digits of any script ("१२३", "٣٫٥" aside from its separator) as ASCII ones.
QString withAsciiDigits(const QString& text) {
    QList<uint> characters = text.toUcs4();
    for (uint& c : characters) {
        if (c >= 0x80 && QChar::category(char32_t(c)) == QChar::Number_DecimalDigit) {
            c = uint(u'0' + QChar::digitValue(char32_t(c)));
        }
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), characters.size());
}

// Text a field can show as it is: Latin, Japanese and the characters they
// share. A script that needs shaping the desktop's fonts may lack
// (Devanagari, Syriac...) is no number either, and is refused, not drawn.
bool showsAsItIs(const QString& text) {
    const QList<uint> characters = text.toUcs4();
    return std::all_of(characters.begin(), characters.end(), [](uint c) {
        switch (QChar::script(char32_t(c))) {
        case QChar::Script_Common:
        case QChar::Script_Inherited:
        case QChar::Script_Latin:
        case QChar::Script_Han:
        case QChar::Script_Hiragana:
        case QChar::Script_Katakana: return true;
        default: return false;
        }
    });
}

bool holdsControlCharacter(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

EntryAnswer refusedFor(EntryRefusal refusal) {
    return {.refusals = {refusal}, .taken = false, .changed = false};
}

}  // namespace

EntryRules::EntryRules(const EntryFieldRow& row) : row_(row) {}

bool EntryRules::normalises() const {
    return !row_.mask.empty();
}

// The key filter: digits and Backspace pass, and the point where a fraction
// makes sense; everything else is discarded. The point is not counted: 1.2.3
// can be typed, and Execute refuses it.
QString EntryRules::passKeyFilter(const QString& typed) const {
    QString accepted;
    for (const QChar c : typed) {
        const bool passes = c == kBackspace || (c >= u'0' && c <= u'9') ||
                            (c == u'.' && row_.keyRule == KeyRule::DigitsAndPoint);
        if (passes) {
            accepted.append(c);
        }
    }
    return accepted;
}

QString EntryRules::readPaste(const QString& pasted) const {
    const std::string text = withAsciiDigits(withoutFormatCharacters(pasted)).toStdString();
    return QString::fromStdString(row_.pasteRule == PasteRule::YenAmount ? plainPastedAmount(text)
                                                                         : plainPastedNumber(text));
}

// A commit is taken only whole: every character one that typing would pass,
// and in a normalised field the grouping comma, which normalising drops.
bool EntryRules::takesWhenCommitted(const QString& plain) const {
    return std::all_of(plain.begin(), plain.end(), [this](QChar c) {
        return c != kBackspace && (passKeyFilter(QString(c)).size() == 1 || (c == u',' && normalises()));
    });
}

// What refusing a typed character means: a point where the field holds
// whole numbers, or a comma where its fraction takes a point, would have made
// another number of what follows ("1.5" years read as 15), so it is told
// apart from a letter or sign, which plainly did nothing. Both are always
// refused by the key filter.
EntryRefusal EntryRules::refusalOfKey(QChar c) const {
    if (c == u'.' && row_.keyRule == KeyRule::Digits) {
        return EntryRefusal::PointInWholeNumber;
    }
    if (c == u',' && row_.keyRule == KeyRule::DigitsAndPoint) {
        return EntryRefusal::CommaForPoint;
    }
    return EntryRefusal::KeyNotAccepted;
}

// Digits typed, then 万 or 億 from an input method (as a commit or as a
// key's text): read as a paste of the whole would read it, so that "100" and
// 万 make 1,000,000, as a pasted "100万" does. Only where the mark goes at the
// end of the field and the whole reads as an amount.
std::optional<EntryAnswer> EntryRules::myriadAfterDigits(const QString& inserted, TextSpan at) {
    const int start = std::clamp(at.start, 0, int(text_.size()));
    if (row_.pasteRule != PasteRule::YenAmount || start == 0 || start + std::max(at.length, 0) < text_.size() ||
        (!inserted.contains(u'万') && !inserted.contains(u'億'))) {
        return std::nullopt;
    }
    const QString amount = readPaste(text_.left(start) + inserted);
    if (amount.isEmpty() || !std::all_of(amount.begin(), amount.end(), [](QChar c) { return c.isDigit(); })) {
        return std::nullopt;
    }
    return settle(amount, int(amount.size()), Origin::Paste);
}

EntryAnswer EntryRules::typed(const QString& keyText, TextSpan at) {
    if (auto amount = myriadAfterDigits(keyText, at)) {
        return *std::move(amount);
    }
    QString accepted = passKeyFilter(keyText);
    EntryAnswer answer;
    const bool printable = std::all_of(keyText.begin(), keyText.end(), [](QChar c) { return c.isPrint(); });
    if (printable && accepted.size() < keyText.size()) {
        // A letter or sign, not Enter or a control key: one refusal, the
        // weightiest of the characters refused. Text beyond ASCII comes from
        // an input method, and is refused as its commit would be.
        EntryRefusal refusal = EntryRefusal::KeyNotAccepted;
        for (const QChar c : keyText) {
            if (c.unicode() >= 0x80) {
                refusal = EntryRefusal::CommitNotAccepted;
                break;
            }
            if (refusalOfKey(c) != EntryRefusal::KeyNotAccepted) {
                refusal = refusalOfKey(c);
            }
        }
        answer.refusals << refusal;
    }
    accepted.remove(QChar(kBackspace));
    if (!accepted.isEmpty()) {
        const EntryAnswer inserted = offer(accepted, at, Origin::Typing);
        answer.refusals << inserted.refusals;
        answer.taken = inserted.taken;
        answer.changed = inserted.changed;
    }
    return answer;
}

EntryAnswer EntryRules::pasted(const QString& clipboardText, TextSpan at) {
    if (clipboardText.isEmpty()) {
        return {};
    }
    // Spaces and line breaks round text that is no number go as they do
    // round a number; a control character left inside never reaches the field.
    if (holdsReordering(clipboardText)) {
        return refusedFor(EntryRefusal::Reordered);
    }
    const QString plain = readPaste(clipboardText).trimmed();
    if (holdsControlCharacter(plain)) {
        return refusedFor(EntryRefusal::PasteHasControlCharacter);
    }
    if (!showsAsItIs(plain)) {
        return refusedFor(EntryRefusal::PasteUnreadable);
    }
    return offer(plain, at, Origin::Paste);
}

EntryAnswer EntryRules::committed(const QString& commit, TextSpan at) {
    if (holdsReordering(commit)) {
        return refusedFor(EntryRefusal::Reordered);
    }
    if (auto amount = myriadAfterDigits(commit, at)) {
        return *std::move(amount);
    }
    const QString plain = readPaste(QString::fromStdString(halfWidthDigits(commit.toStdString())));
    if (plain.isEmpty()) {
        return {};  // nothing but format characters
    }
    if (!takesWhenCommitted(plain)) {
        return refusedFor(EntryRefusal::CommitNotAccepted);
    }
    return offer(plain, at, Origin::Commit);
}

EntryAnswer EntryRules::removed(TextSpan span) {
    // Nothing to take out (Backspace at the start) is no change, and leaves
    // the caret where it stands for the next key.
    if (span.length <= 0) {
        return {};
    }
    return offer(QString(), span, Origin::Removal);
}

// Text about to go in where the caret or selection stands (none: the span
// taken out).
EntryAnswer EntryRules::offer(const QString& inserted, TextSpan at, Origin origin) {
    const int start = std::clamp(at.start, 0, int(text_.size()));
    const int length = std::clamp(at.length, 0, int(text_.size()) - start);
    QString candidate = text_;
    candidate.replace(start, length, inserted);
    return settle(candidate, start + int(inserted.size()), origin);
}

// The one place that decides what a change makes of the field.
EntryAnswer EntryRules::settle(const QString& candidate, int caret, Origin origin) {
    if (origin == Origin::Paste && normalises() && !normalisingKeepsValue(candidate.toStdString(), row_.mask)) {
        return refusedFor(EntryRefusal::PasteNotWhole);
    }
    // The maximum length bounds the text as made, commas included, and its
    // normal form, so that a regrouped paste is never cut into another number.
    // A paste is measured on its normal form alone, which keeps its value
    // (checked above): "2.0" goes into 年数 as 2.
    const bool fitsAsMade = origin == Origin::Paste || fits(candidate);
    const QString normal =
        fitsAsMade && normalises() ? QString::fromStdString(normaliseEntryText(candidate.toStdString(), row_.mask))
                                   : candidate;
    if (fitsAsMade && fits(normal)) {
        return take(normal, caret);
    }
    switch (origin) {
    case Origin::Typing: return refusedFor(EntryRefusal::KeyTooLong);
    case Origin::Paste: return refusedFor(EntryRefusal::PasteTooLong);
    case Origin::Commit: return refusedFor(EntryRefusal::CommitTooLong);
    case Origin::Removal: break;
    }
    // Taking characters out of a text that fits leaves fewer digits, whose
    // normal form fits as well; held as it is, should that ever not be so.
    return take(candidate, caret);
}

// The field holds `text` now, the earlier text kept for undo when it differs.
EntryAnswer EntryRules::take(const QString& text, int caret) {
    const bool changed = text != text_;
    if (changed) {
        undoHistory_.push_back(text_);
        redoHistory_.clear();
    }
    text_ = text;
    // A normalised field keeps its caret at the end of the text.
    caret_ = normalises() ? int(text.size()) : caret;
    return {.refusals = {}, .taken = true, .changed = changed};
}

bool EntryRules::fits(const QString& text) const {
    return text.size() <= row_.maxLength;
}

EntryAnswer EntryRules::undo() {
    return stepThroughHistory(undoHistory_, redoHistory_);
}

EntryAnswer EntryRules::redo() {
    return stepThroughHistory(redoHistory_, undoHistory_);
}

// Takes the latest text of `from`, keeping what the field held in `to`. The
// history holds only texts that differ from the one after them.
EntryAnswer EntryRules::stepThroughHistory(std::vector<QString>& from, std::vector<QString>& to) {
    if (from.empty()) {
        return {};
    }
    to.push_back(text_);
    text_ = from.back();
    from.pop_back();
    caret_ = int(text_.size());
    return {.refusals = {}, .taken = true, .changed = true};
}

EntryAnswer EntryRules::clear() {
    const bool changed = !text_.isEmpty();
    undoHistory_.clear();
    redoHistory_.clear();
    text_.clear();
    caret_ = 0;
    return {.refusals = {}, .taken = true, .changed = changed};
}

}  // namespace vantorel::ui
