/*
 * Reads numbers, track sizes and rectangles from markup text, and lower-cases the first character
 * of a name. ParseNumber is the shared core: ParseGridLength and ParseRect take off their own
 * punctuation, pass it the rest and narrow the result to float. ParseNumber and ParseInt32 answer
 * unreadable text with an empty optional, while the two composite parsers throw a MarkupException
 * that quotes the text as it was given.
 */
#include "markup/documents/ValueSyntax.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "base/Exceptions.h"
#include "base/Text.h"
#include "base/Utf16.h"
#include "markup/documents/MarkupException.h"

namespace markup {

namespace {

std::string_view TrimAscii(std::string_view text) {
  auto blank = [](char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
  };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<double> ValueSyntax::ParseNumber(std::string_view text) {
  std::string_view t = TrimAscii(text);
  if (t.empty()) return std::nullopt;
  bool negative = false;
  // One sign is taken off here and applied at the end; the digit-or-point test below then refuses
  // a second sign, as in "+-5".
  if (t.front() == '+' || t.front() == '-') {
    negative = t.front() == '-';
    t.remove_prefix(1);
  }
  // from_chars takes no sign, no "inf" or "nan" here: only digits, a point and an exponent.
  if (t.empty() || !(std::isdigit(static_cast<unsigned char>(t.front())) || t.front() == '.'))
    return std::nullopt;
  double value = 0;
  auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value, std::chars_format::general);
  // The number has to use up the whole text: "12px" stops at the "p" and gives none.
  if (end != t.data() + t.size()) return std::nullopt;
  if (error == std::errc::result_out_of_range)
    value = std::numeric_limits<double>::infinity();
  else if (error != std::errc())
    return std::nullopt;
  return negative ? -value : value;
}

std::optional<std::int32_t> ValueSyntax::ParseInt32(std::string_view text) {
  std::string_view t = TrimAscii(text);
  // from_chars reads a leading minus itself but not a plus, so one plus is dropped first.
  if (t.starts_with('+')) t.remove_prefix(1);
  if (t.empty() || t.front() == '+') return std::nullopt;
  std::int32_t value = 0;
  auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
  // "2147483648" fails as out of range, and "12.5" fails because reading stops at the point.
  if (error != std::errc() || end != t.data() + t.size()) return std::nullopt;
  return value;
}

tirsane::GridLength ValueSyntax::ParseGridLength(std::string_view text) {
  std::string trimmed = base::Trim(text);
  std::string_view t = trimmed;
  tirsane::GridLength length;
  if (base::EqualsOrdinalIgnoreCase(t, "auto")) {
    length.Type = tirsane::GridUnitType::Auto;
    return length;
  }
  std::optional<double> number;
  // A lone star has no digits for ParseNumber to read, so it is given the weight 1 here; "2*" goes
  // to the next branch, which parses "2".
  if (t == "*") {
    number = 1;
    length.Type = tirsane::GridUnitType::Star;
  } else if (t.ends_with('*')) {
    number = ParseNumber(t.substr(0, t.size() - 1));
    length.Type = tirsane::GridUnitType::Star;
  } else {
    number = ParseNumber(t);
  }
  // The range test comes before the cast below: "1e39" is a finite double but exceeds the largest
  // float.
  if (!number || !std::isfinite(*number) || std::fabs(*number) > std::numeric_limits<float>::max())
    throw MarkupException("'" + std::string(text) +
                          "' is not a track size (expected \"*\", \"2*\", \"auto\", or pixels).");
  length.Value = static_cast<float>(*number);
  return length;
}

tirsane::gfx::Rect ValueSyntax::ParseRect(std::string_view text) {
  std::vector<std::string> parts = base::Split(text, U',');
  float v[4] = {};
  bool ok = parts.size() == 4;
  // The loop ends at the first bad number because ok is part of its condition. Blanks after a
  // comma are fine, since ParseNumber trims each part.
  for (std::size_t i = 0; ok && i < 4; ++i) {
    auto number = ParseNumber(parts[i]);
    ok = number && std::isfinite(*number) && std::fabs(*number) <= std::numeric_limits<float>::max();
    if (ok) v[i] = static_cast<float>(*number);
  }
  if (!ok)
    throw MarkupException("'" + std::string(text) + "' is not a rect (expected \"x,y,width,height\").");
  return tirsane::gfx::Rect::FromXYWH(v[0], v[1], v[2], v[3]);
}

std::string ValueSyntax::CamelCase(std::string_view text) {
  if (text.empty()) return {};
  std::size_t offset = 0;
  char32_t first = base::DecodeUtf8(text, offset);
  std::string out;
  base::AppendUtf8(out, base::ToLowerInvariant(first));
  // The copy starts at offset, past the decoded character, so a first character of several bytes
  // is replaced as a whole.
  return out + std::string(text.substr(offset));
}

}  // namespace markup
