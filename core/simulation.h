#pragma once

// One simulation of a foreign-currency deposit with simple interest, from the
// seven texts of the main window to the five results and their display texts.
// runSimulation has no side effects and keeps nothing between calls.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/fixed4.h"

namespace vantorel {

struct SimulationInput {
    std::string principalText;  // yen, may hold grouping commas
    std::string yearsText;      // whole years; may be empty
    std::string daysText;       // further days; may be empty
    std::string rateText;       // annual simple interest, percent
    std::string startRateText;  // yen per unit of the currency at the start
    std::string endRateText;    // yen per unit at the end
    std::string currencyName;   // the entry chosen in the currency list

    bool operator==(const SimulationInput&) const = default;
};

enum class SimulationStage { RejectedMissing, RejectedRange, Completed };

// The check that stopped a run: the field it looked at, and what it found.
// Period is the years and days together (both empty, or zero days in all);
// Results is a step of the calculation that left the Fixed4 range.
enum class SimulationField { Principal, Period, Years, Days, Rate, StartRate, EndRate, Results };
enum class RejectionReason { Missing, OutOfRange, NotANumber };
struct SimulationStop {
    SimulationField field;
    RejectionReason reason;
    bool operator==(const SimulationStop&) const = default;
};

struct SimulationOutcome {
    SimulationStage stage = SimulationStage::RejectedMissing;
    // Set for RejectedRange and Completed, when the currency is in the table.
    std::optional<std::string> unitLabel;

    // The values and texts below are set only for Completed.
    Fixed4 foreignStart;  // principal / start rate
    Fixed4 foreignEnd;    // foreignStart with simple interest over the period
    Fixed4 yenEnd;        // foreignEnd * end rate
    Fixed4 gain;          // yenEnd - principal
    Fixed4 yieldPercent;  // effective annual yield in yen terms, percent

    std::string foreignStartText;
    std::string foreignEndText;
    std::string yenEndText;
    std::string gainText;
    std::string yieldText;

    // Set for RejectedMissing and RejectedRange: where the run stopped.
    std::optional<SimulationStop> stoppedBy;
};

// The highest value each check accepts; the lowest is above zero for the
// exchange rates and the period, and zero for the rest.
inline constexpr std::int64_t kMaxPrincipalYen = 100'000'000'000;
inline constexpr int kMaxYears = 99;
inline constexpr int kMaxDays = 365;
inline constexpr int kMaxRatePercent = 999;
inline constexpr int kMaxExchangeRate = 999;

struct CurrencyUnit {
    std::string_view currency;
    std::string_view unit;
};

// The currency list in the order the window offers it, with the unit shown
// beside the foreign amounts. "その他" stands for any other currency.
inline constexpr std::array<CurrencyUnit, 19> CurrencyUnitTable{{
    {"米・ドル", "ドル"},
    {"カナダ・ドル", "ドル"},
    {"ＥＵ・ユーロ", "ユーロ"},
    {"英・ポンド", "ポンド"},
    {"スイス・フラン", "フラン"},
    {"豪・ドル", "ドル"},
    {"ニュージーランド・ドル", "ドル"},
    {"シンガポール・ドル", "ドル"},
    {"タイ・バーツ", "バーツ"},
    {"中国・元", "元"},
    {"香港・ドル", "ドル"},
    {"台湾・ドル", "ドル"},
    {"韓国・ウォン", "ウォン"},
    {"インドネシア・ルピア", "ルピア"},
    {"フィリピン・ペソ", "ペソ"},
    {"インド・ルピー", "ルピー"},
    {"メキシコ・ペソ", "ペソ"},
    {"南アフリカ・ランド", "ランド"},
    {"その他", "その他"},
}};

// "米・ドル" -> "ドル"; a name outside the table -> none.
std::optional<std::string> unitForCurrency(std::string_view currencyName);

// Checks, in order, and stops at the first rejection:
//   RejectedMissing  principal, the period (years or days), rate, start rate or
//                    end rate is empty; no unit label.
//   RejectedRange    principal > 100,000,000,000; years > 99; days > 365;
//                    rate > 999 %; a start or end rate of 0 or above 999;
//                    a period of zero days; text that is not a number; a
//                    result outside the Fixed4 range. The unit label is set.
// Either rejection names its check in stoppedBy:
//   rate "" -> {Rate, Missing}   rate "1000" -> {Rate, OutOfRange}
//   rate "1.2.3" -> {Rate, NotANumber}   years "0", days "" -> {Period, OutOfRange}
//   Completed        1,000,000 yen, 1 year, 5 %, 120 -> 110 yen per dollar:
//                    "8,333" "8,750" "962,500" "-37,500" "-3.75", unit "ドル".
SimulationOutcome runSimulation(const SimulationInput& input);

}  // namespace vantorel
