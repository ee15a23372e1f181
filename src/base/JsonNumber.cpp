#include "base/JsonNumber.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>
#include <type_traits>

#include "base/Text.h"

namespace base {
namespace {

template <class T>
bool ParseInteger(std::string_view text, T& value) {
  // The common case at once: a sign and up to 18 digits, which no 64-bit value overflows.
  const bool negative = !text.empty() && text.front() == '-';
  const std::size_t digits = text.size() - (negative ? 1 : 0);
  if (digits != 0 && digits <= 18 && (digits == 1 || text[negative ? 1 : 0] != '0')) {
    std::int64_t magnitude = 0;
    bool plain = true;
    for (std::size_t i = negative ? 1 : 0; i < text.size(); ++i) {
      plain = plain && IsAsciiDigit(text[i]);
      magnitude = magnitude * 10 + (text[i] - '0');
    }
    if (plain) {
      // An unsigned type takes no sign, not even on zero, as std::from_chars does not.
      if constexpr (std::is_unsigned_v<T>) {
        if (negative) return false;
      } else if (negative) {
        magnitude = -magnitude;
      }
      if (magnitude < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
          (std::is_signed_v<T> && magnitude > static_cast<std::int64_t>(std::numeric_limits<T>::max())))
        return false;
      value = static_cast<T>(magnitude);
      return true;
    }
  }
  if (!JsonNumber::IsValid(text)) return false;
  T parsed{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, parsed);
  if (result.ec != std::errc{} || result.ptr != end) return false;
  value = parsed;
  return true;
}

// Where the first significant digit of a valid number sits, as a power of ten; only called for
// texts that are out of a double's range, to tell an underflow (which reads as zero) from an overflow.
long long LeadingPowerOfTen(std::string_view text) {
  std::size_t i = text.front() == '-' ? 1 : 0;
  long long position = 0;  // power of ten of the digit at i
  std::size_t integerDigits = 0;
  for (std::size_t j = i; j < text.size() && IsAsciiDigit(text[j]); ++j) ++integerDigits;
  position = static_cast<long long>(integerDigits) - 1;
  long long leading = 0;
  bool found = false;
  for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
    if (text[i] == '.') continue;
    if (text[i] != '0') {
      leading = position;
      found = true;
      break;
    }
    --position;
  }
  if (!found) return 0;
  const std::size_t e = text.find_first_of("eE");
  if (e != std::string_view::npos) {
    long long exponent = 0;
    std::size_t k = e + 1;
    const bool negative = text[k] == '-';
    if (text[k] == '-' || text[k] == '+') ++k;
    for (; k < text.size(); ++k) {
      exponent = exponent * 10 + (text[k] - '0');
      if (exponent > 1'000'000'000) break;  // far beyond any double either way
    }
    leading += negative ? -exponent : exponent;
  }
  return leading;
}

}  // namespace

bool JsonNumber::IsValid(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  if (i < n && text[i] == '-') ++i;
  if (i >= n) return false;
  if (text[i] == '0') {
    ++i;
  } else if (IsAsciiDigit(text[i])) {
    while (i < n && IsAsciiDigit(text[i])) ++i;
  } else {
    return false;
  }
  if (i < n && text[i] == '.') {
    ++i;
    if (i >= n || !IsAsciiDigit(text[i])) return false;
    while (i < n && IsAsciiDigit(text[i])) ++i;
  }
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    if (i >= n || !IsAsciiDigit(text[i])) return false;
    while (i < n && IsAsciiDigit(text[i])) ++i;
  }
  return i == n;
}

bool JsonNumber::TryParse(std::string_view text, std::int32_t& value) {
  return ParseInteger(text, value);
}

bool JsonNumber::TryParse(std::string_view text, std::int64_t& value) {
  return ParseInteger(text, value);
}

bool JsonNumber::TryParse(std::string_view text, std::uint64_t& value) {
  return ParseInteger(text, value);
}

bool JsonNumber::TryParse(std::string_view text, double& value) {
  if (!IsValid(text)) return false;
  double parsed = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, parsed);
  if (result.ec == std::errc::result_out_of_range) {
    // Too small a magnitude reads as zero of the same sign; too large is not a finite double.
    if (LeadingPowerOfTen(text) >= 0) return false;
    value = text.front() == '-' ? -0.0 : 0.0;
    return true;
  }
  if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

}  // namespace base
