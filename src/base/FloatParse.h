#pragma once

#include <optional>
#include <string_view>

namespace base {

// Reads a floating-point number the way the invariant culture's general float parse does: white
// space around it, a leading sign, a decimal point, an exponent and "," group separators in the
// integer part (after its first digit), plus "NaN" and "Infinity" in any case. Values too large for
// a double read as an infinity; anything else is none.
std::optional<double> ParseInvariantDouble(std::string_view text);

}  // namespace base
