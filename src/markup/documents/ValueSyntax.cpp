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
#include "tirsane/catalog/TypeDescriptor.h"
#include "tirsane/theme/Theme.h"
#include "tirsane/theme/ThemeData.h"

namespace markup {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string_view TrimAscii(std::string_view text) {
  auto blank = [](char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
  };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<tirsane::gfx::Color> ValueSyntax::TokenColor(std::string_view text) {
  if (!text.starts_with(TokenPrefix)) return std::nullopt;
  return tirsane::Theme::Current()->Colors.Find(text.substr(TokenPrefix.size()));
}

tirsane::gfx::Color ValueSyntax::ParseColor(std::string_view text) {
  if (text.starts_with(TokenPrefix)) {
    if (auto color = TokenColor(text)) return *color;
    throw MarkupException("'" + std::string(text.substr(TokenPrefix.size())) +
                          "' is not a theme color token (see ColorTokens: Accent, AccentText, TextMuted, "
                          "StatusPass, StatusPassText, StatusFail, \u2026).");
  }
  std::string trimmed = base::Trim(text);
  std::string_view digits = trimmed;
  while (digits.starts_with('#')) digits.remove_prefix(1);
  std::uint32_t nibbles[8] = {};
  bool ok = digits.size() == 3 || digits.size() == 4 || digits.size() == 6 || digits.size() == 8;
  for (std::size_t i = 0; ok && i < digits.size(); ++i) {
    int d = HexDigit(digits[i]);
    ok = d >= 0;
    nibbles[i] = static_cast<std::uint32_t>(d);
  }
  if (!ok)
    throw MarkupException("'" + std::string(text) +
                          "' is not a color (expected #AARRGGBB hex or $token:Name).");
  std::uint32_t argb = 0;
  if (digits.size() <= 4) {
    // One digit per channel, repeated; alpha is opaque when not given.
    std::size_t at = 0;
    std::uint32_t a = 0xF;
    if (digits.size() == 4) a = nibbles[at++];
    argb = (a * 0x11) << 24;
    for (int shift = 16; shift >= 0; shift -= 8) argb |= (nibbles[at++] * 0x11) << shift;
  } else {
    for (std::size_t i = 0; i < digits.size(); ++i) argb = (argb << 4) | nibbles[i];
    if (digits.size() == 6) argb |= 0xFF000000u;
  }
  return tirsane::gfx::Color(argb);
}

std::optional<double> ValueSyntax::ParseNumber(std::string_view text) {
  std::string_view t = TrimAscii(text);
  if (t.empty()) return std::nullopt;
  bool negative = false;
  if (t.front() == '+' || t.front() == '-') {
    negative = t.front() == '-';
    t.remove_prefix(1);
  }
  // from_chars takes no sign, no "inf" or "nan" here: only digits, a point and an exponent.
  if (t.empty() || !(std::isdigit(static_cast<unsigned char>(t.front())) || t.front() == '.'))
    return std::nullopt;
  double value = 0;
  auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value, std::chars_format::general);
  if (end != t.data() + t.size()) return std::nullopt;
  if (error == std::errc::result_out_of_range)
    value = std::numeric_limits<double>::infinity();
  else if (error != std::errc())
    return std::nullopt;
  return negative ? -value : value;
}

std::optional<std::int32_t> ValueSyntax::ParseInt32(std::string_view text) {
  std::string_view t = TrimAscii(text);
  if (t.starts_with('+')) t.remove_prefix(1);
  if (t.empty() || t.front() == '+') return std::nullopt;
  std::int32_t value = 0;
  auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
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
  if (t == "*") {
    number = 1;
    length.Type = tirsane::GridUnitType::Star;
  } else if (t.ends_with('*')) {
    number = ParseNumber(t.substr(0, t.size() - 1));
    length.Type = tirsane::GridUnitType::Star;
  } else {
    number = ParseNumber(t);
  }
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
  for (std::size_t i = 0; ok && i < 4; ++i) {
    auto number = ParseNumber(parts[i]);
    ok = number && std::isfinite(*number) && std::fabs(*number) <= std::numeric_limits<float>::max();
    if (ok) v[i] = static_cast<float>(*number);
  }
  if (!ok)
    throw MarkupException("'" + std::string(text) + "' is not a rect (expected \"x,y,width,height\").");
  return tirsane::gfx::Rect::FromXYWH(v[0], v[1], v[2], v[3]);
}

std::int32_t ValueSyntax::ParseEnum(const tirsane::TypeDescriptor& enumeration, std::string_view text) {
  auto refuse = [&]() -> std::int32_t {
    std::vector<std::string> names;
    for (const auto& member : enumeration.Members()) names.emplace_back(member.Name);
    throw base::ArgumentException("'" + std::string(text) + "' is not a value of " + enumeration.Name() +
                                  " (expected one of " + base::Join(", ", names) + ").");
  };
  std::int32_t combined = 0;
  std::vector<std::string> parts = base::Split(text, U',');
  for (const auto& part : parts) {
    std::string name = base::Trim(part);
    if (auto number = ParseInt32(name)) {
      combined |= *number;
      continue;
    }
    bool found = false;
    for (const auto& member : enumeration.Members()) {
      if (base::EqualsOrdinalIgnoreCase(member.Name, name)) {
        combined |= member.Value;
        found = true;
        break;
      }
    }
    if (!found) return refuse();
  }
  // An enumeration value no member has would index the control's tables out of range.
  if (!enumeration.HasMember(combined)) return refuse();
  return combined;
}

std::string ValueSyntax::CamelCase(std::string_view text) {
  if (text.empty()) return {};
  std::size_t offset = 0;
  char32_t first = base::DecodeUtf8(text, offset);
  std::string out;
  base::AppendUtf8(out, base::ToLowerInvariant(first));
  return out + std::string(text.substr(offset));
}

}  // namespace markup
