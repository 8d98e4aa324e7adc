#include "core/simulation.h"

#include <algorithm>

#include "core/decimal_digits.h"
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

// Every rejection after the required fields travels as the core's one
// failure, with the check that made it; a RangeError without one is a
// result beyond the Fixed4 range.
struct Rejection : RangeError {
    explicit Rejection(SimulationStop s) : stop(s) {}
    SimulationStop stop;
};

void rejectIf(bool beyondLimit, SimulationField field) {
    if (beyondLimit) {
        throw Rejection({field, OutOfRange});
    }
}

// One field's number, read once. Text outside the number grammar is no
// number; a number the type cannot hold is out of range.
template <typename FromDigits>
auto readField(const std::string& text, SimulationField field, FromDigits fromDigits) {
    detail::DecimalDigits digits;
    try {
        digits = detail::readNumberText(text);
    } catch (const RangeError&) {
        throw Rejection({field, NotANumber});
    }
    try {
        return fromDigits(std::move(digits));
    } catch (const RangeError&) {
        throw Rejection({field, OutOfRange});
    }
}

Fixed4 periodCount(const std::string& text, SimulationField field) {
    return text.empty() ? Fixed4() : Fixed4::fromWhole(readField(text, field, detail::wholeFromDigits));
}

// Fills the results of a run whose fields are all present. Throws RangeError
// for a value beyond its limit, text that is not a number, or a step that
// leaves the Fixed4 range.
void computeResults(const SimulationInput& in, SimulationOutcome& out) {
    const Fixed4 principal = readField(in.principalText, Principal, detail::fixed4FromDigits);
    rejectIf(principal > kMaxPrincipalYen, Principal);
    const Fixed4 years = periodCount(in.yearsText, Years);
    rejectIf(years > kMaxYears, Years);
    const Fixed4 days = periodCount(in.daysText, Days);
    rejectIf(days > kMaxDays, Days);
    const Fixed4 ratePercent = readField(in.rateText, Rate, detail::fixed4FromDigits);
    rejectIf(ratePercent > kMaxRatePercent, Rate);
    const double rate = toDouble(ratePercent) / 100;
    const Fixed4 startRate = readField(in.startRateText, StartRate, detail::fixed4FromDigits);
    rejectIf(startRate == 0 || startRate > kMaxExchangeRate, StartRate);
    const Fixed4 endRateValue = readField(in.endRateText, EndRate, detail::fixed4FromDigits);
    rejectIf(endRateValue == 0 || endRateValue > kMaxExchangeRate, EndRate);
    const double endRate = toDouble(endRateValue);
    // A year counts as 365 days here as it does in the interest.
    const Fixed4 totalDays = days + years * kDaysPerYear;
    rejectIf(totalDays == 0, Period);  // a yield per year of a zero-day period has no meaning

    // Every intermediate is brought back to four places before the next step
    // reads it, so the amounts shown are the amounts carried forward.
    out.foreignStart = toFixed4(toDouble(principal) / toDouble(startRate));
    out.foreignEnd = toFixed4(toDouble(out.foreignStart) *
                              ((1 + rate * toDouble(years)) + rate * (toDouble(days) / kDaysPerYear)));
    out.yenEnd = toFixed4(toDouble(out.foreignEnd) * endRate);
    out.gain = out.yenEnd - principal;
    // The yield works from the rate ratio and the unrounded interest factor, not
    // from the rounded amounts above.
    const double periodDays = toDouble(totalDays);
    out.yieldPercent =
        toFixed4(((1 + (rate * periodDays) / kDaysPerYear) * (endRate / toDouble(startRate)) - 1) * (kDaysPerYear / periodDays) * 100);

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
    if (const auto missing = firstMissing(input)) {
        outcome.stage = SimulationStage::RejectedMissing;
        outcome.stoppedBy = SimulationStop{*missing, Missing};
        return outcome;
    }
    outcome.unitLabel = unitForCurrency(input.currencyName);

    std::optional<SimulationStop> stop;
    try {
        computeResults(input, outcome);
    } catch (const Rejection& rejection) {
        stop = rejection.stop;
    } catch (const RangeError&) {
        stop = SimulationStop{Results, OutOfRange};
    }
    if (stop) {
        // A step may have failed after earlier ones filled their values.
        SimulationOutcome rejected;
        rejected.stage = SimulationStage::RejectedRange;
        rejected.unitLabel = std::move(outcome.unitLabel);
        rejected.stoppedBy = stop;
        return rejected;
    }
    outcome.stage = SimulationStage::Completed;
    return outcome;
}

}  // namespace vantorel
