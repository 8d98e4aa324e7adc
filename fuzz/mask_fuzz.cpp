// Any text through every mask as a normal form: normalising twice changes
// nothing, so a field that holds its normal form holds it still when the next
// change is settled, and a text that comes out the same is no change at all.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/mask.h"

using namespace vantorel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const auto mask : {MaskPrincipalEntry, MaskDaysEntry, MaskYearsEntry, MaskAmount, MaskYield}) {
        const std::string once = normaliseEntryText(text, mask);
        if (normaliseEntryText(once, mask) != once) {
            std::abort();
        }
    }
    return 0;
}
