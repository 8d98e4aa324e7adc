// Arbitrary field texts into runSimulation: the input is split at newlines
// into the seven fields. Checks the outcome's shape, not its numbers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/mask.h"
#include "core/simulation.h"

using namespace vantorel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::string fields[7];
    for (auto& field : fields) {
        // When no newline is left, `end` is npos: substr then takes the whole rest, and the fields
        // after it stay empty. Text behind a seventh newline is dropped.
        const auto end = rest.find('\n');
        field = std::string(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    const SimulationInput input{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6]};
    const SimulationOutcome out = runSimulation(input);
    switch (out.stage) {
    case SimulationStage::RejectedMissing:
        if (out.unitLabel) std::abort();
        break;
    case SimulationStage::RejectedRange:
        // A currency outside the table gives no label on both sides of the comparison, so an
        // unknown name passes here too.
        if (!out.yieldText.empty() || out.unitLabel != unitForCurrency(input.currencyName)) std::abort();
        break;
    case SimulationStage::Completed:
        // Only the yield text must be non-empty: MaskYield prints zero as "0.00", while MaskAmount
        // prints an amount that rounds to zero as an empty text.
        if (out.foreignStartText != formatMask(out.foreignStart, MaskAmount) ||
            out.gainText != formatMask(out.gain, MaskAmount) ||
            out.yieldText != formatMask(out.yieldPercent, MaskYield) || out.yieldText.empty()) {
            std::abort();
        }
        break;
    }
    return 0;
}
