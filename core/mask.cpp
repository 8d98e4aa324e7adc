/*
 * Turns numbers into text laid out by a digit mask. The mask is first reduced to a few layout
 * facts, then a number's decimal digits are rounded and assembled under them. Stored values and
 * entry text share that last step, so both come out in the same form, and a separate check tells
 * whether the rounding would change an entry.
 */
#include "core/mask.h"

#include <algorithm>
#include <utility>

#include "core/decimal_digits.h"

namespace vantorel {

namespace {

using detail::DecimalDigits;

struct MaskLayout {
    std::size_t places = 0;        // placeholders after the point
    bool groups = false;           // a "," between integer placeholders
    bool zeroBeforePoint = false;  // a "0" placeholder in the integer part
    bool zeroAnywhere = false;     // any "0" placeholder
};

bool isPlaceholder(char c) { return c == '#' || c == '0'; }

MaskLayout layoutOf(std::string_view mask) {
    MaskLayout layout;
    const auto point = mask.find('.');
    const std::string_view integerPart = mask.substr(0, point);
    // Without a point, npos + 1 would wrap to 0 and make the whole mask its own fraction part.
    const std::string_view fractionPart = point == std::string_view::npos ? std::string_view() : mask.substr(point + 1);

    const auto firstPlaceholder = std::find_if(integerPart.begin(), integerPart.end(), isPlaceholder);
    // base() gives the position just past the last placeholder. With no placeholder the two
    // positions are end and begin, so the order test below keeps std::find off a reversed range.
    const auto lastPlaceholder = std::find_if(integerPart.rbegin(), integerPart.rend(), isPlaceholder).base();
    layout.groups = firstPlaceholder < lastPlaceholder && std::find(firstPlaceholder, lastPlaceholder, ',') != lastPlaceholder;
    layout.zeroBeforePoint = integerPart.find('0') != std::string_view::npos;
    layout.places = static_cast<std::size_t>(std::count_if(fractionPart.begin(), fractionPart.end(), isPlaceholder));
    layout.zeroAnywhere = layout.zeroBeforePoint || fractionPart.find('0') != std::string_view::npos;
    return layout;
}

void appendGroupedInThrees(std::string& text, std::string_view digits) {
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Counts the digits still to write, this one included: "1234567" gets commas at i = 1 and
        // i = 4, giving "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text.push_back(',');
        }
        text.push_back(digits[i]);
    }
}

// Round, digits, group, point and fraction, sign.
std::string render(DecimalDigits number, bool negative, const MaskLayout& layout) {
    // Must come first, because both zero tests below judge the rounded digits.
    detail::roundToPlaces(number, layout.places, detail::Tie::AwayFromZero);
    if (detail::isZero(number) && !layout.zeroAnywhere) {
        return {};
    }
    std::string text;
    text.reserve(1 + number.whole.size() + number.whole.size() / 3 + 1 + number.fraction.size());
    if (negative && !detail::isZero(number)) {
        text.push_back('-');
    }
    // No whole digits means a value below one: 0.5 prints "0.5" under "0.0" but ".5" under "#.0".
    if (number.whole.empty()) {
        if (layout.zeroBeforePoint) {
            text.push_back('0');
        }
    } else if (layout.groups) {
        appendGroupedInThrees(text, number.whole);
    } else {
        text += number.whole;
    }
    if (layout.places > 0) {
        text.push_back('.');
        text += number.fraction;
    }
    return text;
}

}  // namespace

std::string formatMask(Fixed4 value, std::string_view mask) {
    return render(detail::digitsOfCount(value.count()), value.count() < 0, layoutOf(mask));
}

std::string normaliseEntryText(std::string_view text, std::string_view mask) {
    if (text.empty()) {
        return {};
    }
    auto number = detail::readNumberText(text);
    if (!number) {
        return std::string(text);  // not a number: the field keeps what it holds
    }
    // Number text has no signs, so it is never negative.
    return render(*std::move(number), false, layoutOf(mask));
}

bool normalisingKeepsValue(std::string_view text, std::string_view mask) {
    const auto number = detail::readNumberText(text);
    if (!number) {
        return true;
    }
    const std::string_view fraction = number->fraction;
    const std::size_t places = layoutOf(mask).places;
    // The size test guards substr, which throws when places lies past the end.
    return places >= fraction.size() || detail::allZeros(fraction.substr(places));
}

}  // namespace vantorel
