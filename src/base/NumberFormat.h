#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace base {

class Decimal;

// Numbers as text in the invariant culture: "." decimal point, "," groups of three, "-" sign,
// "NaN", "Infinity", "-Infinity", percent as "n %" / "-n %", currency "¤n" / "(¤n)".
//
// `format` is a standard format (a letter and an optional precision 0..999: C, D, E, F, G, N, P, R,
// X in either case) or a custom pattern ("#,##0.00", "0.#", "0.0%", "#,##0,K", sections split by
// ";"). An empty format is the plain text: the shortest round trip for floating point, the digits
// for integers. Midpoints round away from zero on the exact binary value (2.675 is below its
// midpoint, so "F2" gives "2.67"); custom patterns first take a double to 15 significant digits (a
// float to 7), so "0.00" gives "2.68". A value that rounds to zero prints without a sign. D and X
// accept integers only. An unknown specifier is a FormatException; floating-point NaN and the
// infinities print as themselves whatever the format.
std::string Format(double value, std::string_view format = {});
std::string Format(float value, std::string_view format = {});
std::string Format(std::int32_t value, std::string_view format = {});
std::string Format(std::uint32_t value, std::string_view format = {});
std::string Format(std::int64_t value, std::string_view format = {});
std::string Format(std::uint64_t value, std::string_view format = {});
// Decimals round on their exact digits, custom patterns too ("0.00" of 2.675 is "2.68"); the plain
// text and "G" keep the value's own scale ("7.50"). D, X and R are format errors.
std::string Format(const Decimal& value, std::string_view format = {});

enum class MidpointRounding { ToEven, AwayFromZero };

// Math.Round: to a whole number, midpoints to even unless told otherwise. With `digits` (0..15) the
// value is multiplied by a power of ten, rounded and divided back, so the product's binary rounding
// shows (2.675 to 2 digits away from zero is 2.68, though "F2" prints 2.67). Outside 0..15 `digits`
// is an argument-out-of-range error.
double Round(double value, MidpointRounding mode = MidpointRounding::ToEven);
double Round(double value, int digits, MidpointRounding mode = MidpointRounding::ToEven);

// Truncates toward zero into T, clamping to T's range; NaN gives 0. Never undefined behaviour.
template <std::integral T>
requires(!std::same_as<T, bool>) T ClampToInteger(double value) {
  if (std::isnan(value)) return 0;
  // 2^digits is exactly one past T's maximum and exactly representable, as is T's minimum.
  constexpr int bits = std::numeric_limits<T>::digits;
  const double limit = std::ldexp(1.0, bits);
  if (value >= limit) return std::numeric_limits<T>::max();
  if constexpr (std::numeric_limits<T>::is_signed) {
    if (value <= -limit) return std::numeric_limits<T>::min();
  } else {
    if (value <= -1.0) return 0;
  }
  return static_cast<T>(value);
}

}  // namespace base
