#include "core/simulation.h"

#include <algorithm>

#include "core/mask.h"

namespace vantorel {

namespace {

constexpr std::int16_t kDaysPerYear = 365;

using enum SimulationField;
using enum RejectionReason;

// The first required field that is empty, in the order of the checks.
std::optional<SimulationField> firstMissing(const SimulationInput& in) {
    if (in.principalText.empty()) {
        return Principal;
    }
    if (in.yearsText.empty() && in.daysText.empty()) {
        return Period;
    }
    if (in.rateText.empty()) {
        return Rate;
    }
    if (in.startRateText.empty()) {
        return StartRate;
    }
    if (in.endRateText.empty()) {
        return EndRate;
    }
    return std::nullopt;
}

NumberReading<Fixed4> readPeriodDays(const std::string& text) {
    if (text.empty()) {
        return Fixed4();
    }
    const NumberReading<std::int32_t> whole = parseWhole(text);
    if (!whole) {
        return whole.fault();
    }
    return Fixed4::fromWhole(*whole);
}

// One field's number into `value`, or the stop it makes: text outside the
// number grammar is no number; a number the type cannot hold, or one the
// field's limit refuses, is out of range.
template <typename Limit>
std::optional<SimulationStop> readField(Fixed4& value, const NumberReading<Fixed4>& reading, SimulationField field,
                                        Limit beyondLimit) {
    if (!reading) {
        return SimulationStop{field, reading.fault() == RangeError::NotANumber ? NotANumber : OutOfRange};
    }
    value = *reading;
    if (beyondLimit(value)) {
        return SimulationStop{field, OutOfRange};
    }
    return std::nullopt;
}

bool beyondExchangeLimit(Fixed4 rate) {
    return rate == 0 || rate > kMaxExchangeRate;
}

// Fills the results of a run whose fields are all present; otherwise the
// stop: a value beyond its limit, text that is not a number, or a step that
// leaves the Fixed4 range.
std::optional<SimulationStop> computeResults(const SimulationInput& in, SimulationOutcome& out) {
    Fixed4 principal, years, days, ratePercent, startRate, endRateValue;
    for (const auto& stop : {
             readField(principal, parseFixed4(in.principalText), Principal, [](Fixed4 v) { return v > kMaxPrincipalYen; }),
             readField(years, readPeriodDays(in.yearsText), Years, [](Fixed4 v) { return v > kMaxYears; }),
             readField(days, readPeriodDays(in.daysText), Days, [](Fixed4 v) { return v > kMaxDays; }),
             readField(ratePercent, parseFixed4(in.rateText), Rate, [](Fixed4 v) { return v > kMaxRatePercent; }),
             readField(startRate, parseFixed4(in.startRateText), StartRate, beyondExchangeLimit),
             readField(endRateValue, parseFixed4(in.endRateText), EndRate, beyondExchangeLimit),
         }) {
        if (stop) {
            return stop;
        }
    }
    const double rate = toDouble(ratePercent) / 100;
    const double endRate = toDouble(endRateValue);
    // A year counts as 365 days here as it does in the interest; within the
    // limits above, the sum cannot leave the range.
    const std::optional<Fixed4> yearsInDays = checkedProduct(years, kDaysPerYear);
    const std::optional<Fixed4> summedDays = yearsInDays ? checkedSum(days, *yearsInDays) : std::nullopt;
    if (!summedDays || *summedDays == 0) {
        return SimulationStop{Period, OutOfRange};  // a yield per year of a zero-day period has no meaning
    }
    const Fixed4 totalDays = *summedDays;

    // Every intermediate is brought back to four places before the next step
    // reads it, so the amounts shown are the amounts carried forward.
    const std::optional<Fixed4> foreignStart = toFixed4(toDouble(principal) / toDouble(startRate));
    const std::optional<Fixed4> foreignEnd =
        foreignStart ? toFixed4(toDouble(*foreignStart) *
                                     ((1 + rate * toDouble(years)) + rate * (toDouble(days) / kDaysPerYear)))
                     : std::nullopt;
    const std::optional<Fixed4> yenEnd = foreignEnd ? toFixed4(toDouble(*foreignEnd) * endRate) : std::nullopt;
    const std::optional<Fixed4> gain = yenEnd ? checkedDifference(*yenEnd, principal) : std::nullopt;
    // The yield works from the rate ratio and the unrounded interest factor, not
    // from the rounded amounts above.
    const double periodDays = toDouble(totalDays);
    const std::optional<Fixed4> yieldPercent = toFixed4(
        ((1 + (rate * periodDays) / kDaysPerYear) * (endRate / toDouble(startRate)) - 1) * (kDaysPerYear / periodDays) * 100);
    if (!gain || !yieldPercent) {
        return SimulationStop{Results, OutOfRange};
    }
    out.foreignStart = *foreignStart;
    out.foreignEnd = *foreignEnd;
    out.yenEnd = *yenEnd;
    out.gain = *gain;
    out.yieldPercent = *yieldPercent;

    out.foreignStartText = formatMask(out.foreignStart, MaskAmount);
    out.foreignEndText = formatMask(out.foreignEnd, MaskAmount);
    out.yenEndText = formatMask(out.yenEnd, MaskAmount);
    out.gainText = formatMask(out.gain, MaskAmount);
    out.yieldText = formatMask(out.yieldPercent, MaskYield);
    return std::nullopt;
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
    if (const auto missing = firstMissing(input)) {
        outcome.stage = SimulationStage::RejectedMissing;
        outcome.stoppedBy = SimulationStop{*missing, Missing};
        return outcome;
    }
    outcome.unitLabel = unitForCurrency(input.currencyName);

    if (const std::optional<SimulationStop> stop = computeResults(input, outcome)) {
        outcome.stage = SimulationStage::RejectedRange;
        outcome.stoppedBy = stop;
        return outcome;
    }
    outcome.stage = SimulationStage::Completed;
    return outcome;
}

}  // namespace vantorel
