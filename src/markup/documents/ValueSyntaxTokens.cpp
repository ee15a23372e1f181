// The value forms that ask the toolkit: theme colour tokens and catalogue enumerations. Apart from the
// plain syntax so the readers that only parse numbers, lengths and rectangles link without the theme
// or the catalogue.
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "base/Hex.h"
#include "base/Text.h"
#include "markup/documents/MarkupException.h"
#include "markup/documents/ValueSyntax.h"
#include "tirsane/catalog/TypeDescriptor.h"
#include "tirsane/theme/Theme.h"
#include "tirsane/theme/ThemeData.h"

namespace markup {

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
    int d = base::HexValue(digits[i]);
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

}  // namespace markup
