/*
 * Turns text into a double in three stages. White space, the sign and the two words are dealt with
 * first; then the number is copied into a plain string without its commas, and std::from_chars
 * converts that string. The scan must use up the whole text, or nothing is returned. When
 * from_chars reports a result out of range, the plain string is examined again to choose between
 * zero and infinity.
 */
#include "base/FloatParse.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include "base/Text.h"

namespace base {

namespace {

// The white space the number parse skips: space and tab through carriage return.
bool IsNumberWhite(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

std::optional<double> ParseInvariantDouble(std::string_view text) {
  while (!text.empty() && IsNumberWhite(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsNumberWhite(text.back())) text.remove_suffix(1);
  bool negative = false;
  std::string_view body = text;
  // The plus has to go because from_chars refuses one. White space after the sign is not skipped,
  // so "- 5" is refused.
  if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
    negative = body.front() == '-';
    body.remove_prefix(1);
  }
  if (EqualsOrdinalIgnoreCase(body, "NaN")) return std::numeric_limits<double>::quiet_NaN();
  if (EqualsOrdinalIgnoreCase(body, "Infinity")) {
    return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  }
  // Rebuild the plain form from_chars reads, dropping group separators; from_chars on its own would
  // also take "inf" forms the invariant parse refuses.
  std::string plain;
  plain.reserve(body.size() + 1);
  if (negative) plain += '-';
  std::size_t i = 0;
  bool digits = false;
  for (; i < body.size(); ++i) {
    const char c = body[i];
    if (IsAsciiDigit(c)) {
      digits = true;
      plain += c;
    } else if (c == ',' && digits) {
      // Where the commas stand is not checked: "1,234.5" becomes "1234.5", and "1,2,,3" reads as
      // 123. One before the first digit ends the loop, so ",5" is refused.
      continue;
    } else {
      break;
    }
  }
  if (i < body.size() && body[i] == '.') {
    plain += '.';
    for (++i; i < body.size() && IsAsciiDigit(body[i]); ++i) {
      digits = true;
      plain += body[i];
    }
  }
  // Refuses empty text, a bare sign and a lone "."; "5." and ".5" pass.
  if (!digits) return std::nullopt;
  if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (j < body.size() && (body[j] == '+' || body[j] == '-')) exponent += body[j++];
    const std::size_t expDigits = j;
    while (j < body.size() && IsAsciiDigit(body[j])) exponent += body[j++];
    // Without a digit after the "e", i stays on it and the end check below refuses the text, as
    // for "1e" or "1e+".
    if (j > expDigits) {
      plain += exponent;
      i = j;
    }
  }
  if (i != body.size()) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (error == std::errc::result_out_of_range) {
    // Too large reads as an infinity, too small as zero: the decimal exponent of the leading
    // significant digit tells which.
    const auto e = plain.find('e');
    const std::string_view mantissa = std::string_view(plain).substr(0, e);
    const auto point = mantissa.find('.');
    const auto first = mantissa.find_first_of("123456789");
    long long exponent = 0;
    if (e != std::string::npos) {
      const std::string_view digitsOfE = std::string_view(plain).substr(e + 1);
      const bool minus = digitsOfE.starts_with('-');
      long long parsed = 0;
      for (const char c : digitsOfE.substr(digitsOfE.find_first_of("0123456789"))) {
        // The cap keeps a very long exponent from overflowing while leaving it far beyond a
        // double's range.
        parsed = std::min<long long>(parsed * 10 + (c - '0'), 1'000'000'000);
      }
      exponent = minus ? -parsed : parsed;
    }
    const auto integerEnd = static_cast<long long>(point == std::string_view::npos ? mantissa.size() : point);
    const auto lead =
        static_cast<long long>(first) - (point != std::string_view::npos && first > point ? 1 : 0);
    // "1e400" gives 1 - 1 - 0 + 400 = 400, an infinity; "0.001e-400" gives 1 - 1 - 3 - 400 = -403,
    // zero. A leading minus moves integerEnd and lead alike, so it cancels out.
    const bool tiny = first == std::string_view::npos || integerEnd - 1 - lead + exponent < 0;
    const double magnitude = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    return negative ? -magnitude : magnitude;
  }
  if (error != std::errc() || end != plain.data() + plain.size()) return std::nullopt;
  return value;
}

}  // namespace base
