/*
 * Formats numbers for the log with std::to_chars, which ignores the locale.
 */
#include "base/logging/LogValue.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace base::log_detail {

namespace {

template <class T>
std::string ToCharsText(T value) {
  // Room for the longest results: 20 characters for a 64-bit integer, 24 for a double such as
  // -2.2250738585072014e-308. That is why result.ec is not looked at.
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

template <class T>
std::string FloatingText(T value) {
  // Handled first because to_chars would write "nan" and "inf".
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return ToCharsText(value);
}

}  // namespace

std::string SignedText(long long value) {
  return ToCharsText(value);
}
std::string UnsignedText(unsigned long long value) {
  return ToCharsText(value);
}
std::string DoubleText(double value) {
  return FloatingText(value);
}
// Not widened to double: 0.1f gives "0.1" here but would give "0.10000000149011612" as a double.
std::string FloatText(float value) {
  return FloatingText(value);
}

}  // namespace base::log_detail
