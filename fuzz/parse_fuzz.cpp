// Any text into the two number parsers: a value or RangeError, nothing else.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/fixed4.h"
#include "core/mask.h"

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
    return 0;
}
