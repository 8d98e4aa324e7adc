#pragma once

// The digit-string form of a non-negative decimal that the parsers and the
// masks share: rounding is written once here, for any number of digits.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantorel::detail {

struct DecimalDigits {
    std::string whole;     // integer digits, no leading zeros ("" is zero)
    std::string fraction;  // digits after the point, as many as the number has
};

// Reads number text (digits, at most one ".", "," before the point dropped,
// at least one digit); nothing for malformed text.
//   "1,234.50" -> {"1234", "50"}    "007" -> {"7", ""}    ".5" -> {"", "5"}    "1.2.3" -> nothing
std::optional<DecimalDigits> readNumberText(std::string_view text);

// The digits of count / 10,000 with the sign dropped: four fraction digits.
//   -12345 -> {"1", "2345"}    5 -> {"", "0005"}
DecimalDigits digitsOfCount(std::int64_t count);

enum class Tie { ToEven, AwayFromZero };

// Rounds to exactly `places` fraction digits (padding with zeros), using every
// dropped digit; a carry may lengthen `whole`.
//   {"2", "5"}, 0, ToEven -> {"2", ""}    {"99", "995"}, 2, AwayFromZero -> {"100", "00"}
void roundToPlaces(DecimalDigits& number, std::size_t places, Tie tie);

bool isZero(const DecimalDigits& number);

// Whether every digit of `digits` is 0 (true for none).
//   "000" -> true    "" -> true    "0010" -> false
bool allZeros(std::string_view digits);

}  // namespace vantorel::detail
