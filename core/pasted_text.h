#pragma once

// Numbers as people paste them from a bank's page or a document: full-width
// digits, comma and point, spaces around the number and one unit after it.

#include <string>
#include <string_view>

namespace vantorel {

// The plain form of pasted UTF-8 text when that form is a number (digits, at
// most one ".", "," before the point); otherwise the text unchanged. Full-width
// digits, "，" and "．" become their ASCII forms; spaces at either end (ASCII,
// full-width, no-break) go, and so do one leading "¥" or "￥" and one
// trailing "円", "％", "%", "年" or "日".
//   "１，０００，０００円" -> "1,000,000"    " 2500000 " -> "2500000"
//   "5.0％" -> "5.0"    "１２０．５" -> "120.5"    "約5円" -> "約5円"
//   "￥1,000,000" -> "1,000,000"    "100日" -> "100"    "1年" -> "1"
std::string plainPastedNumber(std::string_view pasted);

}  // namespace vantorel
