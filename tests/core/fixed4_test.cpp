/*
 * Pins down the number type's behaviour at its edges: reading decimal text, rounding a double,
 * converting back to double, checked arithmetic and comparison with whole numbers. Most tests walk
 * a table of rows and compare the raw count, which is the value times 10,000, so a slip in the
 * last place cannot hide behind formatting. Parser results pass through one helper that turns a
 * value or a failure reason into a single comparable type. The tests share only constants and that
 * helper, so they can run in any order.
 */
#include "core/fixed4.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <variant>

namespace vantorel {
namespace {

// As an amount this is 922,337,203,685,477.5807, because a count holds four decimal places.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// What a reading should give: a count, or the reason there is none.
using Expected = std::variant<std::int64_t, RangeError>;
constexpr RangeError kNoNumber = RangeError::NotANumber;
constexpr RangeError kOutOfRange = RangeError::OutOfRange;

// Folds a reading into one variant, so a single EXPECT_EQ checks either the value or the reason.
// The callable runs only when there is a value, and its result is widened so that Fixed4 counts
// and 32-bit wholes compare alike.
template <typename T>
Expected answerOf(const NumberReading<T>& reading, auto count) {
    // Both arms are built as Expected because a count and a RangeError have no common type for the
    // conditional operator.
    return reading ? Expected(std::int64_t(count(*reading))) : Expected(reading.fault());
}

TEST(ParseFixed4, RoundsTheExactDecimalHalfToEvenOrSaysWhyNot) {
    struct Row {
        std::string text;
        Expected count;
    };
    // The range is judged after rounding: 922337203685477.58075 is a tie that would go to the even
    // count 2^63, one above kMax, while ...58065 goes down to kMax - 1.
    const Row rows[] = {
        {"100,000,000,000", 1'000'000'000'000'000},
        {"1,234,567", 12'345'670'000},
        {"12,34", 12'340'000},  // a comma before the point is dropped wherever it stands
        {"0.0001", 1},
        {".00005", 0},            // tie, 0 is even
        {"0.00015", 2},           // tie, 1 is odd
        {"0.00025", 2},           // tie, 2 is even
        {"0.000050000000000000001", 1},  // just above half: every digit counts
        {"0.000049999999999999999", 0},
        {"99999.99995", 1'000'000'000},  // carry through every place
        {"5.", 50'000},
        {".5", 5'000},
        {"000000000000000000000000001.5", 15'000},
        {"922337203685477.5807", kMax},
        {"922337203685477.58065", kMax - 1},  // tie, 6 is even
        {"922337203685477.58075", kOutOfRange},
        {"922337203685478", kOutOfRange},
        {"99999999999999999999999999999999", kOutOfRange},
        {"", kNoNumber},
        {".", kNoNumber},
        {",", kNoNumber},
        {"1.2.3", kNoNumber},
        {"1.2,3", kNoNumber},  // a comma after the point is no grouping mark
        {" 1", kNoNumber},
        {"-1", kNoNumber},
        {"+1", kNoNumber},
        {"1e3", kNoNumber},
        {"\xef\xbc\x91", kNoNumber},  // full-width 1
    };
    for (const auto& row : rows) {
        EXPECT_EQ(answerOf(parseFixed4(row.text), [](Fixed4 v) { return v.count(); }), row.count)
            << '"' << row.text << '"';
    }
}

TEST(ParseFixed4, ReadsPastesOfAnyLength) {
    // Leading zeros must not count towards overflow, and a lone 1 a million places after a tie
    // must still push it up, from half a count to 1.
    const std::string zeros(1'000'000, '0');
    const auto count = [](Fixed4 v) { return v.count(); };
    EXPECT_EQ(answerOf(parseFixed4(zeros + "7." + zeros + "1"), count), Expected(70'000));
    EXPECT_EQ(answerOf(parseFixed4("0.00005" + zeros + "1"), count), Expected(1));
    EXPECT_EQ(answerOf(parseFixed4("1" + zeros), count), Expected(kOutOfRange));
    EXPECT_EQ(answerOf(parseWhole(zeros + "12." + zeros), [](std::int32_t v) { return v; }), Expected(12));
}

TEST(ParseWhole, RoundsToAWholeNumberWithinThirtyTwoBitsOrSaysWhyNot) {
    struct Row {
        std::string text;
        Expected value;
    };
    // Rounding works from the full text, not from a four-place value: 2.500000000001 cut to 2.5000
    // first would become a tie and give 2 instead of 3.
    const Row rows[] = {
        {"2.5", 2},
        {"3.5", 4},
        {"0.5", 0},
        {"2.500000000001", 3},
        {"1,234", 1234},
        {"07", 7},
        {"2147483647", 2147483647},
        {"2147483647.4999", 2147483647},
        {"2147483647.5", kOutOfRange},  // rounds to 2^31
        {"2147483648", kOutOfRange},
        {"1.2.3", kNoNumber},
        {"", kNoNumber},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(answerOf(parseWhole(row.text), [](std::int32_t v) { return v; }), row.value)
            << '"' << row.text << '"';
    }
}

TEST(ToFixed4, RoundsTheDoubleProductTiesToEvenOrGivesNothing) {
    struct Row {
        const char* name;
        double x;
        std::optional<std::int64_t> count;
    };
    // Ties are judged on the double product with 10,000, so 0.00015 gives 1 here although the text
    // "0.00015" parses to 2. The limits are lopsided: both extreme rows multiply out to a
    // magnitude of 2^63, which fits only when negative.
    const Row rows[] = {
        {"product 2.5 goes to even", 0.00025, 2},
        {"product 3.5 goes to even", 0.00035, 4},
        {"negative tie", -0.00035, -4},
        {"negative half gives plain zero", -0.00005, 0},
        {"product is 1.4999999999999998, not a tie", 0.00015, 1},
        {"tie beyond the fraction digits", 2.00005, 20'000},
        {"worked-example amount", 8749.999965, 87'500'000},
        {"lowest count", -922337203685477.5808, kMin},
        {"2^63 is out", 922337203685477.5807, std::nullopt},
        {"huge", 1e300, std::nullopt},
        {"NaN", std::nan(""), std::nullopt},
        {"infinity", std::numeric_limits<double>::infinity(), std::nullopt},
        {"minus infinity", -std::numeric_limits<double>::infinity(), std::nullopt},
    };
    for (const auto& row : rows) {
        const std::optional<Fixed4> got = toFixed4(row.x);
        EXPECT_EQ(got ? std::optional(got->count()) : std::nullopt, row.count) << row.name;
    }
}

TEST(ToDouble, IsTheNearestDoubleAlsoBeyondTwoToThe53) {
    struct Row {
        std::int64_t count;
        double nearest;
    };
    const Row rows[] = {
        {1, 0.0001},
        {-83'333'333, -8333.3333},
        {5258986265376043509, 525898626537604.4},  // count-to-double-then-divide gives ...604.3
        {-5258986265376043509, -525898626537604.4},
        {591064915700530116, 59106491570053.01},
        {kMax, 922337203685477.6},
        {9'007'199'254'740'995, 900719925474.0995},  // just past 2^53, where the count itself is no double
        // Exactly half-way between two doubles (spaced 0.125 apart at 2^49): ties to even.
        {5629499534213120625, 562949953421312.0},
        {5629499534213121875, 562949953421312.25},
        {-5629499534213120625, -562949953421312.0},
        {kMin, -922337203685477.6},
    };
    for (const auto& row : rows) {
        // The comparison is exact, with no tolerance, so a result one representable step away
        // fails.
        EXPECT_EQ(toDouble(Fixed4::fromCount(row.count)), row.nearest) << row.count;
    }
}

TEST(Fixed4Arithmetic, IsExactOrGivesNothing) {
    const auto count = [](std::optional<Fixed4> v) { return v ? std::optional(v->count()) : std::nullopt; };
    const auto f = Fixed4::fromCount;
    // 99 years of 365 days make 36,135 days, the largest product a simulation within its limits
    // asks for.
    EXPECT_EQ(count(checkedProduct(Fixed4::fromWhole(99), 365)), 361'350'000);
    EXPECT_EQ(count(checkedSum(f(kMax), f(-1))), kMax - 1);
    EXPECT_EQ(count(checkedDifference(f(5), f(7))), -2);
    EXPECT_EQ(count(checkedSum(f(kMax), f(1))), std::nullopt);
    EXPECT_EQ(count(checkedDifference(f(kMin), f(1))), std::nullopt);
    // Negating the lowest count gives 2^63, one more than kMax.
    EXPECT_EQ(count(checkedProduct(f(kMin), -1)), std::nullopt);
    // kMax / 2 + 1 is 2^62, the smallest count whose double overflows.
    EXPECT_EQ(count(checkedProduct(f(kMax / 2 + 1), 2)), std::nullopt);
}

TEST(Fixed4Comparison, ComparesExactValues) {
    EXPECT_TRUE(Fixed4::fromWhole(99) == 99);
    // One count above the limit, 99.0001, must already compare greater; the simulation's limit
    // checks rely on this.
    EXPECT_TRUE(Fixed4::fromCount(990'001) > 99);
    EXPECT_TRUE(Fixed4::fromCount(-5'000) < 0);   // -0.5 truncates to 0 but is below it
    EXPECT_TRUE(Fixed4::fromCount(-5'000) > -1);
    // The division truncates towards zero to -922337203685477, and kMin lies 0.5808 below that, so
    // comparing whole parts alone would call them equal.
    EXPECT_TRUE(Fixed4::fromCount(kMin) < kMin / 10'000);
}

}  // namespace
}  // namespace vantorel
