#include "core/fixed4.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "core/decimal_digits.h"

namespace vantorel {

namespace {

using detail::DecimalDigits;
__extension__ using Uint128 = unsigned __int128;

constexpr std::int64_t kMaxCount = std::numeric_limits<std::int64_t>::max();

// The digits of a rounded, non-negative number as an integer no larger than
// `limit`; nothing for a larger one.
std::optional<std::int64_t> digitsToInteger(std::string_view digits, std::int64_t limit) {
    std::int64_t value = 0;
    for (char c : digits) {
        if (value > (limit - (c - '0')) / 10) {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

NumberReading<Fixed4> fixed4FromDigits(DecimalDigits number) {
    detail::roundToPlaces(number, 4, detail::Tie::ToEven);
    // The count's digits are the whole digits followed by the four fraction digits.
    const auto whole = digitsToInteger(number.whole, kMaxCount / Fixed4::kScale + 1);
    const auto fraction = digitsToInteger(number.fraction, Fixed4::kScale - 1);
    if (!whole || !fraction || *whole > (kMaxCount - *fraction) / Fixed4::kScale) {
        return RangeError::OutOfRange;
    }
    return Fixed4::fromCount(*whole * Fixed4::kScale + *fraction);
}

NumberReading<std::int32_t> wholeFromDigits(DecimalDigits number) {
    detail::roundToPlaces(number, 0, detail::Tie::ToEven);
    const auto whole = digitsToInteger(number.whole, std::numeric_limits<std::int32_t>::max());
    if (!whole) {
        return RangeError::OutOfRange;
    }
    return static_cast<std::int32_t>(*whole);
}

// The double nearest to count / 10,000, for any count.
double nearestDouble(std::int64_t count) {
    if (count == 0) {
        return 0.0;
    }
    const bool negative = count < 0;
    const auto magnitude = negative ? 0 - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);

    // Scale the magnitude by 2^shift so that the quotient by 10,000 has exactly
    // 53 significant bits; then one integer rounding of that quotient is the one
    // correct rounding of the whole division. Every shift is exact in 128 bits.
    int shift = 67 - static_cast<int>(std::bit_width(magnitude));
    Uint128 scaled = static_cast<Uint128>(magnitude) << shift;
    constexpr Uint128 kTwoTo53 = Uint128{1} << 53;
    if (scaled / Fixed4::kScale >= kTwoTo53) {
        scaled >>= 1;
        --shift;
    }
    auto quotient = static_cast<std::uint64_t>(scaled / Fixed4::kScale);
    const auto remainder = static_cast<std::uint64_t>(scaled % Fixed4::kScale);
    const std::uint64_t twiceRemainder = remainder * 2;
    if (twiceRemainder > Fixed4::kScale || (twiceRemainder == Fixed4::kScale && quotient % 2 == 1)) {
        ++quotient;
    }
    const double value = std::ldexp(static_cast<double>(quotient), -shift);
    return negative ? -value : value;
}

}  // namespace

NumberReading<Fixed4> parseFixed4(std::string_view text) {
    auto digits = detail::readNumberText(text);
    if (!digits) {
        return RangeError::NotANumber;
    }
    return fixed4FromDigits(*std::move(digits));
}

NumberReading<std::int32_t> parseWhole(std::string_view text) {
    auto digits = detail::readNumberText(text);
    if (!digits) {
        return RangeError::NotANumber;
    }
    return wholeFromDigits(*std::move(digits));
}

std::optional<Fixed4> toFixed4(double x) {
    const double scaled = x * static_cast<double>(Fixed4::kScale);
    // Round half to even by hand, so the result never depends on the FPU's rounding mode.
    double rounded = std::floor(scaled);
    const double dropped = scaled - rounded;  // exact: both lie within one unit
    if (dropped > 0.5 || (dropped == 0.5 && std::fmod(rounded, 2.0) != 0.0)) {
        rounded += 1.0;
    }
    // -2^63 is a count, 2^63 is not; NaN fails both tests.
    if (!(rounded >= -0x1p63 && rounded < 0x1p63)) {
        return std::nullopt;
    }
    return Fixed4::fromCount(static_cast<std::int64_t>(rounded));
}

double toDouble(Fixed4 v) {
    // Counts up to 2^53 are exact doubles, and one IEEE division rounds correctly.
    constexpr std::int64_t kExactLimit = std::int64_t{1} << 53;
    if (v.count() >= -kExactLimit && v.count() <= kExactLimit) {
        return static_cast<double>(v.count()) / static_cast<double>(Fixed4::kScale);
    }
    return nearestDouble(v.count());
}

std::optional<Fixed4> checkedSum(Fixed4 a, Fixed4 b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a.count(), b.count(), &sum)) {
        return std::nullopt;
    }
    return Fixed4::fromCount(sum);
}

std::optional<Fixed4> checkedDifference(Fixed4 a, Fixed4 b) {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(a.count(), b.count(), &difference)) {
        return std::nullopt;
    }
    return Fixed4::fromCount(difference);
}

std::optional<Fixed4> checkedProduct(Fixed4 a, std::int16_t factor) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a.count(), std::int64_t{factor}, &product)) {
        return std::nullopt;
    }
    return Fixed4::fromCount(product);
}

std::strong_ordering compareWhole(Fixed4 v, std::int64_t whole) {
    // The quotient truncates towards zero and the remainder keeps the count's
    // sign, so value = quotient + remainder / 10,000 with |remainder| < 10,000.
    const std::int64_t quotient = v.count() / Fixed4::kScale;
    const std::int64_t remainder = v.count() % Fixed4::kScale;
    if (quotient != whole) {
        return quotient <=> whole;
    }
    return remainder <=> 0;
}

}  // namespace vantorel
