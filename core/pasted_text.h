#pragma once

// Numbers as people paste them from a bank's page, a spreadsheet or a
// document: full-width digits, comma and point, spaces and line breaks around
// the number, one unit after it, and yen amounts written with 万 and 億.

#include <string>
#include <string_view>

namespace vantorel {

// The plain form of pasted UTF-8 text when that form is a number (digits, at
// most one ".", "," before the point); otherwise the text unchanged. Full-width
// digits, "，" and "．" become their ASCII forms; spaces and line breaks at
// either end (ASCII space, tab, CR, LF, full-width and no-break space) go, and
// so do one leading "¥", "￥" or "\\" (the yen sign of Japanese Windows text)
// and one trailing "円", "％", "%", "年" or "日".
//   "１，０００，０００円" -> "1,000,000"    " 2500000 " -> "2500000"
//   "5.0％" -> "5.0"    "１２０．５" -> "120.5"    "約5円" -> "約5円"
//   "￥1,000,000" -> "1,000,000"    "100日" -> "100"    "1000000\r\n" -> "1000000"
//   "\\1,000,000" -> "1,000,000"
std::string plainPastedNumber(std::string_view pasted);

// A yen amount as Japanese pages write it: plainPastedNumber's forms, and also
// whole amounts counted in 億 (10^8) and 万 (10^4), highest first, each count
// written in digits. A count under a higher one must be a whole number below
// 10,000; the first count may have a fraction if the amount comes out whole.
// Anything else is plainPastedNumber's answer. Kanji numerals are not read.
//   "100万" -> "1000000"    "1億2000万" -> "120000000"    "１億円" -> "100000000"
//   "￥100万" -> "1000000"  "1.5万円" -> "15000"    "1,000万" -> "10000000"
//   "百万" -> "百万"        "1億20000万" -> "1億20000万"    "1.00005万" -> "1.00005万"
std::string plainPastedAmount(std::string_view pasted);

// Full-width digits, "，" and "．" as their ASCII forms; every other character
// as it is.
//   "１２．５" -> "12.5"    "１２ab" -> "12ab"    "．" -> "."
std::string halfWidthDigits(std::string_view text);

}  // namespace vantorel
