// The entry fields' rules without a window: what each way in makes of a
// field's text, caret and history. One row per behaviour; the window tests
// keep what needs a widget (keys, the mouse, the clipboard, the input method).

#include <QtTest/QtTest>

#include "ui/fields/entry_rules.h"
#include "ui/fields/fields_and_results.h"

using vantorel::ui::EntryAnswer;
using vantorel::ui::EntryRefusal;
using vantorel::ui::EntryRules;
using vantorel::ui::kEntryFields;
using vantorel::ui::TextSpan;

namespace {

// Looks a field up by name in kEntryFields and returns the table's own row, not a copy. The name
// has to match exactly. A name that is not in the table ends the whole test program through
// qFatal, which does not return, so a misspelt field in a data row cannot pass as an empty result.
const vantorel::ui::EntryFieldRow& rowNamed(const QString& name) {
    for (const auto& row : kEntryFields) {
        if (name == QLatin1String(row.name)) {
            return row;
        }
    }
    qFatal("no field %s", qPrintable(name));
}

// Turns a refusal into the words the data tables are written in, so a failed comparison reads as
// text. A wording changed here must change in the rows too. Each refusal needs its own non-empty
// name: pastesAreTakenWholeOrRefused reads an empty one as "taken".
QString refusalName(EntryRefusal refusal) {
    switch (refusal) {
    case EntryRefusal::KeyNotAccepted: return "key not accepted";
    case EntryRefusal::PointInWholeNumber: return "point in a whole number";
    case EntryRefusal::CommaForPoint: return "comma for a point";
    case EntryRefusal::KeyTooLong: return "key too long";
    case EntryRefusal::PasteTooLong: return "paste too long";
    case EntryRefusal::PasteHasControlCharacter: return "paste has a control character";
    case EntryRefusal::PasteNotWhole: return "paste not whole";
    case EntryRefusal::PasteNotReceived: return "paste not received";
    case EntryRefusal::PasteNotText: return "paste not text";
    case EntryRefusal::CommitNotAccepted: return "commit not accepted";
    case EntryRefusal::CommitTooLong: return "commit too long";
    case EntryRefusal::CopyKeyOff: return "copy key off";
    case EntryRefusal::EditKeyOff: return "edit key off";
    case EntryRefusal::Reordered: return "reordered";
    case EntryRefusal::PasteUnreadable: return "paste unreadable";
    }
    // Reached only by a value with no case above. There is no default label, so a compiler that
    // warns about unhandled enumerators can point at a refusal added without a name.
    return {};
}

}  // namespace

// Qt Test pairs each slot with the slot of the same name ending in _data, and runs it once for
// each row that one adds. Each run builds its own EntryRules, so no text, caret or history passes
// between rows. The first pair plays sequences of steps and checks the state they end in; the
// second makes one paste; the third looks at the answer a single step returns.
class EntryRulesTest : public QObject {
    Q_OBJECT
private slots:
    void eachWayInKeepsTheRules_data();
    void eachWayInKeepsTheRules();
    void pastesAreTakenWholeOrRefused_data();
    void pastesAreTakenWholeOrRefused();
    void answersSayWhatChanged_data();
    void answersSayWhatChanged();
};

