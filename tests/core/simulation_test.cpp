/*
 * Runs whole simulations through `runSimulation` and compares the stage reached, the field and
 * reason that stopped it, the unit label, the four-decimal counts and the displayed texts. Most
 * inputs start from `workedExample()`, so a row shows only what differs from a calculation known
 * to complete. One table pins the arithmetic and its rounding, another the rejections and the
 * limits still accepted. The last two tests tie the unit label to the currency name and fix the
 * table behind that lookup. No state passes from one test to another.
 */
#include "core/simulation.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vantorel {
namespace {

// The worked example; rows change what they need.
SimulationInput workedExample() {
    // The values are positional: principal, years, days, rate, start rate, end rate, currency.
    // Days are left empty, so a row that clears only the years leaves no period at all. The end
    // rate lies below the start rate, so the yen result is a loss despite the interest.
    return {"1,000,000", "1", "", "5", "120", "110", "米・ドル"};
}

TEST(RunSimulation, WorkedExamples) {
    struct Row {
        const char* name;
        SimulationInput input;
        std::int64_t foreignStart, foreignEnd, yenEnd, gain, yieldPercent;  // counts
        // In the order foreign start, foreign end, yen end, gain, yield. Amounts are shown whole
        // and the yield with two decimals, so the counts above catch errors that the texts round
        // away.
        std::string texts[5];
        std::string unit;
    };
    // Each step is carried on at four decimals. In the 180-day row 1,000,000 / 115.5 gives
    // 8658.0087, interest of 2.5 % × 180/365 makes it 8764.7513, and × 121.3 gives 1,063,164.3327;
    // left unrounded, the middle step would end in .3294. The gain of 6.3164 % over 180 days
    // becomes 12.8083 % a year. In the row of limits exact decimals would end the yen count in
    // 000, but doubles of that size lie 128 apart, hence 104. Changing the order of operations or
    // the number type can move these last digits.
    const Row rows[] = {
        {"one year at 5 %, dollar falls from 120 to 110", workedExample(),
         83'333'333, 87'500'000, 9'625'000'000, -375'000'000, -37'500,
         {"8,333", "8,750", "962,500", "-37,500", "-3.75"}, "ドル"},
        {"180 days at 2.5 %", {"1,000,000", "", "180", "2.5", "115.5", "121.3", "米・ドル"},
         86'580'087, 87'647'513, 10'631'643'327, 631'643'327, 128'083,
         {"8,658", "8,765", "1,063,164", "63,164", "12.81"}, "ドル"},
        {"no interest, no change: gain shows empty", {"3,000,000", "2", "", "0", "100", "100", "ＥＵ・ユーロ"},
         300'000'000, 300'000'000, 30'000'000'000, 0, 0,
         {"30,000", "30,000", "3,000,000", "", "0.00"}, "ユーロ"},
        {"years and days together make 1925 days", {"1000000", "5", "100", "1", "100", "100", "その他"},
         100'000'000, 105'273'973, 10'527'397'300, 527'397'300, 10'000,
         {"10,000", "10,527", "1,052,740", "52,740", "1.00"}, "その他"},
        {"every limit exactly at its end", {"100,000,000,000", "99", "365", "999", "999", "999", "タイ・バーツ"},
         1'001'001'001'001, 1'001'001'001'001'000, 999'999'999'999'999'104, 998'999'999'999'999'104, 9'990'000,
         {"100,100,100", "100,100,100,100", "100,000,000,000,000", "99,900,000,000,000", "999.00"}, "バーツ"},
        {"a small loss: its yield's last digit, half away from zero", {"1,000,000", "1", "", "0", "100", "99.995", "米・ドル"},
         100'000'000, 100'000'000, 9'999'500'000, -500'000, -50,
         {"10,000", "10,000", "999,950", "-50", "-0.01"}, "ドル"},
        // Step 2 is exactly 8603.48275 in decimals; in double precision it
        // lies a hair below, and carries to 8603.4827: 1,157,340, not 1,157,341.
        {"a tie at the fifth place, carried as double precision gives it", {"1,000,000", "5", "", "5", "145.29", "134.52", "米・ドル"},
         68'827'862, 86'034'827, 11'573'404'928, 1'573'404'928, 31'468,
         {"6,883", "8,603", "1,157,340", "157,340", "3.15"}, "ドル"},
    };
    for (const auto& row : rows) {
        // The expectations below do not name their row; this trace adds it to any failure message.
        SCOPED_TRACE(row.name);
        const SimulationOutcome out = runSimulation(row.input);
        // Fatal, unlike the checks after it: a row that stops early would only add a string of
        // misleading value mismatches. It also ends the test, so later rows are not run.
        ASSERT_EQ(out.stage, SimulationStage::Completed);
        EXPECT_EQ(out.unitLabel, row.unit);
        EXPECT_EQ(out.foreignStart.count(), row.foreignStart);
        EXPECT_EQ(out.foreignEnd.count(), row.foreignEnd);
        EXPECT_EQ(out.yenEnd.count(), row.yenEnd);
        EXPECT_EQ(out.gain.count(), row.gain);
        EXPECT_EQ(out.yieldPercent.count(), row.yieldPercent);
        EXPECT_EQ(out.foreignStartText, row.texts[0]);
        EXPECT_EQ(out.foreignEndText, row.texts[1]);
        EXPECT_EQ(out.yenEndText, row.texts[2]);
        EXPECT_EQ(out.gainText, row.texts[3]);
        EXPECT_EQ(out.yieldText, row.texts[4]);
    }
}

TEST(RunSimulation, RejectsInTheOrderOfItsChecks) {
    struct Row {
        const char* name;
        SimulationInput input;
        SimulationStage stage;
        // Empty exactly for the rows expected to complete.
        std::optional<SimulationStop> stop;
    };
    // Builds a fresh worked example for each row, so one row's change cannot reach the next and
    // the changed fields alone explain the outcome.
    auto with = [](auto change) {
        SimulationInput in = workedExample();
        change(in);
        return in;
    };
    using enum SimulationStage;
    using enum SimulationField;
    using enum RejectionReason;
    // Limits apply after rounding to four decimals: an exchange rate of 999.00004 becomes 999 and
    // passes, 999.0001 does not, and a start rate of 0.00004 becomes 0 and is refused. Empty years
    // and days are Missing, while a typed 0 and 0 is OutOfRange. The result can overflow although
    // every input is within its limits: 100,000,000,000 / 0.0001 is 10^15, whose count of 10^19
    // exceeds the 9.22 × 10^18 of a signed 64-bit integer. With the usual principal the same rate
    // gives a count of 10^14 and fits.
    const Row rows[] = {
        {"principal empty", with([](auto& in) { in.principalText.clear(); }), RejectedMissing, SimulationStop{Principal, Missing}},
        {"years and days empty", with([](auto& in) { in.yearsText.clear(); }), RejectedMissing, SimulationStop{Period, Missing}},
        {"rate empty", with([](auto& in) { in.rateText.clear(); }), RejectedMissing, SimulationStop{Rate, Missing}},
        {"start rate empty", with([](auto& in) { in.startRateText.clear(); }), RejectedMissing, SimulationStop{StartRate, Missing}},
        {"end rate empty", with([](auto& in) { in.endRateText.clear(); }), RejectedMissing, SimulationStop{EndRate, Missing}},
        {"empty beats out of range", with([](auto& in) { in.principalText = "999,999,999,999"; in.endRateText.clear(); }), RejectedMissing, SimulationStop{EndRate, Missing}},
        {"principal above one hundred billion", with([](auto& in) { in.principalText = "100,000,000,001"; }), RejectedRange, SimulationStop{Principal, OutOfRange}},
        {"principal a hair above", with([](auto& in) { in.principalText = "100000000000.0001"; }), RejectedRange, SimulationStop{Principal, OutOfRange}},
        {"100 years", with([](auto& in) { in.yearsText = "100"; }), RejectedRange, SimulationStop{Years, OutOfRange}},
        {"366 days", with([](auto& in) { in.daysText = "366"; }), RejectedRange, SimulationStop{Days, OutOfRange}},
        {"rate 999.01", with([](auto& in) { in.rateText = "999.01"; }), RejectedRange, SimulationStop{Rate, OutOfRange}},
        {"rate a hair above 999", with([](auto& in) { in.rateText = "999.0001"; }), RejectedRange, SimulationStop{Rate, OutOfRange}},
        {"rate of exactly 999 accepted", with([](auto& in) { in.rateText = "999"; }), Completed, std::nullopt},
        {"exchange rates of exactly 999 accepted", with([](auto& in) { in.startRateText = "999"; in.endRateText = "999.00004"; }), Completed, std::nullopt},
        {"start rate 0", with([](auto& in) { in.startRateText = "0"; }), RejectedRange, SimulationStop{StartRate, OutOfRange}},
        {"start rate rounds to 0", with([](auto& in) { in.startRateText = "0.00004"; }), RejectedRange, SimulationStop{StartRate, OutOfRange}},
        {"start rate 999.0001", with([](auto& in) { in.startRateText = "999.0001"; }), RejectedRange, SimulationStop{StartRate, OutOfRange}},
        {"end rate 0", with([](auto& in) { in.endRateText = ".0"; }), RejectedRange, SimulationStop{EndRate, OutOfRange}},
        {"end rate 999.5", with([](auto& in) { in.endRateText = "999.5"; }), RejectedRange, SimulationStop{EndRate, OutOfRange}},
        {"rate that is no number", with([](auto& in) { in.rateText = "1.2.3"; }), RejectedRange, SimulationStop{Rate, NotANumber}},
        {"lone point", with([](auto& in) { in.startRateText = "."; }), RejectedRange, SimulationStop{StartRate, NotANumber}},
        {"zero-day period", with([](auto& in) { in.yearsText = "0"; in.daysText = "0"; }), RejectedRange, SimulationStop{Period, OutOfRange}},
        {"result beyond the range", with([](auto& in) { in.principalText = "100,000,000,000"; in.startRateText = "0.0001"; }), RejectedRange, SimulationStop{Results, OutOfRange}},
        {"tiny start rate still fits", with([](auto& in) { in.startRateText = "0.0001"; }), Completed, std::nullopt},
        {"years beyond what a whole number holds", with([](auto& in) { in.yearsText = "99999999999"; }), RejectedRange, SimulationStop{Years, OutOfRange}},
        {"days that are no number", with([](auto& in) { in.daysText = "1.2.3"; }), RejectedRange, SimulationStop{Days, NotANumber}},
        {"principal beyond the Fixed4 range", with([](auto& in) { in.principalText = std::string(30, '9'); }), RejectedRange, SimulationStop{Principal, OutOfRange}},
        {"end rate that is no number", with([](auto& in) { in.endRateText = "1..0"; }), RejectedRange, SimulationStop{EndRate, NotANumber}},
        {"days alone are a period", with([](auto& in) { in.yearsText.clear(); in.daysText = "1"; }), Completed, std::nullopt},
    };
    for (const auto& row : rows) {
        const SimulationOutcome out = runSimulation(row.input);
        EXPECT_EQ(out.stage, row.stage) << row.name;
        EXPECT_EQ(out.stoppedBy, row.stop) << row.name;
        // The unit is set between the two kinds of check: a missing entry leaves it unset, while a
        // range rejection already carries it.
        if (out.stage == RejectedMissing) {
            EXPECT_FALSE(out.unitLabel) << row.name;
        } else {
            EXPECT_EQ(out.unitLabel, "ドル") << row.name;
        }
        if (out.stage != Completed) {
            // Checks the first and the last result text, so a run that fails while calculating
            // must not leave partial results behind.
            EXPECT_TRUE(out.foreignStartText.empty() && out.yieldText.empty()) << row.name;
        }
    }
}

TEST(RunSimulation, UnitLabelFollowsTheCurrency) {
    SimulationInput in = workedExample();
    in.currencyName = "ＥＵ・ユーロ";
    // Above the limit of 999, to show that a rejected run still takes its label from the chosen
    // currency, not from the example's dollar.
    in.rateText = "1000";
    const auto rejected = runSimulation(in);
    EXPECT_EQ(rejected.stage, SimulationStage::RejectedRange);
    EXPECT_EQ(rejected.unitLabel, "ユーロ");

    in = workedExample();
    in.currencyName = "EU・ユーロ";  // half-width letters are not the table's entry
    const auto unknown = runSimulation(in);
    // An unlisted currency does not stop the calculation; only the label stays empty.
    EXPECT_EQ(unknown.stage, SimulationStage::Completed);
    EXPECT_FALSE(unknown.unitLabel);
}

TEST(CurrencyUnitTable, HoldsNineteenEntriesInOrder) {
    const std::vector<std::pair<std::string_view, std::string_view>> expected{
        {"米・ドル", "ドル"},         {"カナダ・ドル", "ドル"},           {"ＥＵ・ユーロ", "ユーロ"},
        {"英・ポンド", "ポンド"},     {"スイス・フラン", "フラン"},       {"豪・ドル", "ドル"},
        {"ニュージーランド・ドル", "ドル"}, {"シンガポール・ドル", "ドル"}, {"タイ・バーツ", "バーツ"},
        {"中国・元", "元"},           {"香港・ドル", "ドル"},             {"台湾・ドル", "ドル"},
        {"韓国・ウォン", "ウォン"},   {"インドネシア・ルピア", "ルピア"}, {"フィリピン・ペソ", "ペソ"},
        {"インド・ルピー", "ルピー"}, {"メキシコ・ペソ", "ペソ"},         {"南アフリカ・ランド", "ランド"},
        {"その他", "その他"}};
    // Collected into a vector of pairs so that one comparison covers number, order and wording; a
    // missing, added or swapped entry fails it.
    std::vector<std::pair<std::string_view, std::string_view>> held;
    for (const CurrencyUnit& entry : CurrencyUnitTable) {
        held.emplace_back(entry.currency, entry.unit);
    }
    EXPECT_EQ(held, expected);
    EXPECT_EQ(unitForCurrency("中国・元"), "元");
    EXPECT_EQ(unitForCurrency("南アフリカ・ランド"), "ランド");
    EXPECT_EQ(unitForCurrency("その他"), "その他");
    // An empty name finds nothing and does not fall back to the その他 entry, which is matched only
    // by its own name.
    EXPECT_EQ(unitForCurrency(""), std::nullopt);
}

}  // namespace
}  // namespace vantorel
