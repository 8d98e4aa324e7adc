#pragma once

// The main window's entry fields and results, one row each: everything the
// design says of an element, which the layout, the key and paste rules, the
// sentences a screen reader hears, the copied lines and the tests all read.
// The rows live in fields_and_results.cpp, so that a caption or tooltip
// changed there rebuilds that file alone. A field's length comes from the
// core's limit, so a new limit in the core makes the field as long as it needs.

#include <array>
#include <string_view>

#include <QtCore/QString>

#include "core/simulation.h"
#include "ui/drawing/geometry.h"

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

inline constexpr std::size_t kEntryFieldCount = 6;
inline constexpr std::size_t kResultCount = 5;

// In the order of the window's focus chain and of a copy (fields_and_results.cpp).
extern const std::array<EntryFieldRow, kEntryFieldCount> kEntryFields;

// Where a result's unit comes from: the unit box beside it, or a fixed unit.
enum class ResultUnit { StartUnitBox, EndUnitBox, Yen, Percent };

struct ResultRow {
    const char* name;  // the design's element name, the value box's objectName
    std::string SimulationOutcome::*text;  // the run's text for the box
    const char* caption;  // the result's own; its panel's caption, if any, goes before it
    FieldPanel panel;
    Twips place;
    const char* captionName;
    Twips captionPlace;
    ResultUnit unit;
    const char* unitName;  // the fixed unit's label, or the unit box
    Twips unitPlace;
    const char* tooltip;
};

extern const std::array<ResultRow, kResultCount> kResults;

// The caption of a panel that groups fields or results, shown beside it and
// said before its members' captions where they alone are ambiguous;
// nullptr for the input and output panels, which group nothing.
const char* panelCaption(FieldPanel panel);

// The currency list's caption.
extern const char kCurrencyCaption[];

// The row of the field the core calls `field`; nullptr for the period as a
// whole and for the results, which are no one field.
const EntryFieldRow* entryFieldRow(SimulationField field);

// "外貨に転換 開始時", "円に転換": the result's caption with its panel's.
QString fullCaption(const ResultRow& row);

// "円" or "％"; nullptr for a unit box, whose text is the run's.
const char* fixedUnit(ResultUnit unit);

// The field's caption in a copy: with its panel's where another field or
// result has the same caption ("為替相場 開始時"), else alone ("年数").
QString copyCaption(const EntryFieldRow& row);

}  // namespace vantorel::ui
