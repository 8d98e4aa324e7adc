/*
 * Holds two constant tables, a row for each entry field and each result, and the small lookups
 * that turn a row, a panel or a unit into the text shown for it. Limits and key rules are data
 * here: EntryRules keeps a reference to its row and reads the length, the mask and the key and
 * paste rules from it as changes come in. The tables are const, so pointers and references into
 * them stay good while the program runs. Captions are UTF-8 bytes, decoded to QString where a
 * caption is put together.
 */
#include "ui/fields/fields_and_results.h"

#include <algorithm>

#include <QtCore/QString>

#include "core/mask.h"

namespace vantorel::ui {

namespace {

// Used both by the entry rows and by fixedUnit, so that a field and a result in the same unit show
// the same sign.
constexpr char kYen[] = "円";
constexpr char kPercent[] = "％";

}  // namespace

// A const at namespace scope is private to its file unless declared extern first; the header's
// declaration is what lets other files link to this and to the two tables.
const char kCurrencyCaption[] = "通貨名";

const char* panelCaption(FieldPanel panel) {
    // No default case, so that a compiler that warns of unhandled enumerators points here when a
    // panel is added.
    switch (panel) {
    case FieldPanel::Period: return "期間";
    case FieldPanel::ExchangeRate: return "為替相場";
    case FieldPanel::ForeignAmount: return "外貨に転換";
    case FieldPanel::Input:
    case FieldPanel::Output: return nullptr;
    }
    // Reached only by a value that is no enumerator; callers must be ready for nullptr in any
    // case.
    return nullptr;
}

// The lengths follow the core's limits, but the tooltips spell theirs out and must be changed by
// hand with them. A length bounds characters, not the value: a limit of 365 gives 3, which 999
// fits too; a limit of 999 gives a decimal field 3 + 1 + 2 = 6, enough for "999.99". With an empty
// mask EntryRules leaves the text as typed and the caret where the change ended; with a mask it
// regroups the text and moves the caret to the end. A count raised without a new row leaves a row
// of null pointers at the end.
const std::array<EntryFieldRow, kEntryFieldCount> kEntryFields{{
    {.name = "txtMoney",
     .field = SimulationField::Principal,
     .input = &SimulationInput::principalText,
     .caption = "当初元金",
     .panel = FieldPanel::Input,
     .place = {2760, 720, 2655, 345},
     .captionName = "Label1",
     .captionPlace = {240, 840, 1215, 255},
     .unit = kYen,
     .unitName = "Label5",
     .unitPlace = {5520, 840, 375, 255},
     .maxLength = groupedLength(digitCount(kMaxPrincipalYen)),
     .keyRule = KeyRule::Digits,
     .mask = MaskPrincipalEntry,
     .pasteRule = PasteRule::YenAmount,
     .tooltip = "当初元金を入力して下さい。最大一千億円迄入力出来ます。"},
    {.name = "txtYear",
     .field = SimulationField::Years,
     .input = &SimulationInput::yearsText,
     .caption = "年数",
     .panel = FieldPanel::Period,
     .place = {1080, 120, 2655, 345},
     .captionName = "Label7(2)",
     .captionPlace = {120, 240, 615, 255},
     .unit = "年",
     .unitName = "Label7(0)",
     .unitPlace = {3840, 240, 255, 255},
     .maxLength = digitCount(kMaxYears),
     .keyRule = KeyRule::Digits,
     .mask = MaskYearsEntry,
     .pasteRule = PasteRule::Number,
     .tooltip = "最長99年迄入力出来ます。"},
    {.name = "txtNitsu",
     .field = SimulationField::Days,
     .input = &SimulationInput::daysText,
     .caption = "日数",
     .panel = FieldPanel::Period,
     .place = {1080, 600, 2655, 345},
     .captionName = "Label7(3)",
     .captionPlace = {120, 720, 615, 255},
     .unit = "日",
     .unitName = "Label7(1)",
     .unitPlace = {3840, 720, 255, 255},
     .maxLength = digitCount(kMaxDays),
     .keyRule = KeyRule::Digits,
     .mask = MaskDaysEntry,
     .pasteRule = PasteRule::Number,
     .tooltip = "最長365日迄入力出来ます。"},
    {.name = "txtRate",
     .field = SimulationField::Rate,
     .input = &SimulationInput::rateText,
     .caption = "年利率",
     .panel = FieldPanel::Input,
     .place = {2760, 2400, 2655, 345},
     .captionName = "Label3",
     .captionPlace = {240, 2520, 855, 255},
     .unit = kPercent,
     .unitName = "Label6",
     .unitPlace = {5520, 2520, 255, 255},
     .maxLength = decimalLength(kMaxRatePercent),
     .keyRule = KeyRule::DigitsAndPoint,
     .mask = {},
     .pasteRule = PasteRule::Number,
     .tooltip = "年利率を入力して下さい。最高999％迄入力出来ます。"},
    {.name = "txtKaisi",
     .field = SimulationField::StartRate,
     .input = &SimulationInput::startRateText,
     .caption = "開始時",
     .panel = FieldPanel::ExchangeRate,
     .place = {1080, 120, 2655, 345},
     .captionName = "Label18",
     .captionPlace = {120, 240, 855, 255},
     .unit = kYen,
     .unitName = "Label10",
     .unitPlace = {3840, 240, 375, 255},
     .maxLength = decimalLength(kMaxExchangeRate),
     .keyRule = KeyRule::DigitsAndPoint,
     .mask = {},
     .pasteRule = PasteRule::Number,
     .tooltip = "最高999円迄入力出来ます。"},
    {.name = "txtOwari",
     .field = SimulationField::EndRate,
     .input = &SimulationInput::endRateText,
     .caption = "終了時",
     .panel = FieldPanel::ExchangeRate,
     .place = {1080, 600, 2655, 345},
     .captionName = "Label9",
     .captionPlace = {120, 600, 855, 255},
     .unit = kYen,
     .unitName = "Label11",
     .unitPlace = {3840, 720, 375, 255},
     .maxLength = decimalLength(kMaxExchangeRate),
     .keyRule = KeyRule::DigitsAndPoint,
     .mask = {},
     .pasteRule = PasteRule::Number,
     .tooltip = "最高999円迄入力出来ます。"},
}};

// There is no length here, since ResultBox shrinks its font to the text instead. The captions 開始時
// and 終了時 also stand in kEntryFields, which is what makes copyCaption put the panel before them. A
// place has to be read with its panel: the first row here and txtKaisi have the same numbers on
// different panels.
const std::array<ResultRow, kResultCount> kResults{{
    {.name = "kaisi",
     .text = &SimulationOutcome::foreignStartText,
     .caption = "開始時",
     .panel = FieldPanel::ForeignAmount,
     .place = {1080, 120, 2655, 345},
     .captionName = "Label20",
     .captionPlace = {120, 240, 855, 255},
     .unit = ResultUnit::StartUnitBox,
     .unitName = "tani1",
     .unitPlace = {3960, 120, 1095, 345},
     .tooltip = "当初元金を開始時の為替相場で転換しています。"},
    {.name = "owari",
     .text = &SimulationOutcome::foreignEndText,
     .caption = "終了時",
     .panel = FieldPanel::ForeignAmount,
     .place = {1080, 600, 2655, 345},
     .captionName = "Label21",
     .captionPlace = {120, 720, 855, 255},
     .unit = ResultUnit::EndUnitBox,
     .unitName = "tani2",
     .unitPlace = {3960, 600, 1095, 345},
     .tooltip = "利息の付いた外貨です。単利で計算しています。"},
    {.name = "ennitenkan",
     .text = &SimulationOutcome::yenEndText,
     .caption = "円に転換",
     .panel = FieldPanel::Output,
     .place = {2760, 1320, 2655, 345},
     .captionName = "Label8",
     .captionPlace = {240, 1440, 1215, 255},
     .unit = ResultUnit::Yen,
     .unitName = "Label12",
     .unitPlace = {5520, 1440, 255, 255},
     .tooltip = "運用終了時の円に転換します。"},
    {.name = "saeki",
     .text = &SimulationOutcome::gainText,
     .caption = "運用差益",
     .panel = FieldPanel::Output,
     .place = {2760, 1800, 2655, 345},
     .captionName = "Label16",
     .captionPlace = {240, 1920, 1215, 255},
     .unit = ResultUnit::Yen,
     .unitName = "Label17",
     .unitPlace = {5520, 1920, 255, 255},
     .tooltip = "当初元金と運用後の、円に転換分との差額を表示します。"},
    {.name = "rimawari",
     .text = &SimulationOutcome::yieldText,
     .caption = "実質利回り",
     .panel = FieldPanel::Output,
     .place = {2760, 2280, 2655, 345},
     .captionName = "Label14",
     .captionPlace = {240, 2400, 1215, 255},
     .unit = ResultUnit::Percent,
     .unitName = "Label15",
     .unitPlace = {5520, 2400, 255, 255},
     .tooltip = "実質利回りを表示します"},
}};

const EntryFieldRow* entryFieldRow(SimulationField field) {
    // A linear search that stops at the first match, so a SimulationField should stand in one row
    // only.
    const auto row = std::find_if(kEntryFields.begin(), kEntryFields.end(),
                                  [field](const EntryFieldRow& r) { return r.field == field; });
    // The address is that of the table's own row, not of a copy, which copyCaption relies on to
    // know a row from its namesakes.
    return row != kEntryFields.end() ? &*row : nullptr;
}

QString fullCaption(const ResultRow& row) {
    const QString caption = QString::fromUtf8(row.caption);
    const char* group = panelCaption(row.panel);
    // The panel goes in front whether or not the caption is ambiguous, unlike in copyCaption: the
    // row "owari" gives "外貨に転換 終了時", while "saeki" lies on a panel without a caption and gives
    // "運用差益".
    return group != nullptr ? QString::fromUtf8(group) + u' ' + caption : caption;
}

QString copyCaption(const EntryFieldRow& row) {
    // Generic, because it is run over both tables; the cast to void* lets a row's address be
    // compared with that of either type. The row is left out by address, so pass the table's own
    // row: a copy would find its original and count as ambiguous. The captions are compared by
    // their bytes, as equal literals need not share an address.
    const auto same = [&row](const auto& other) { return &other != static_cast<const void*>(&row) &&
                                                         qstrcmp(other.caption, row.caption) == 0; };
    // For txtKaisi no other entry field matches, but the result "kaisi" has the same 開始時, so the
    // answer is true; for txtYear neither table has a second 年数, and its caption stands alone
    // although its panel has one.
    const bool ambiguous = std::any_of(kEntryFields.begin(), kEntryFields.end(), same) ||
                           std::any_of(kResults.begin(), kResults.end(), same);
    const char* group = panelCaption(row.panel);
    const QString caption = QString::fromUtf8(row.caption);
    // An ambiguous caption on a panel without a caption stays as it is, there being nothing to put
    // before it.
    return ambiguous && group != nullptr ? QString::fromUtf8(group) + u' ' + caption : caption;
}

// The pointer is to static text and is not the caller's to free.
const char* fixedUnit(ResultUnit unit) {
    switch (unit) {
    case ResultUnit::Yen: return kYen;
    case ResultUnit::Percent: return kPercent;
    case ResultUnit::StartUnitBox:
    case ResultUnit::EndUnitBox: return nullptr;
    }
    return nullptr;
}

}  // namespace vantorel::ui