void EntryRulesTest::eachWayInKeepsTheRules_data() {
    // The field is given `before` by typing it key by key; then `steps` run,
    // apart by "|": "type:<keys>", "paste:<text>", "commit:<text>",
    // "remove" (the span below), "delete" (the whole text removed), "undo",
    // "redo", "clear"; "at:<start>:<length>" sets where the next change goes
    // (else the caret after the last change).
    QTest::addColumn<QString>("field");
    // Typing `before` leaves history behind it, which is why a row whose only step is refused
    // still expects canUndo when `before` holds text.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    // The refusals of all the steps together, in the order they came.
    QTest::addColumn<QStringList>("refusals");
    QTest::addColumn<bool>("canUndo");
    QTest::addColumn<bool>("canRedo");

    QTest::newRow("typing regroups, caret at the end") << "txtMoney" << "" << "type:1234567" << "1,234,567" << 9
                                                      << QStringList{} << true << false;
    // The zero is dropped without a refusal and leaves no step in the history, so there is nothing
    // to undo.
    QTest::newRow("a lone zero vanishes") << "txtYear" << "" << "type:0" << "" << 0 << QStringList{} << false << false;
    // A refused character does not stop the rest of the same key's text: of "1a2" the 1 and the 2
    // go in and the letter is reported.
    QTest::newRow("a letter is refused, the digits go in") << "txtNitsu" << "" << "type:1a2" << "12" << 2
                                                          << QStringList{"key not accepted"} << true << false;
    // One text can be refused for two reasons, reported in the order of its characters: the letter
    // first, then the 5 that finds both places of the years filled.
    QTest::newRow("a letter then a digit too many") << "txtYear" << "12" << "type:a5" << "12" << 2
                                                   << QStringList{"key not accepted", "key too long"} << true << false;
    QTest::newRow("a point where fractions make sense") << "txtRate" << "" << "type:2.5" << "2.5" << 3 << QStringList{}
                                                       << true << false;
    QTest::newRow("a point refused in the days") << "txtNitsu" << "" << "type:." << "" << 0
                                                << QStringList{"point in a whole number"} << false << false;
    // Dropping the point turns 1.5 into 15, so the refusal is the only sign that the number is not
    // the one typed.
    QTest::newRow("a point in the years changes the number: told") << "txtYear" << "" << "type:1.5" << "15" << 2
                                                                  << QStringList{"point in a whole number"} << true
                                                                  << false;
    QTest::newRow("a comma for the point in a rate: told") << "txtRate" << "" << "type:2,5" << "25" << 2
                                                          << QStringList{"comma for a point"} << true << false;
    // Here the comma is reported as an ordinary key not accepted, not as a mistaken decimal point
    // as in the rate above. The three zeros still go in, and 1000 is regrouped to "1,000", caret
    // 5.
    QTest::newRow("a comma in the principal is only grouping") << "txtMoney" << "1" << "type:,000" << "1,000" << 5
                                                              << QStringList{"key not accepted"} << true << false;
    QTest::newRow("a backspace inside a key's text inserts nothing") << "txtMoney" << "12" << "type:3\b4" << "1,234"
                                                                    << 5 << QStringList{} << true << false;
    // The caret ends after the new digit, at 1, and not at the end of "125": nothing was
    // regrouped, so it keeps its place.
    QTest::newRow("a digit typed at the start of a rate") << "txtRate" << "25" << "at:0:0|type:1" << "125" << 1
                                                         << QStringList{} << true << false;
    // The span 0:6 covers the six characters of "142.86", as a selection of the whole field would.
    QTest::newRow("a digit replaces the selection") << "txtOwari" << "142.86" << "at:0:6|type:9" << "9" << 1
                                                   << QStringList{} << true << false;
    QTest::newRow("a paste regrouped") << "txtMoney" << "" << "paste:１，０００，０００円" << "1,000,000" << 9
                                      << QStringList{} << true << false;
    QTest::newRow("a paste of format characters and a number") << "txtMoney" << "" << "paste:\u200e1,000\u200b,000"
                                                              << "1,000,000" << 9 << QStringList{} << true << false;
    // A refused paste leaves text and caret alone. The undo that remains is the typed 5's.
    QTest::newRow("a paste with a control character inside") << "txtRate" << "5" << "paste:1\t2" << "5" << 1
                                                            << QStringList{"paste has a control character"} << true
                                                            << false;
    // Refused whole instead of rounded or cut to 1234, so the amount can't change unnoticed.
    QTest::newRow("a paste the field would round") << "txtMoney" << "7" << "paste:1234.5" << "7" << 1
                                                  << QStringList{"paste not whole"} << true << false;
    // "2.0" has three characters and the years hold two. It is taken because the length is
    // measured once the text has become "2".
    QTest::newRow("a paste measured on its normal form") << "txtYear" << "" << "paste:2.0" << "2" << 1
                                                        << QStringList{} << true << false;
    QTest::newRow("days pasted with a zero fraction") << "txtNitsu" << "" << "paste:100.0" << "100" << 3
                                                     << QStringList{} << true << false;
    // The doubled backslash is one character in the string, the code that Japanese Windows fonts
    // draw as a yen sign.
    QTest::newRow("a yen sign as Japanese Windows text writes it") << "txtMoney" << "" << "paste:\\1,000,000"
                                                                  << "1,000,000" << 9 << QStringList{} << true
                                                                  << false;
    // Thirteen digits become seventeen characters with their four commas, over the fifteen the
    // principal holds.
    QTest::newRow("a paste too long once regrouped") << "txtMoney" << "" << "paste:1234567890123" << "" << 0
                                                    << QStringList{"paste too long"} << false << false;
    // Text that can't be read as a number is not refused for that: it goes in unchanged, all three
    // characters, with the caret after them.
    QTest::newRow("a paste that is no number goes in as it is") << "txtMoney" << "" << "paste:約5円" << "約5円" << 3
                                                               << QStringList{} << true << false;
    QTest::newRow("a commit of full-width digits") << "txtNitsu" << "" << "commit:１２３" << "123" << 3
                                                  << QStringList{} << true << false;
    QTest::newRow("a commit with kanji is refused whole") << "txtMoney" << "12" << "commit:百万" << "12" << 2
                                                         << QStringList{"commit not accepted"} << true << false;
    QTest::newRow("a commit too long") << "txtYear" << "99" << "commit:９" << "99" << 2
                                      << QStringList{"commit too long"} << true << false;
    // 万 and 億 after typed digits, as Mozc commits them: the whole read as a
    // paste, one change to undo.
    QTest::newRow("digits, then 万 committed") << "txtMoney" << "100" << "commit:万" << "1,000,000" << 9
                                               << QStringList{} << true << false;
    // 25 times 10,000 is 250,000: seven characters with the comma, hence caret 7.
    QTest::newRow("digits, then 万円 committed") << "txtMoney" << "25" << "commit:万円" << "250,000" << 7
                                                 << QStringList{} << true << false;
    // 1,200 times 100,000,000 is 120,000,000,000, which fills the fifteen characters exactly. It
    // arrives through typed(), so a key's text gets the same reading as a commit.
    QTest::newRow("grouped digits, then 億 as a key's text") << "txtMoney" << "1200" << "type:億"
                                                             << "120,000,000,000" << 15 << QStringList{} << true
                                                             << false;
    // The refusal is the paste's and not "commit too long", because the digits and the unit are
    // read together as a paste. The typed amount stays.
    QTest::newRow("万 that makes too long an amount") << "txtMoney" << "100000000" << "commit:億" << "100,000,000"
                                                      << 11 << QStringList{"paste too long"} << true << false;
    // The change is aimed at the start, but a refusal does not move the caret there: it stays at
    // 3, where typing left it.
    QTest::newRow("万 before the digits is not an amount") << "txtMoney" << "100" << "at:0:0|commit:万" << "100"
                                                           << 3 << QStringList{"commit not accepted"} << true << false;
    QTest::newRow("万 where yen are not counted") << "txtNitsu" << "3" << "commit:万" << "3" << 1
                                                   << QStringList{"commit not accepted"} << true << false;
    QTest::newRow("ヶ月 after the days, as a key's text") << "txtNitsu" << "3" << "type:ヶ月" << "3" << 1
                                                          << QStringList{"commit not accepted"} << true << false;
    QTest::newRow("a committed override") << "txtRate" << "" << "commit:\u202e5.2" << "" << 0
                                          << QStringList{"reordered"} << false << false;
    // In "1,234,567" place 8 is the 7. Without it 123456 is left, regrouped to "123,456" with the
    // caret at its end.
    QTest::newRow("a removal is settled and regrouped") << "txtMoney" << "1234567" << "at:8:1|remove" << "123,456"
                                                       << 7 << QStringList{} << true << false;
    QTest::newRow("a removal where nothing regroups keeps its place") << "txtRate" << "125" << "at:1:1|remove" << "15"
                                                                     << 1 << QStringList{} << true << false;
    // Place 1 of "1,234" is the comma. Regrouping the digits puts it back, so the text is the
    // same, but the caret has gone to the end.
    QTest::newRow("a comma removed alone comes back") << "txtMoney" << "1234" << "at:1:1|remove" << "1,234" << 5
                                                     << QStringList{} << true << false;
    QTest::newRow("Delete empties, and undo brings it back") << "txtKaisi" << "105.25" << "delete|undo" << "105.25"
                                                            << 6 << QStringList{} << true << true;
    // The digit and the comma it brought are one step: a single undo goes from "1,234" to "123".
    QTest::newRow("undo takes back the regrouping digit") << "txtMoney" << "123" << "type:4|undo" << "123" << 3
                                                         << QStringList{} << true << true;
    QTest::newRow("redo brings it back") << "txtMoney" << "123" << "type:4|undo|redo" << "1,234" << 5
                                        << QStringList{} << true << false;
    // `before` was typed as two steps, so undo leaves "1". The 7 makes "17" and drops the redo
    // that would have brought back the 2.
    QTest::newRow("a new edit ends the redo") << "txtRate" << "12" << "undo|type:7" << "17" << 2 << QStringList{}
                                             << true << false;
    // Undo takes back the typed 2 and not the refused 3, which shows that the refusal added no
    // step. The typed 1 can still be undone.
    QTest::newRow("a refused key leaves the history alone") << "txtYear" << "12" << "type:3|undo" << "1" << 1
                                                           << QStringList{"key too long"} << true << true;
    // The undo comes first so that both undo and redo hold something when Clear runs.
    QTest::newRow("Clear leaves nothing to undo or redo") << "txtMoney" << "123" << "undo|clear" << "" << 0
                                                         << QStringList{} << false << false;
}

