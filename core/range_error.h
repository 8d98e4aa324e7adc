#pragma once

// The numeric core's one failure, returned where a conversion or an exact
// operation has no value: text that is not a usable number, or a value that
// leaves the range it must lie in. It carries no text and changes nothing;
// the caller decides what the user sees.

namespace vantorel {

enum class RangeError {
    NotANumber,  // text outside the number grammar
    OutOfRange   // a number the type cannot hold
};

}  // namespace vantorel
