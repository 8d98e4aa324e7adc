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
        {"\\1,000,000", "1,000,000"},     // the yen sign of Japanese Windows text, a backslash
        {"\\\\5", "\\\\5"},                 // only one of those goes too
        {"5\\", "5\\"},                   // and only before the number
        {"1年", "1"},                     // years and days as written
        {"100日", "100"},
        {"９９", "99"},                   // full-width nine
        {"¥¥5", "¥¥5"},                   // only one sign goes
        {"5年日", "5年日"},               // and only one unit
        {"¥", "¥"},
        {"約1年", "約1年"},
        {"1000000\n", "1000000"},        // a cell from a spreadsheet, a line from a page
        {"1000000\r\n", "1000000"},
        {"\r\n 120.5 \r\n\n", "120.5"},
        {"1\n2", "1\n2"},                // a break inside is no number
        {"100万", "100万"},               // 万 is the amount reader's, not every field's
    };
    for (const auto& row : rows) {
        EXPECT_EQ(plainPastedNumber(row.pasted), row.plain) << '"' << row.pasted << '"';
    }
}

TEST(PlainPastedAmount, ReadsMyriadsAndOtherwisePlainsAsANumber) {
    struct Row {
        std::string pasted;
        std::string plain;
    };
    const Row rows[] = {
        {"100万", "1000000"},
        {"100万円", "1000000"},
        {"1億2000万", "120000000"},
        {"１億円", "100000000"},
        {"￥100万", "1000000"},
        {"1億2000万5", "120000005"},
        {"1,000万", "10000000"},          // grouped digits before a mark
        {"1.5万円", "15000"},              // a fraction that comes out whole
        {"0.0001億", "10000"},
        {"1.00005万", "1.00005万"},        // not a whole number of yen
        {"1億20000万", "1億20000万"},      // a count under a higher one stays below 10,000
        {"1億2.5万", "1億2.5万"},
        {"1万2億", "1万2億"},              // the marks in the wrong order
        {"億", "億"},
        {"1億万", "1億万"},
        {"百万", "百万"},                  // kanji numerals are not read
        {"一〇〇", "一〇〇"},
        {"12月", "12月"},
        {"-100万", "-100万"},
        {"0万", "0"},
        {"99999999999999999999億", "9999999999999999999900000000"},  // any length; the field measures it
        {"１，０００，０００円", "1,000,000"},  // without a mark, as any number
        {"100万\r\n", "1000000"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(plainPastedAmount(row.pasted), row.plain) << '"' << row.pasted << '"';
    }
}

TEST(HalfWidthDigits, TurnsFullWidthDigitsPointAndCommaOnly) {
    EXPECT_EQ(halfWidthDigits("１２．５"), "12.5");
    EXPECT_EQ(halfWidthDigits("１，２"), "1,2");
    EXPECT_EQ(halfWidthDigits("１２ab円"), "12ab円");
    EXPECT_EQ(halfWidthDigits("\xEF\xBC"), "\xEF\xBC");
}

}  // namespace
}  // namespace vantorel