void EntryRulesTest::eachWayInKeepsTheRules() {
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(QString, steps);
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QStringList, refusals);
    QFETCH(bool, canUndo);
    QFETCH(bool, canRedo);
    EntryRules rules(rowNamed(field));
    // One call for each character, so each is its own step to undo. The caret is asked for anew
    // each time because regrouping moves it: after 1234 it is at 5, not 4. A refusal here fails
    // the row before its steps begin.
    for (const QChar key : before) {
        QVERIFY(rules.typed(QString(key), {rules.caret(), 0}).refusals.isEmpty());
    }
    QStringList refused;
    std::optional<TextSpan> at;
    for (const QString& step : steps.split(u'|')) {
        const QString what = step.section(u':', 0, 0);
        // Everything after the first colon, so "at:8:1" leaves "8:1" to be split again below. A
        // step without a colon has an empty argument.
        const QString argument = step.section(u':', 1);
        const TextSpan span = at.value_or(TextSpan{rules.caret(), 0});
        // A span set by "at" serves the next step only. It is reset before the step runs, since
        // afterwards the reset would wipe out what an "at" step has just set.
        at.reset();
        EntryAnswer answer;
        if (what == "type") {
            // The whole argument goes in as the text of one key, unlike `before`, which is typed
            // character by character.
            answer = rules.typed(argument, span);
        } else if (what == "paste") {
            answer = rules.pasted(argument, span);
        } else if (what == "commit") {
            answer = rules.committed(argument, span);
        } else if (what == "remove") {
            answer = rules.removed(span);
        } else if (what == "at") {
            // Only notes the span; the rules are not called, and the empty answer adds no
            // refusals.
            at = TextSpan{argument.section(u':', 0, 0).toInt(), argument.section(u':', 1).toInt()};
        } else if (what == "delete") {
            answer = rules.removed({0, int(rules.text().size())});
        } else if (what == "undo") {
            // What undo, redo and Clear answer is left to answersSayWhatChanged; here only the
            // state they leave is checked.
            rules.undo();
        } else if (what == "redo") {
            rules.redo();
        } else if (what == "clear") {
            rules.clear();
        } else {
            // A misspelt step fails its row instead of being passed over.
            QFAIL(qPrintable("unknown step " + step));
        }
        for (EntryRefusal refusal : answer.refusals) {
            refused << refusalName(refusal);
        }
    }
    QCOMPARE(rules.text(), text);
    QCOMPARE(rules.caret(), caret);
    QCOMPARE(refused, refusals);
    QCOMPARE(rules.canUndo(), canUndo);
    QCOMPARE(rules.canRedo(), canRedo);
}

