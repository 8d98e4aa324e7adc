// Any text into the number parsers and the paste readers: a value or
// RangeError, nothing else.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/decimal_digits.h"
#include "core/fixed4.h"
#include "core/mask.h"
#include "core/pasted_text.h"

using namespace vantorel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const Fixed4 value = parseFixed4(text);
        if (value < 0) {
            std::abort();  // the grammar has no sign
        }
        // A parsed value survives the trip through its shown text at four places.
        if (parseFixed4(formatMask(value, "#,##0.0000")) != value) {
            std::abort();
        }
    } catch (const RangeError&) {
    }
    try {
        if (parseWhole(text) < 0) {
            std::abort();
        }
    } catch (const RangeError&) {
    }
    // A pasted amount comes back as it was or as number text, and never throws.
    for (const std::string& plain : {plainPastedNumber(text), plainPastedAmount(text)}) {
        if (plain != text) {
            if (!detail::readNumberText(plain)) {
                std::abort();
            }
        }
    }
    return 0;
}
