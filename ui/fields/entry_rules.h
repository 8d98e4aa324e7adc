#pragma once

// The rules of one entry field, apart from any widget: what the field holds,
// where its caret stands after a change, its own history for undo and redo,
// and what each way in makes of the text. They alone change the text: the
// entry field widget turns Qt's events into these questions and shows the
// answers.
//
// Every change comes down to one decision (`settle`): a candidate text must
// fit the maximum length as made (a paste: once its normal form is shown to
// keep its value), its normal form (the field's mask) must fit too, and then
// the field holds that normal form. What does not fit is refused whole, never
// cut into another number:
//
//   typed      each character passes the key filter (digits, and the point
//              where a fraction makes sense); a letter or sign is refused,
//              the digits beside it still go in;
//                "1a2" into an empty 年数 -> "12", refused: KeyNotAccepted
//                "1.5" into an empty 年数 -> "15", refused: PointInWholeNumber
//                "2,5" into an empty 年利率 -> "25", refused: CommaForPoint
//   pasted     format characters dropped, digits of any script read as
//              ASCII ones, then read as people write numbers ("１，０００円"
//              -> 1,000), then taken whole or refused whole: characters that
//              reorder what is drawn (overrides, embeddings, isolates), a
//              control character left inside, a script the field does not
//              show, or a fraction where the field holds whole numbers,
//              refuses it;
//                "1234.5" into 当初元金 -> refused: PasteNotWhole
//                "2.0" into 年数 -> "2"    "१२३" -> "123"
//                "\u202E321\u202C" -> refused: Reordered
//   committed  an input method's (or assistive technology's) text, read like
//              a paste and taken only if every character is one the field
//              takes; after digits in 当初元金, 万 or 億 (as a commit or a
//              key's text) reads the whole field as a paste would;
//                "百万" -> refused: CommitNotAccepted
//                "100" then "万" -> "1,000,000"
//   removed    a span taken out (Backspace, the menu's cut and delete,
//              assistive technology's deletion, the Delete key's whole field)
//              and the rest settled: "1,234,56" is held as "123,456".
//
// Each change that alters the text keeps the text before it for undo. A
// refusal changes nothing, the caret included.

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>
#include <vector>

#include "ui/fields/entry_refusal.h"

namespace vantorel::ui {

struct EntryFieldRow;

// Where a change goes in: the selection, or the caret where nothing is
// selected (length 0).
struct TextSpan {
    int start = 0;
    int length = 0;
};

// What a question made of the field: the refusals, in the order they
// happened (a typed "a5" into a full field: the letter, then the digit);
// whether the field took a change, so that its caret is to be shown where the
// rules put it (a digit typed over a selection ends the selection even where
// the text comes out the same); and whether the text itself changed.
struct EntryAnswer {
    QList<EntryRefusal> refusals;
    bool taken = false;
    bool changed = false;
};

class EntryRules {
public:
    explicit EntryRules(const EntryFieldRow& row);

    const EntryFieldRow& row() const { return row_; }
    // What the field holds, and where its caret goes after the last change.
    const QString& text() const { return text_; }
    int caret() const { return caret_; }

    EntryAnswer typed(const QString& keyText, TextSpan at);
    EntryAnswer pasted(const QString& clipboardText, TextSpan at);
    EntryAnswer committed(const QString& commit, TextSpan at);
    EntryAnswer removed(TextSpan span);

    bool canUndo() const { return !undoHistory_.empty(); }
    bool canRedo() const { return !redoHistory_.empty(); }
    EntryAnswer undo();
    EntryAnswer redo();
    // Empties the field with nothing left to undo or redo, as Clear does.
    EntryAnswer clear();

private:
    enum class Origin { Typing, Paste, Commit, Removal };

    bool normalises() const;
    QString passKeyFilter(const QString& typed) const;
    EntryRefusal refusalOfKey(QChar c) const;
    QString readPaste(const QString& pasted) const;
    std::optional<EntryAnswer> myriadAfterDigits(const QString& inserted, TextSpan at);
    bool takesWhenCommitted(const QString& plain) const;
    EntryAnswer offer(const QString& inserted, TextSpan at, Origin origin);
    EntryAnswer settle(const QString& candidate, int caret, Origin origin);
    EntryAnswer take(const QString& text, int caret);
    bool fits(const QString& text) const;
    EntryAnswer stepThroughHistory(std::vector<QString>& from, std::vector<QString>& to);

    const EntryFieldRow& row_;
    QString text_;
    int caret_ = 0;
    std::vector<QString> undoHistory_;  // earlier texts, the latest last
    std::vector<QString> redoHistory_;
};

}  // namespace vantorel::ui
