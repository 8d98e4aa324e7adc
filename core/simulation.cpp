#include "core/simulation.h"

#include <algorithm>

#include "core/mask.h"

namespace vantorel {

namespace {

constexpr std::int64_t kMaxPrincipalYen = 100'000'000'000;
constexpr int kMaxYears = 99;
constexpr int kMaxDays = 365;
constexpr int kMaxRatePercent = 999;
constexpr int kMaxExchangeRate = 999;
constexpr std::int16_t kDaysPerYear = 365;

bool isMissing(const SimulationInput& in) {
    return in.principalText.empty() || (in.yearsText.empty() && in.daysText.empty()) || in.rateText.empty() ||
           in.startRateText.empty() || in.endRateText.empty();
}

// Every rejection after the required fields travels as RangeError, as the
// conversions' own failures do, so that runSimulation has one place to catch.
void rejectIf(bool beyondLimit) {
    if (beyondLimit) {
        throw RangeError();
    }
}

Fixed4 periodCount(const std::string& text) {
    return text.empty() ? Fixed4() : Fixed4::fromWhole(parseWhole(text));
}

// Fills the results of a run whose fields are all present. Throws RangeError
// for a value beyond its limit, text that is not a number, or a step that
// leaves the Fixed4 range.
void computeResults(const SimulationInput& in, SimulationOutcome& out) {
    const Fixed4 principal = parseFixed4(in.principalText);
    rejectIf(principal > kMaxPrincipalYen);
    const Fixed4 years = periodCount(in.yearsText);
    rejectIf(years > kMaxYears);
    const Fixed4 days = periodCount(in.daysText);
    rejectIf(days > kMaxDays);
    const Fixed4 ratePercent = parseFixed4(in.rateText);
    rejectIf(ratePercent > kMaxRatePercent);
    const double rate = toDouble(ratePercent) / 100;
    const Fixed4 startRate = parseFixed4(in.startRateText);
    rejectIf(startRate == 0 || startRate > kMaxExchangeRate);
    const Fixed4 endRateValue = parseFixed4(in.endRateText);
    rejectIf(endRateValue == 0 || endRateValue > kMaxExchangeRate);
    const double endRate = toDouble(endRateValue);
    // A year counts as 365 days here as it does in the interest.
    const Fixed4 totalDays = days + years * kDaysPerYear;
    rejectIf(totalDays == 0);  // a yield per year of a zero-day period has no meaning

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

    try {
        computeResults(input, outcome);
    } catch (const RangeError&) {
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
