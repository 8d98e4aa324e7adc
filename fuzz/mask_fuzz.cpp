// Any text through the three entry masks: normalising twice changes nothing,
// which is what lets a field's nested change event settle after one round.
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
