#pragma once

// The numeric core's failure: text that is not a usable number, or a value
// that leaves the range it must lie in. The parsers and the arithmetic throw
// it; runSimulation turns every rejection into a stage of its outcome, so
// nothing that calls the core sees it.

#include <exception>

namespace vantorel {

struct RangeError : std::exception {
    const char* what() const noexcept override { return "not a usable number, or out of range"; }
};

}  // namespace vantorel