void EntryRulesTest::pastesAreTakenWholeOrRefused_data() {
    // A paste at the end of the field given `before`; the core's own tables
    // hold how text is read as a number, these what a field makes of it.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("refusal");  // empty: taken
    QTest::newRow("number regrouped") << "txtMoney" << "" << "1234567" << "1,234,567" << "";
    QTest::newRow("grouped number kept") << "txtMoney" << "" << "1,234" << "1,234" << "";
    // The number is judged with what the field already holds: 12 and 345 make 12345, shown as
    // "12,345".
    QTest::newRow("inserted at the caret") << "txtMoney" << "12" << "345" << "12,345" << "";
    QTest::newRow("not a number, left alone") << "txtMoney" << "" << "12ab" << "12ab" << "";
    QTest::newRow("rate text not normalised") << "txtRate" << "" << "1.5" << "1.5" << "";
    QTest::newRow("too long as pasted") << "txtMoney" << "5" << "1,000,000,000,000" << "5" << "paste too long";
    QTest::newRow("too long once regrouped") << "txtMoney" << "5" << "1234567890123" << "5" << "paste too long";
    QTest::newRow("too long for the rate") << "txtRate" << "" << "1234567" << "" << "paste too long";
    // Zeros vanish without a refusal, as a typed zero does.
    QTest::newRow("days: zero pasted vanishes") << "txtNitsu" << "" << "000" << "" << "";
    // The full-width text becomes plain and loses its percent sign, but "1234.567" is still too
    // long for the rate.
    QTest::newRow("made plain, still too long") << "txtRate" << "" << "１２３４．５６７％" << "" << "paste too long";
    // Twelve digits and three commas: the largest amount that fits.
    QTest::newRow("fifteen characters fill the principal") << "txtMoney" << "" << "999999999999" << "999,999,999,999" << "";
    // Seven characters as pasted, but 100,000 times 100,000,000 is a fourteen-digit amount, so it
    // is the result that is too long.
    QTest::newRow("an amount beyond the field") << "txtMoney" << "" << "100000億" << "" << "paste too long";
    // The days do not read the unit, so this goes in as text that is no number. The same character
    // committed after a digit is refused.
    QTest::newRow("万 is the principal's only") << "txtNitsu" << "" << "1万" << "1万" << "";
    QTest::newRow("a left-to-right mark before") << "txtMoney" << "" << "\u200e1,000,000" << "1,000,000" << "";
    QTest::newRow("a zero-width space inside") << "txtMoney" << "" << "1,000\u200b,000" << "1,000,000" << "";
    QTest::newRow("a byte-order mark, a word joiner after") << "txtRate" << "" << "\ufeff5.5\u2060" << "5.5" << "";
    // Drawn by the owner as 123 and 120.5; stored, they are 321 and 5.021.
    QTest::newRow("a right-to-left override") << "txtMoney" << "" << "\u202e321\u202c" << "" << "reordered";
    // This embedding runs left to right, yet it is refused like the override: the kind of
    // character decides, not whether this text would look different.
    QTest::newRow("an embedding round a rate") << "txtKaisi" << "" << "\u202a120.5\u202c" << "" << "reordered";
    QTest::newRow("an isolate") << "txtNitsu" << "" << "\u20675.021\u2069" << "" << "reordered";
    QTest::newRow("a right-to-left mark reorders nothing") << "txtRate" << "" << "\u200f5.5" << "5.5" << "";
    QTest::newRow("Devanagari digits") << "txtMoney" << "" << "१२३४" << "1,234" << "";
    QTest::newRow("Arabic-Indic digits") << "txtNitsu" << "" << "٣٦٥" << "365" << "";
    QTest::newRow("N'Ko digits") << "txtRate" << "" << "߁߂" << "12" << "";
    // Unlike the Latin letters in "12ab", this text is not let in as it stands, though it begins
    // with a digit the field could read.
    QTest::newRow("Devanagari that is no number") << "txtRate" << "" << "१ रु" << "" << "paste unreadable";
    QTest::newRow("Syriac text") << "txtMoney" << "" << "ܐܒܓ" << "" << "paste unreadable";
    QTest::newRow("a zero-width joiner in the days") << "txtNitsu" << "" << "1\u200d00日" << "100" << "";
    // The literal is split because \x takes every hexadecimal digit that follows: unsplit, the 3
    // and the 4 would become part of the escape.
    QTest::newRow("bell and escape inside") << "txtRate" << "" << "12\a\x1b" "34" << "" << "paste has a control character";
    QTest::newRow("a tab inside") << "txtMoney" << "7" << "1000\t000" << "7" << "paste has a control character";
    QTest::newRow("a line break inside") << "txtNitsu" << "" << "1\n00" << "" << "paste has a control character";
    QTest::newRow("a control character after text") << "txtRate" << "" << "abc\x7f" << "" << "paste has a control character";
    QTest::newRow("a decimal into the principal") << "txtMoney" << "" << "1234.5" << "" << "paste not whole";
    QTest::newRow("a half into the principal") << "txtMoney" << "" << "0.5" << "" << "paste not whole";
    QTest::newRow("a full-width decimal into the principal") << "txtMoney" << "" << "１２０．５" << "" << "paste not whole";
    QTest::newRow("zeros after the point keep the amount") << "txtMoney" << "" << "1,000,000.00" << "1,000,000" << "";
    QTest::newRow("a decimal into the years") << "txtYear" << "" << "1.5" << "" << "paste not whole";
    QTest::newRow("a decimal into the days") << "txtNitsu" << "" << "100.25" << "" << "paste not whole";
    // Taken, it would have turned the typed 12 into 12.5. The 12 stays.
    QTest::newRow("a fraction after typed days") << "txtNitsu" << "12" << ".5" << "12" << "paste not whole";
    QTest::newRow("a decimal into a rate") << "txtOwari" << "" << "１２０．５" << "120.5" << "";
}

