#include "core/pasted_text.h"

#include <array>

#include "core/decimal_digits.h"
#include "core/fixed4.h"

namespace vantorel {

namespace {

constexpr std::array<std::string_view, 4> kSpaces{" ", "\t", "\u3000", "\u00A0"};
constexpr std::array<std::string_view, 2> kCurrencySigns{"¥", "￥"};
constexpr std::array<std::string_view, 5> kUnits{"円", "％", "%", "年", "日"};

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

// Full-width forms U+FF0C "，", U+FF0E "．" and U+FF10..U+FF19 "０".."９" are
// EF BC 8C, EF BC 8E and EF BC 90..99 in UTF-8; every other byte stays.
std::string toHalfWidth(std::string_view text) {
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

bool isNumberText(std::string_view text) {
    try {
        detail::readNumberText(text);
        return true;
    } catch (const RangeError&) {
        return false;
    }
}

}  // namespace

std::string plainPastedNumber(std::string_view pasted) {
    const std::string halfWidth = toHalfWidth(pasted);
    std::string_view text = halfWidth;
    trimSpaces(text);
    for (std::string_view sign : kCurrencySigns) {
        if (dropPrefix(text, sign)) {
            break;
        }
    }
    for (std::string_view unit : kUnits) {
        if (dropSuffix(text, unit)) {
            break;
        }
    }
    trimSpaces(text);
    return isNumberText(text) ? std::string(text) : std::string(pasted);
}

}  // namespace vantorel
