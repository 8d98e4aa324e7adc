#pragma once

// The numeric core's failure for callers of its throwing forms (parseFixed4,
// toFixed4, the Fixed4 operators): text that is not a usable number, or a
// value that leaves the range it must lie in. The simulation itself uses the
// forms that say why there is no value, and throws nothing.

#include <exception>

namespace vantorel {

struct RangeError : std::exception {
    const char* what() const noexcept override { return "not a usable number, or out of range"; }
};

}  // namespace vantorel
