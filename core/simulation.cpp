#include "core/simulation.h"

#include <algorithm>

#include "core/mask.h"

namespace vantorel {

namespace {

constexpr std::int64_t kMaxPrincipalYen = 100'000'000'000;
constexpr int kMaxYears = 99;
constexpr int kMaxDays = 365;
constexpr double kMaxRateFraction = 9.99;  // 999 percent
constexpr int kMaxExchangeRate = 999;
constexpr std::int16_t kDaysPerYear = 365;

bool isMissing(const SimulationInput& in) {
    return in.principalText.empty() || (in.yearsText.empty() && in.daysText.empty()) || in.rateText.empty() ||
           in.startRateText.empty() || in.endRateText.empty();
}

Fixed4 periodCount(const std::string& text) {
    return text.empty() ? Fixed4() : Fixed4::fromWhole(parseWhole(text));
}

// Fills the results of a run whose fields are all present; false when a value
// is beyond its limit. Throws RangeError for text that is not a number or a
// step that leaves the Fixed4 range.
bool computeResults(const SimulationInput& in, SimulationOutcome& out) {
    const Fixed4 principal = parseFixed4(in.principalText);
    if (principal > kMaxPrincipalYen) {
        return false;
    }
    const Fixed4 years = periodCount(in.yearsText);
    if (years > kMaxYears) {
        return false;
    }
    const Fixed4 days = periodCount(in.daysText);
    if (days > kMaxDays) {
        return false;
    }
    const double rate = toDouble(parseFixed4(in.rateText)) / 100;
    if (rate > kMaxRateFraction) {
        return false;
    }
    const Fixed4 startRate = parseFixed4(in.startRateText);
    if (startRate == 0 || startRate > kMaxExchangeRate) {
        return false;
    }
    const double endRate = toDouble(parseFixed4(in.endRateText));
    if (endRate == 0 || endRate > kMaxExchangeRate) {
        return false;
    }
    // A year counts as 365 days here as it does in the interest.
    const Fixed4 totalDays = days + years * kDaysPerYear;
    if (totalDays == 0) {
        return false;  // a yield per year of a zero-day period has no meaning
    }

    // Every intermediate is brought back to four places before the next step
    // reads it, so the amounts shown are the amounts carried forward.
    out.foreignStart = toFixed4(toDouble(principal) / toDouble(startRate));
    out.foreignEnd = toFixed4(toDouble(out.foreignStart) *
                              ((1 + rate * toDouble(years)) + rate * (toDouble(days) / 365)));
    out.yenEnd = toFixed4(toDouble(out.foreignEnd) * endRate);
    out.gain = out.yenEnd - principal;
    // The yield works from the rate ratio and the unrounded interest factor, not
    // from the rounded amounts above.
    const double periodDays = toDouble(totalDays);
    out.yieldPercent =
        toFixed4(((1 + (rate * periodDays) / 365) * (endRate / toDouble(startRate)) - 1) * (365 / periodDays) * 100);

    out.foreignStartText = formatMask(out.foreignStart, MaskAmount);
    out.foreignEndText = formatMask(out.foreignEnd, MaskAmount);
    out.yenEndText = formatMask(out.yenEnd, MaskAmount);
    out.gainText = formatMask(out.gain, MaskAmount);
    out.yieldText = formatMask(out.yieldPercent, MaskYield);
    return true;
}

}  // namespace

std::optional<std::string> unitForCurrency(std::string_view currencyName) {
    const auto entry = std::find_if(CurrencyUnitTable.begin(), CurrencyUnitTable.end(),
                                    [&](const CurrencyUnit& c) { return c.currency == currencyName; });
    if (entry == CurrencyUnitTable.end()) {
        return std::nullopt;
    }
    return std::string(entry->unit);
}

SimulationOutcome runSimulation(const SimulationInput& input) {
    SimulationOutcome outcome;
    if (isMissing(input)) {
        outcome.stage = SimulationStage::RejectedMissing;
        return outcome;
    }
    outcome.unitLabel = unitForCurrency(input.currencyName);

    bool completed = false;
    try {
        completed = computeResults(input, outcome);
    } catch (const RangeError&) {
        completed = false;
    }
    if (!completed) {
        // A step may have failed after earlier ones filled their values.
        SimulationOutcome rejected;
        rejected.stage = SimulationStage::RejectedRange;
        rejected.unitLabel = std::move(outcome.unitLabel);
        return rejected;
    }
    outcome.stage = SimulationStage::Completed;
    return outcome;
}

}  // namespace vantorel