void EntryRulesTest::pastesAreTakenWholeOrRefused() {
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(QString, pasted);
    QFETCH(QString, text);
    QFETCH(QString, refusal);
    EntryRules rules(rowNamed(field));
    for (const QChar key : before) {
        rules.typed(QString(key), {rules.caret(), 0});
    }
    // The caret stands at the end of `before`, and the empty span means the paste replaces
    // nothing.
    const EntryAnswer answer = rules.pasted(pasted, {rules.caret(), 0});
    QCOMPARE(rules.text(), text);
    // Only the first refusal is compared by name, so the size check below is needed to catch a
    // second one. A null string equals the table's empty one.
    QCOMPARE(answer.refusals.isEmpty() ? QString() : refusalName(answer.refusals.value(0)), refusal);
    QVERIFY(answer.refusals.size() <= 1);
}

// `taken` and `changed` are separate answers: a step can be accepted and still leave the text as
// it was, as a zero typed into an empty field does.
void EntryRulesTest::answersSayWhatChanged_data() {
    // One step on a field given `before`; whether the field took it (its caret
    // to be shown) and whether its text is another.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<bool>("changed");

    QTest::newRow("a digit") << "txtMoney" << "12" << "type" << true << true;
    QTest::newRow("a zero into an empty field vanishes") << "txtMoney" << "" << "type0" << true << false;
    // The 5 replaces the selected 5. The step is taken, but the text before and after is the same.
    QTest::newRow("the same digit over its selection") << "txtRate" << "5" << "type5 over all" << true << false;
    QTest::newRow("a refused digit") << "txtYear" << "12" << "type" << false << false;
    QTest::newRow("a letter") << "txtYear" << "1" << "typea" << false << false;
    QTest::newRow("a removal") << "txtRate" << "25" << "remove" << true << true;
    // The span is empty because the field is, and removing nothing does not count as taken.
    QTest::newRow("a removal of nothing: the caret stays") << "txtRate" << "" << "remove" << false << false;
    QTest::newRow("undo") << "txtRate" << "25" << "undo" << true << true;
    QTest::newRow("undo with nothing to undo") << "txtRate" << "" << "undo" << false << false;
    QTest::newRow("redo with nothing to redo") << "txtRate" << "25" << "redo" << false << false;
    QTest::newRow("Clear") << "txtRate" << "25" << "clear" << true << true;
    // Clear is taken even with nothing to clear, unlike a removal or an undo that finds nothing to
    // do.
    QTest::newRow("Clear of an empty field") << "txtRate" << "" << "clear" << true << false;
}

