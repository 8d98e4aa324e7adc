/*
 * Parses, rounds and tests decimals as strings of digits, so no value passes through binary
 * floating point. The whole part keeps no leading zeros, so zero is the empty string there; the
 * two functions that build a number establish that form, and rounding and the zero test rely on
 * it. No sign is kept.
 */
#include "core/decimal_digits.h"

#include <algorithm>
#include <charconv>

namespace vantorel::detail {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The dropped digits are exactly one half of the last kept place.
bool isHalfway(std::string_view dropped) {
    return !dropped.empty() && dropped.front() == '5' && allZeros(dropped.substr(1));
}

// The dropped digits are more than one half of the last kept place.
bool isAbove(std::string_view dropped) {
    return !dropped.empty() && (dropped.front() > '5' ||
                                (dropped.front() == '5' && !allZeros(dropped.substr(1))));
}

bool isOdd(char digit) { return (digit - '0') % 2 == 1; }

// Adds one unit in the last place of whole + fraction, carrying leftwards.
void incrementLastPlace(DecimalDigits& number) {
    // {"9", "99"} becomes {"10", "00"}: nines turn to 0 until a digit can take the carry.
    for (auto it = number.fraction.rbegin(); it != number.fraction.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    for (auto it = number.whole.rbegin(); it != number.whole.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    // Every digit was 9, or the whole part was empty: {"", "99"} becomes {"1", "00"}.
    number.whole.insert(number.whole.begin(), '1');
}

}  // namespace

std::optional<DecimalDigits> readNumberText(std::string_view text) {
    DecimalDigits number;
    number.whole.reserve(text.size());
    bool seenPoint = false;
    bool seenDigit = false;
    for (char c : text) {
        if (isDigit(c)) {
            seenDigit = true;
            if (seenPoint) {
                number.fraction.push_back(c);
            } else if (c != '0' || !number.whole.empty()) {
                number.whole.push_back(c);
            }
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else if (c != ',' || seenPoint) {
            // Rejects signs, spaces, a second point and a comma after the point. Commas before it
            // are skipped wherever they stand: "1,2,3" reads as 123.
            return std::nullopt;
        }
    }
    // Catches "", "." and ","; "0" passes, with an empty whole part.
    if (!seenDigit) {
        return std::nullopt;
    }
    return number;
}

DecimalDigits digitsOfCount(std::int64_t count) {
    // Negate in unsigned arithmetic so that the most negative count has a magnitude too.
    const auto magnitude = count < 0 ? 0 - static_cast<std::uint64_t>(count)
                                     : static_cast<std::uint64_t>(count);
    // The largest magnitude, 2^63, has 19 digits.
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude).ptr;
    const std::string_view digits(buffer, static_cast<std::size_t>(end - buffer));
    DecimalDigits number;
    // Up to four digits leave the whole part empty: 42 is padded to "0042".
    if (digits.size() <= 4) {
        number.fraction.assign(4 - digits.size(), '0');
        number.fraction += digits;
    } else {
        number.whole = digits.substr(0, digits.size() - 4);
        number.fraction = digits.substr(digits.size() - 4);
    }
    return number;
}

void roundToPlaces(DecimalDigits& number, std::size_t places, Tie tie) {
    if (number.fraction.size() <= places) {
        number.fraction.append(places - number.fraction.size(), '0');
        return;
    }
    const std::string_view dropped = std::string_view(number.fraction).substr(places);
    bool roundUp = isAbove(dropped);
    if (!roundUp && isHalfway(dropped)) {
        if (tie == Tie::AwayFromZero) {
            roundUp = true;
        } else {
            // An empty whole part counts as an even 0, so to no places 0.5 goes to 0, 1.5 to 2 and
            // 2.5 to 2.
            const char lastKept = places > 0 ? number.fraction[places - 1]
                                  : number.whole.empty() ? '0'
                                                         : number.whole.back();
            roundUp = isOdd(lastKept);
        }
    }
    // The dropped digits are a view into this string, so the direction is settled before it is
    // cut.
    number.fraction.resize(places);
    if (roundUp) {
        incrementLastPlace(number);
    }
}

bool allZeros(std::string_view digits) {
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0'; });
}

bool isZero(const DecimalDigits& number) {
    return number.whole.empty() && allZeros(number.fraction);
}

}  // namespace vantorel::detail
