/*
 * Checks how numbers are shown and how typed text is brought to its normal form under a mask.
 * Formatting starts from a Fixed4 and rounds halves away from zero, unlike the half-to-even
 * rounding used when text is read into a Fixed4. Normalising goes from text to text, takes numbers
 * far longer than a Fixed4 can hold, and returns text that is no number unchanged. The keeps-value
 * test covers the question asked before a paste is taken: whether that normal form still stands
 * for the same number.
 */
#include "core/mask.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace vantorel {
namespace {

// The sign is settled after rounding: -4,999 counts is -0.4999, which rounds to zero and so shows
// no minus, while -5,000 is -0.5 and shows "-1". The lowest count is included because its size,
// 2^63, does not fit a signed 64-bit number.
TEST(FormatMaskValue, RoundsHalfAwayGroupsAndSigns) {
    struct Row {
        std::int64_t count;
        std::string_view mask;
        std::string text;
    };
    const Row rows[] = {
        {12'345'670'000, MaskAmount, "1,234,567"},
        {83'333'333, MaskAmount, "8,333"},
        {4'000, MaskAmount, ""},  // rounds to zero and "#" prints nothing
        {0, MaskAmount, ""},
        {-375'000'000, MaskAmount, "-37,500"},
        {25'000, MaskAmount, "3"},  // half away from zero
        {-25'000, MaskAmount, "-3"},
        {-4'999, MaskAmount, ""},  // a negative that rounds to zero reads as zero
        {5'000, MaskAmount, "1"},  // below one, rounding up to one
        {-5'000, MaskAmount, "-1"},
        {128'083, MaskYield, "12.81"},
        {37'450, MaskYield, "3.75"},  // 3.745: half away
        {0, MaskYield, "0.00"},
        {5'000, MaskYield, "0.50"},  // below one: the "0" placeholder prints the zero
        {50, MaskYield, "0.01"},
        {-37'500, MaskYield, "-3.75"},
        {-49, MaskYield, "0.00"},
        {12'345'000, MaskYield, "1,234.50"},
        {-9'999'999'950, MaskYield, "-1,000,000.00"},  // -999,999.995: carry into a new group
        {-1, "0.0000", "-0.0001"},  // every digit of a negative count, the last one too
        {-12'345, "#,##0.0000", "-1.2345"},
        {-150, MaskYield, "-0.02"},
        {-149, MaskYield, "-0.01"},
        {std::numeric_limits<std::int64_t>::max(), MaskAmount, "922,337,203,685,478"},
        {std::numeric_limits<std::int64_t>::min(), MaskAmount, "-922,337,203,685,478"},
        {std::numeric_limits<std::int64_t>::min(), MaskYield, "-922,337,203,685,477.58"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(formatMask(Fixed4::fromCount(row.count), row.mask), row.text)
            << row.count << " under " << row.mask;
    }
}

// Commas in the entry are dropped and set anew, so "1,34" becomes "134". Rounding comes before
// grouping, which is why "999.5" gains a comma as "1,000" and "0.4" ends up empty, like a plain
// zero.
TEST(NormaliseEntryText, NormalisesNumbersAndLeavesTheRest) {
    struct Row {
        std::string text;
        std::string_view mask;
        std::string normal;
    };
    const Row rows[] = {
        {"1234", MaskPrincipalEntry, "1,234"},
        {"1,234", MaskPrincipalEntry, "1,234"},
        {"1,34", MaskPrincipalEntry, "134"},
        {"0", MaskPrincipalEntry, ""},
        {"", MaskPrincipalEntry, ""},
        {"1234567890123456789012", MaskPrincipalEntry, "1,234,567,890,123,456,789,012"},
        {"999.5", MaskPrincipalEntry, "1,000"},
        {"0.4", MaskPrincipalEntry, ""},
        {"0", MaskYearsEntry, ""},
        {"07", MaskYearsEntry, "7"},
        {"365", MaskDaysEntry, "365"},
        {"0", MaskDaysEntry, ""},
        {"1.2.3", MaskDaysEntry, "1.2.3"},  // not a number: unchanged
        {"12a", MaskPrincipalEntry, "12a"},
        {".", MaskPrincipalEntry, "."},
        {"-5", MaskPrincipalEntry, "-5"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(normaliseEntryText(row.text, row.mask), row.normal) << '"' << row.text << "\" under " << row.mask;
    }
}

// A paste is taken only where its normal form is the same number.
TEST(NormalisingKeepsValue, OnlyWhereNoDigitIsRoundedAway) {
    struct Row {
        std::string text;
        std::string_view mask;
        bool keeps;
    };
    // Dropping zeros or a bare point keeps the value, dropping any other digit does not. 999.00001
    // differs only in the fifth decimal place, so a check made on values rounded to four places
    // would miss it.
    const Row rows[] = {
        {"1,000,000", MaskPrincipalEntry, true},
        {"1,000,000.00", MaskPrincipalEntry, true},
        {"1234.", MaskPrincipalEntry, true},
        {"1234.5", MaskPrincipalEntry, false},
        {"0.5", MaskPrincipalEntry, false},
        {"999.00001", MaskPrincipalEntry, false},
        {"12.0", MaskYearsEntry, true},
        {"1.5", MaskYearsEntry, false},
        {"100.25", MaskDaysEntry, false},
        {"1.2.3", MaskDaysEntry, true},  // no number: kept as it is
        {"", MaskDaysEntry, true},
        {"8.3333", MaskAmount, false},
        {"12.8100", MaskYield, true},
        {"12.815", MaskYield, false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(normalisingKeepsValue(row.text, row.mask), row.keeps) << '"' << row.text << "\" under " << row.mask;
    }
}

TEST(NormaliseEntryText, GroupsAMegabytePaste) {
    const std::string digits(1'000'000, '9');
    const std::string grouped = normaliseEntryText(digits, MaskPrincipalEntry);
    // A million digits are one leading digit and 333,333 groups of three, with a comma before each
    // group.
    EXPECT_EQ(grouped.size(), 1'000'000 + 333'333u);
    EXPECT_EQ(grouped.substr(0, 6), "9,999,");
    EXPECT_EQ(normaliseEntryText(grouped, MaskPrincipalEntry), grouped);
}

}  // namespace
}  // namespace vantorel
