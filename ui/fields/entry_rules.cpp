#include "ui/fields/entry_rules.h"

#include <algorithm>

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
    const std::string text = withoutFormatCharacters(pasted).toStdString();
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

EntryAnswer EntryRules::typed(const QString& keyText, TextSpan at) {
    QString accepted = passKeyFilter(keyText);
    EntryAnswer answer;
    const bool printable = std::all_of(keyText.begin(), keyText.end(), [](QChar c) { return c.isPrint(); });
    if (printable && accepted.size() < keyText.size()) {
        // A letter or sign, not Enter or a control key: one refusal, the
        // weightiest of the characters refused.
        EntryRefusal refusal = EntryRefusal::KeyNotAccepted;
        for (const QChar c : keyText) {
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
    const QString plain = readPaste(clipboardText).trimmed();
    if (holdsControlCharacter(plain)) {
        return refusedFor(EntryRefusal::PasteHasControlCharacter);
    }
    return offer(plain, at, Origin::Paste);
}

EntryAnswer EntryRules::committed(const QString& commit, TextSpan at) {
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
