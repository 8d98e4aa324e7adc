#include "core/pasted_text.h"

#include <gtest/gtest.h>

#include <string>

namespace vantorel {
namespace {

TEST(PlainPastedNumber, PlainsNumbersAndLeavesTheRest) {
    struct Row {
        std::string pasted;
        std::string plain;
    };
    const Row rows[] = {
        {"１，０００，０００円", "1,000,000"},
        {" 2500000 ", "2500000"},
        {"5.0％", "5.0"},
        {"5.0%", "5.0"},
        {"１２０．５", "120.5"},
        {"\u3000120\u00A0", "120"},     // full-width and no-break spaces
        {"5.0 ％ ", "5.0"},             // spaces on both sides of the unit
        {"1,234", "1,234"},             // already plain
        {"100円円", "100円円"},          // only one unit goes: what remains is no number
        {"約5円", "約5円"},              // not a number: left as it was
        {"円", "円"},
        {"", ""},
        {"-5", "-5"},
        {"1.2.3", "1.2.3"},
        {"１２ab", "１２ab"},            // the original, full-width digits and all
        {"\xEF\xBC", "\xEF\xBC"},       // a cut-off character stays as it came
        {"¥1,000,000", "1,000,000"},     // a yen sign before, half- or full-width
        {"￥１，０００，０００", "1,000,000"},
        {"￥ 1,000 円", "1,000"},          // a sign and a unit together
        {"1年", "1"},                     // years and days as written
        {"100日", "100"},
        {"９９", "99"},                   // full-width nine
        {"¥¥5", "¥¥5"},                   // only one sign goes
        {"5年日", "5年日"},               // and only one unit
        {"¥", "¥"},
        {"約1年", "約1年"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(plainPastedNumber(row.pasted), row.plain) << '"' << row.pasted << '"';
    }
}

}  // namespace
}  // namespace vantorel
