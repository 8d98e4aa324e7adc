#pragma once

// Fixed4: a decimal amount with exactly four places after the point, held as
// a signed 64-bit count of ten-thousandths.
//
//   range      -922,337,203,685,477.5808 .. 922,337,203,685,477.5807
//   equality   and ordering are those of the counts; there is no negative zero
//
// Reading text, converting a double and the exact arithmetic say when there
// is no value, and reading text says why (RangeError, range_error.h). Nothing
// here throws.

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/range_error.h"

namespace vantorel {

class Fixed4 {
public:
    static constexpr std::int64_t kScale = 10'000;

    constexpr Fixed4() = default;

    static constexpr Fixed4 fromCount(std::int64_t count) { return Fixed4(count); }
    // Every 32-bit whole number fits: |n| * 10,000 < 2^46.
    static constexpr Fixed4 fromWhole(std::int32_t n) { return Fixed4(std::int64_t{n} * kScale); }

    constexpr std::int64_t count() const { return count_; }

    friend constexpr bool operator==(Fixed4, Fixed4) = default;
    friend constexpr std::strong_ordering operator<=>(Fixed4, Fixed4) = default;

private:
    constexpr explicit Fixed4(std::int64_t count) : count_(count) {}
    std::int64_t count_ = 0;
};

// What reading a number made of its text: the value, or why there is none.
template <typename Value>
class NumberReading {
public:
    // Implicit, so that a reader returns its value or its fault as it is.
    NumberReading(Value value) : value_(value) {}
    NumberReading(RangeError fault) : fault_(fault) {}

    explicit operator bool() const { return value_.has_value(); }
    Value operator*() const { return *value_; }
    // Meaningful only when there is no value.
    RangeError fault() const { return fault_; }

private:
    std::optional<Value> value_;
    RangeError fault_ = RangeError::NotANumber;
};

// Number text, as the entry fields hold it:
//   digits with at most one "." anywhere among them and at least one digit;
//   every "," before the point is a grouping mark and is dropped wherever it
//   stands. Anything else (empty text, a second ".", a "," after the point,
//   spaces, signs, exponents) is malformed: NotANumber.
//
// parseFixed4 rounds the exact decimal value of the text, using every digit,
// to four places, half to even; text of any length is read.
//   "1,234.5"   -> 1234.5
//   "0.00015"   -> 0.0002        "0.00025" -> 0.0002
//   "99999.99995" -> 100000      "922337203685477.58075" -> OutOfRange
NumberReading<Fixed4> parseFixed4(std::string_view text);

// parseWhole rounds the exact decimal value of the text to a whole number,
// half to even; OutOfRange outside the signed 32-bit range.
//   "2.5" -> 2    "3.5" -> 4    "2147483647.5" -> OutOfRange
NumberReading<std::int32_t> parseWhole(std::string_view text);

// x * 10,000 computed in double precision, rounded to the nearest count with
// ties to even; nothing for NaN, infinities and anything outside the count
// range.
//   0.00025 -> 0.0002 (2.5 counts, a tie, goes to 2)    -0.00005 -> 0
//   0.00015 -> 0.0001 (the double product is 1.4999999999999998 counts)
std::optional<Fixed4> toFixed4(double x);

// The double nearest to count / 10,000 (a single correct rounding, also for
// counts beyond 2^53).
double toDouble(Fixed4 v);

// Exact arithmetic: nothing for a result outside the range.
std::optional<Fixed4> checkedSum(Fixed4 a, Fixed4 b);
std::optional<Fixed4> checkedDifference(Fixed4 a, Fixed4 b);
std::optional<Fixed4> checkedProduct(Fixed4 a, std::int16_t factor);

// Exact comparison of the value with a whole number: `v > 99`, `v == 0`.
std::strong_ordering compareWhole(Fixed4 v, std::int64_t whole);

// A template, so that any signed whole number type picks the exact comparison.
template <std::signed_integral Whole>
std::strong_ordering operator<=>(Fixed4 v, Whole whole) { return compareWhole(v, whole); }
template <std::signed_integral Whole>
bool operator==(Fixed4 v, Whole whole) { return compareWhole(v, whole) == 0; }

}  // namespace vantorel
