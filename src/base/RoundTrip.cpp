#include "base/RoundTrip.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace base {
namespace {

// `positionalDigits` is the precision below which whole numbers stay positional (1E+15 but
// 100000000000000), widened to the digit count so that a 16- or 17-digit value is not split.
template <class T>
std::string Format(T value, int positionalDigits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  if (value == 0) return std::signbit(value) ? "-0" : "0";

  // Shortest round-trip digits come from to_chars in scientific form: [-]d[.ddd]e(+|-)dd.
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const bool negative = text.front() == '-';
  if (negative) text.remove_prefix(1);
  const std::size_t e = text.find('e');
  std::string digits;
  for (char c : text.substr(0, e))
    if (c != '.') digits.push_back(c);
  int exponent = 0;
  std::string_view exponentText = text.substr(e + 1);
  if (exponentText.front() == '+') exponentText.remove_prefix(1);
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

  const int digitCount = static_cast<int>(digits.size());
  const int scale = exponent + 1;  // digits before the decimal point
  std::string out;
  if (negative) out.push_back('-');
  if (scale > std::max(digitCount, positionalDigits) || scale < -3) {
    out.push_back(digits[0]);
    if (digitCount > 1) {
      out.push_back('.');
      out.append(digits, 1);
    }
    out.push_back('E');
    out.push_back(exponent < 0 ? '-' : '+');
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) out.push_back('0');
    out += std::to_string(magnitude);
  } else if (scale <= 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-scale), '0');
    out += digits;
  } else if (scale >= digitCount) {
    out += digits;
    out.append(static_cast<std::size_t>(scale - digitCount), '0');
  } else {
    out.append(digits, 0, static_cast<std::size_t>(scale));
    out.push_back('.');
    out.append(digits, static_cast<std::size_t>(scale));
  }
  return out;
}

}  // namespace

std::string FormatRoundTrip(double value) {
  return Format(value, 15);
}

std::string FormatRoundTrip(float value) {
  return Format(value, 7);
}

}  // namespace base
