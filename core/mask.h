#pragma once

// Digit masks: every number the program shows passes through one of these.
//
//   "#"  digit placeholder, prints only significant digits
//   "0"  digit placeholder that always prints
//   "."  the decimal point; the placeholders after it give the decimal places
//   ","  between integer placeholders: group the integer digits in threes
//
// The integer part always prints all its digits, grouping on through them.
// A value that rounds to zero prints nothing unless the mask has a "0"
// placeholder; a negative value that rounds to zero prints as zero does.

#include <string>
#include <string_view>

#include "core/fixed4.h"

namespace vantorel {

inline constexpr std::string_view MaskAmount = "###,###,###,###,###";
inline constexpr std::string_view MaskYield = "###,###,###,##0.00";
inline constexpr std::string_view MaskPrincipalEntry = "###,###,###,###";
inline constexpr std::string_view MaskDaysEntry = "###";
// One placeholder, yet the two-digit years print whole: a mask's integer part
// prints every digit of the value (see below); its placeholders only say where
// the grouping commas go, and these two masks have none.
inline constexpr std::string_view MaskYearsEntry = "#";

// Rounds the value to the mask's decimal places, half away from zero.
//   8333.3333, MaskAmount -> "8,333"     -37500, MaskAmount -> "-37,500"
//   0.4, MaskAmount -> ""                12.8083, MaskYield -> "12.81"
//   0, MaskYield -> "0.00"               -0.004, MaskYield -> "0.00"
std::string formatMask(Fixed4 value, std::string_view mask);

// The normal form of an entry field's text under the field's mask: number text
// (as parseFixed4 reads it, of any length) is formatted as that number; empty
// text and any other text come back as they are.
//   "1234", MaskPrincipalEntry -> "1,234"    "1,34" -> "134"    "0" -> ""
//   "07", MaskYearsEntry -> "7"              "1.2.3" -> "1.2.3"
std::string normaliseEntryText(std::string_view text, std::string_view mask);

// Whether normaliseEntryText keeps the number the text writes: false only for
// number text with digits beyond the mask's decimal places that are not all
// zeros, which normalising would round into another number.
//   "1,000,000.00", MaskPrincipalEntry -> true    "1234.5" -> false
//   "0.5", MaskDaysEntry -> false                  "1.2.3" -> true (no number)
bool normalisingKeepsValue(std::string_view text, std::string_view mask);

}  // namespace vantorel
