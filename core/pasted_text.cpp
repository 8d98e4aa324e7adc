#include "core/pasted_text.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "core/decimal_digits.h"
#include "core/fixed4.h"

namespace vantorel {

namespace {

// A cell copied from a spreadsheet or a line from a page ends in a line break.
constexpr std::array<std::string_view, 6> kSpaces{" ", "\t", "\r", "\n", "\u3000", "\u00A0"};
// Text from Japanese Windows encodings carries the yen sign as a backslash,
// which Japanese fonts draw as ¥.
constexpr std::array<std::string_view, 3> kCurrencySigns{"¥", "￥", "\\"};
constexpr std::array<std::string_view, 5> kUnits{"円", "％", "%", "年", "日"};
constexpr std::array<std::string_view, 1> kYen{"円"};
// Highest first: the order in which the counts are written.
constexpr std::array<std::pair<std::string_view, std::size_t>, 2> kMyriads{{{"億", 8}, {"万", 4}}};
constexpr std::size_t kMyriadDigits = 4;

bool dropPrefix(std::string_view& text, std::string_view prefix) {
    if (text.substr(0, prefix.size()) != prefix) {
        return false;
    }
    text.remove_prefix(prefix.size());
    return true;
}

bool dropSuffix(std::string_view& text, std::string_view suffix) {
    if (text.size() < suffix.size() || text.substr(text.size() - suffix.size()) != suffix) {
        return false;
    }
    text.remove_suffix(suffix.size());
    return true;
}

void trimSpaces(std::string_view& text) {
    for (bool dropped = true; dropped;) {
        dropped = false;
        for (std::string_view space : kSpaces) {
            dropped = dropPrefix(text, space) || dropSuffix(text, space) || dropped;
        }
    }
}

// The number between the spaces, one currency sign before it and one unit after it.
template <std::size_t N>
std::string_view numberPart(std::string_view text, const std::array<std::string_view, N>& units) {
    trimSpaces(text);
    for (std::string_view sign : kCurrencySigns) {
        if (dropPrefix(text, sign)) {
            break;
        }
    }
    for (std::string_view unit : units) {
        if (dropSuffix(text, unit)) {
            break;
        }
    }
    trimSpaces(text);
    return text;
}

// The sum of two digit strings, each of any length.
std::string addDigits(std::string_view a, std::string_view b) {
    std::string sum;
    int carry = 0;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()) || carry != 0; ++i) {
        const int da = i < a.size() ? a[a.size() - 1 - i] - '0' : 0;
        const int db = i < b.size() ? b[b.size() - 1 - i] - '0' : 0;
        sum.push_back(static_cast<char>('0' + (da + db + carry) % 10));
        carry = (da + db + carry) / 10;
    }
    std::reverse(sum.begin(), sum.end());
    return sum;
}

// "1億2000万5" read as 120,000,005; nothing when the text has no 万 or 億 or
// is not such an amount.
std::optional<std::string> readMyriads(std::string_view text) {
    std::string total;
    bool counted = false;
    for (const auto& [mark, shift] : kMyriads) {
        const std::size_t at = text.find(mark);
        if (at == std::string_view::npos) {
            continue;
        }
        const std::string_view count = text.substr(0, at);
        text.remove_prefix(at + mark.size());
        const auto digits = detail::readNumberText(count);
        if (!digits) {
            return std::nullopt;
        }
        if (counted && (!digits->fraction.empty() || digits->whole.size() > kMyriadDigits)) {
            return std::nullopt;  // "1億20000万", "1億2.5万": not how an amount is written
        }
        std::string fraction = digits->fraction;
        fraction.resize(std::max(fraction.size(), shift), '0');
        if (!detail::allZeros(std::string_view(fraction).substr(shift))) {
            return std::nullopt;  // not a whole number of yen
        }
        total = addDigits(total, digits->whole + fraction.substr(0, shift));
        counted = true;
    }
    if (!counted) {
        return std::nullopt;
    }
    if (!text.empty()) {
        const auto units = detail::readNumberText(text);
        if (!units || !units->fraction.empty() || units->whole.size() > kMyriadDigits) {
            return std::nullopt;
        }
        total = addDigits(total, units->whole);
    }
    total.erase(0, std::min(total.find_first_not_of('0'), total.size() - 1));
    return total;
}

}  // namespace

std::string halfWidthDigits(std::string_view text) {
    // Full-width forms U+FF0C "，", U+FF0E "．" and U+FF10..U+FF19 "０".."９" are
    // EF BC 8C, EF BC 8E and EF BC 90..99 in UTF-8; every other byte stays.
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i + 2 < text.size() && text[i] == '\xEF' && text[i + 1] == '\xBC') {
            const auto low = static_cast<unsigned char>(text[i + 2]);
            if (low == 0x8C || low == 0x8E || (low >= 0x90 && low <= 0x99)) {
                plain += static_cast<char>(low - 0x8C + ',');  // 0x8C -> ',', 0x8E -> '.', 0x90 -> '0'
                i += 2;
                continue;
            }
        }
        plain += text[i];
    }
    return plain;
}

std::string plainPastedNumber(std::string_view pasted) {
    const std::string halfWidth = halfWidthDigits(pasted);
    const std::string_view number = numberPart(halfWidth, kUnits);
    return detail::readNumberText(number) ? std::string(number) : std::string(pasted);
}

std::string plainPastedAmount(std::string_view pasted) {
    const std::string halfWidth = halfWidthDigits(pasted);
    if (auto amount = readMyriads(numberPart(halfWidth, kYen))) {
        return *std::move(amount);
    }
    return plainPastedNumber(pasted);
}

}  // namespace vantorel