void EntryRulesTest::answersSayWhatChanged() {
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(QString, step);
    QFETCH(bool, taken);
    QFETCH(bool, changed);
    EntryRules rules(rowNamed(field));
    for (const QChar key : before) {
        rules.typed(QString(key), {rules.caret(), 0});
    }
    // Measured once `before` is in, so it is both the end of the text, where keys are typed, and
    // the length of a selection of everything.
    const int size = int(rules.text().size());
    EntryAnswer answer;
    if (step == "type") {
        answer = rules.typed(QStringLiteral("3"), {size, 0});
    } else if (step.startsWith("type") && step.endsWith(" over all")) {
        // Tested ahead of the plain prefix below, which would otherwise type "5 over all" as the
        // key's text. The one character after "type" is the key, laid over the whole text.
        answer = rules.typed(step.mid(4, 1), {0, size});
    } else if (step.startsWith("type")) {
        answer = rules.typed(step.mid(4), {size, 0});
    } else if (step == "remove") {
        answer = rules.removed({0, size});
    } else if (step == "undo") {
        answer = rules.undo();
    } else if (step == "redo") {
        answer = rules.redo();
    } else if (step == "clear") {
        answer = rules.clear();
    }
    QCOMPARE(answer.taken, taken);
    QCOMPARE(answer.changed, changed);
}

// No QApplication, no display: the rules need neither.
QTEST_APPLESS_MAIN(EntryRulesTest)
#include "entry_rules_test.moc"
