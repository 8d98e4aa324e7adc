#pragma once

// The main window's entry fields and results, one row each: everything the
// design says of an element, which the layout, the key and paste rules, the
// sentences a screen reader hears, the copied lines and the tests all read.
// A field's length comes from the core's limit, so a new limit in the core
// makes the field as long as it needs.

#include <array>
#include <string_view>

#include <QtCore/QString>

#include "core/mask.h"
#include "core/simulation.h"
#include "ui/geometry.h"

namespace vantorel::ui {

// The panel a field or result lies on.
enum class FieldPanel { Input, Period, ExchangeRate, Output, ForeignAmount };

// What typing may put into a field: digits only, or digits and the point.
enum class KeyRule { Digits, DigitsAndPoint };

// How a paste or an input method's commit is read: as a number, or also as a
// yen amount written with 万 and 億.
enum class PasteRule { Number, YenAmount };

// Characters of a whole number of `digits` digits grouped in threes.
constexpr int groupedLength(int digits) { return digits + (digits - 1) / 3; }
constexpr int digitCount(long long n) { return n < 10 ? 1 : 1 + digitCount(n / 10); }
// The decimal fields hold the largest whole part, the point and two places.
constexpr int decimalLength(long long limit) { return digitCount(limit) + 1 + 2; }

struct EntryFieldRow {
    const char* name;  // the design's element name, the field's objectName
    SimulationField field;
    std::string SimulationInput::*input;  // where a run reads the field's text
    const char* caption;  // beside the field; a screen reader names the field by it
    const char* copyCaption;  // the caption in a copy, where the caption alone is ambiguous
    FieldPanel panel;
    Twips place;
    const char* captionName;
    Twips captionPlace;
    const char* unit;
    const char* unitName;
    Twips unitPlace;
    int maxLength;  // typed characters, grouping commas included
    KeyRule keyRule;
    std::string_view mask;  // the normal form after each change; empty: none
    PasteRule pasteRule;
    const char* tooltip;
};

inline constexpr std::array<EntryFieldRow, 6> kEntryFields{{
    {"txtMoney", SimulationField::Principal, &SimulationInput::principalText, "当初元金", "当初元金", FieldPanel::Input, {2760, 720, 2655, 345},
     "Label1", {240, 840, 1215, 255}, "円", "Label5", {5520, 840, 375, 255},
     groupedLength(digitCount(kMaxPrincipalYen)), KeyRule::Digits, MaskPrincipalEntry, PasteRule::YenAmount,
     "当初元金を入力して下さい。最大一千億円迄入力出来ます。"},
    {"txtYear", SimulationField::Years, &SimulationInput::yearsText, "年数", "年数", FieldPanel::Period, {1080, 120, 2655, 345},
     "Label7(2)", {120, 240, 615, 255}, "年", "Label7(0)", {3840, 240, 255, 255},
     digitCount(kMaxYears), KeyRule::Digits, MaskYearsEntry, PasteRule::Number,
     "最長99年迄入力出来ます。"},
    {"txtNitsu", SimulationField::Days, &SimulationInput::daysText, "日数", "日数", FieldPanel::Period, {1080, 600, 2655, 345},
     "Label7(3)", {120, 720, 615, 255}, "日", "Label7(1)", {3840, 720, 255, 255},
     digitCount(kMaxDays), KeyRule::Digits, MaskDaysEntry, PasteRule::Number,
     "最長365日迄入力出来ます。"},
    {"txtRate", SimulationField::Rate, &SimulationInput::rateText, "年利率", "年利率", FieldPanel::Input, {2760, 2400, 2655, 345},
     "Label3", {240, 2520, 855, 255}, "％", "Label6", {5520, 2520, 255, 255},
     decimalLength(kMaxRatePercent), KeyRule::DigitsAndPoint, {}, PasteRule::Number,
     "年利率を入力して下さい。最高999％迄入力出来ます。"},
    {"txtKaisi", SimulationField::StartRate, &SimulationInput::startRateText, "開始時", "為替相場 開始時", FieldPanel::ExchangeRate, {1080, 120, 2655, 345},
     "Label18", {120, 240, 855, 255}, "円", "Label10", {3840, 240, 375, 255},
     decimalLength(kMaxExchangeRate), KeyRule::DigitsAndPoint, {}, PasteRule::Number,
     "最高999円迄入力出来ます。"},
    {"txtOwari", SimulationField::EndRate, &SimulationInput::endRateText, "終了時", "為替相場 終了時", FieldPanel::ExchangeRate, {1080, 600, 2655, 345},
     "Label9", {120, 600, 855, 255}, "円", "Label11", {3840, 720, 375, 255},
     decimalLength(kMaxExchangeRate), KeyRule::DigitsAndPoint, {}, PasteRule::Number,
     "最高999円迄入力出来ます。"},
}};

// Where a result's unit comes from: the unit box beside it, or a fixed unit.
enum class ResultUnit { StartUnitBox, EndUnitBox, Yen, Percent };

struct ResultRow {
    const char* name;  // the design's element name, the value box's objectName
    std::string SimulationOutcome::*text;  // the run's text for the box
    const char* group;  // the panel's caption before the result's own, or nullptr
    const char* caption;
    FieldPanel panel;
    Twips place;
    const char* captionName;
    Twips captionPlace;
    ResultUnit unit;
    const char* unitName;  // the fixed unit's label, or the unit box
    Twips unitPlace;
    const char* tooltip;
};

inline constexpr std::array<ResultRow, 5> kResults{{
    {"kaisi", &SimulationOutcome::foreignStartText, "外貨に転換", "開始時", FieldPanel::ForeignAmount, {1080, 120, 2655, 345}, "Label20", {120, 240, 855, 255},
     ResultUnit::StartUnitBox, "tani1", {3960, 120, 1095, 345}, "当初元金を開始時の為替相場で転換しています。"},
    {"owari", &SimulationOutcome::foreignEndText, "外貨に転換", "終了時", FieldPanel::ForeignAmount, {1080, 600, 2655, 345}, "Label21", {120, 720, 855, 255},
     ResultUnit::EndUnitBox, "tani2", {3960, 600, 1095, 345}, "利息の付いた外貨です。単利で計算しています。"},
    {"ennitenkan", &SimulationOutcome::yenEndText, nullptr, "円に転換", FieldPanel::Output, {2760, 1320, 2655, 345}, "Label8", {240, 1440, 1215, 255},
     ResultUnit::Yen, "Label12", {5520, 1440, 255, 255}, "運用終了時の円に転換します。"},
    {"saeki", &SimulationOutcome::gainText, nullptr, "運用差益", FieldPanel::Output, {2760, 1800, 2655, 345}, "Label16", {240, 1920, 1215, 255},
     ResultUnit::Yen, "Label17", {5520, 1920, 255, 255}, "当初元金と運用後の、円に転換分との差額を表示します。"},
    {"rimawari", &SimulationOutcome::yieldText, nullptr, "実質利回り", FieldPanel::Output, {2760, 2280, 2655, 345}, "Label14", {240, 2400, 1215, 255},
     ResultUnit::Percent, "Label15", {5520, 2400, 255, 255}, "実質利回りを表示します"},
}};

// The row of the field the core calls `field`; nullptr for the period as a
// whole and for the results, which are no one field.
const EntryFieldRow* entryFieldRow(SimulationField field);

// "外貨に転換 開始時", "円に転換": the result's caption with its panel's.
QString fullCaption(const ResultRow& row);

// "円", "％", or the unit box's text.
const char* fixedUnit(ResultUnit unit);

}  // namespace vantorel::ui
