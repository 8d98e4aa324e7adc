// Any text into the number parsers and the paste readers: a value or the
// reason there is none, and never a crash.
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
    if (const NumberReading<Fixed4> value = parseFixed4(text)) {
        if (*value < 0) {
            std::abort();  // the grammar has no sign
        }
        // A parsed value survives the trip through its shown text at four places.
        const NumberReading<Fixed4> again = parseFixed4(formatMask(*value, "#,##0.0000"));
        if (!again || *again != *value) {
            std::abort();
        }
    }
    if (const NumberReading<std::int32_t> whole = parseWhole(text); whole && *whole < 0) {
        std::abort();
    }
    // A pasted amount comes back as it was or as number text.
    for (const std::string& plain : {plainPastedNumber(text), plainPastedAmount(text)}) {
        if (plain != text) {
            if (!detail::readNumberText(plain)) {
                std::abort();
            }
        }
    }
    return 0;
}
