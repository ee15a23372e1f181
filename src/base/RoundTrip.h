#pragma once

#include <string>

namespace base {

// The shortest text that reads back to exactly `value`, in the invariant form the application shows
// and writes: positional while the decimal exponent lies between -5 and the significant-digit limit
// (15 for double, 7 for float, or the digit count when more digits are needed), otherwise scientific
// with an upper-case E, a sign and at least two exponent digits ("1E+15", "1.5E-05"). Negative zero
// is "-0"; the non-finite values are "NaN", "Infinity" and "-Infinity".
std::string FormatRoundTrip(double value);
std::string FormatRoundTrip(float value);

}  // namespace base
