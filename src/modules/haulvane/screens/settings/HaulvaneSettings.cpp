/*
 * Turns the carried settings contract into definitions for the host's settings surface. Contribute
 * registers what Definitions builds, which walks tabs, sections and fields in order and hands each
 * field to Define. Define chooses the kind and default, with Slug making ids for fields that have
 * no key and Quoted taking the default of a read-only field out of its Derive text. No state is
 * kept between calls.
 */
#include "modules/haulvane/screens/settings/HaulvaneSettings.h"

#include <unicode/uchar.h>

#include <cstdint>
#include <limits>

#include "base/Text.h"
#include "base/Utf16.h"
#include "host/settings/SettingDefinition.h"
#include "host/settings/SettingsSchema.h"
#include "markup/contracts/CarriedContracts.h"
#include "markup/contracts/RecordFormContract.h"
#include "markup/contracts/RecordFormField.h"
#include "modules/haulvane/screens/HaulvaneContracts.h"

namespace modules::haulvane {

namespace {

bool IsSlugSeparator(char16_t unit) {
  return unit == u' ' || unit == u'-' || unit == u'\u00b7';
}

// The first piece becomes all lower case, later ones get a capital first letter: "NET rate" ends
// up as "netRate".
std::u16string SlugCased(std::u16string_view piece, bool first) {
  std::u16string out;
  for (std::size_t i = 0; i < piece.size(); ++i) {
    // One unit at a time, as the slug's letters were judged.
    const char32_t unit = piece[i];
    out.push_back(static_cast<char16_t>(i == 0 && !first ? base::ToUpperInvariant(unit)
                                                         : base::ToLowerInvariant(unit)));
  }
  return out;
}

// Whitespace around, one leading sign, digits only; anything else (an overflow too) is 0.
std::int32_t SettingsInteger(const std::string& text) {
  const std::string trimmed = base::Trim(text);
  std::size_t at = 0;
  bool negative = false;
  if (at < trimmed.size() && (trimmed[at] == '-' || trimmed[at] == '+')) negative = trimmed[at++] == '-';
  // Blank text and a lone sign end here as 0.
  if (at == trimmed.size()) return 0;
  std::int64_t value = 0;
  for (; at < trimmed.size(); ++at) {
    const char c = trimmed[at];
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
    // Testing after each digit keeps the 64-bit sum from overflowing. The limit is one above the
    // largest int32, so that "-2147483648" gets through; without the sign the same digits pass
    // here and are turned to 0 by the range test below.
    if (value > static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1) return 0;
  }
  if (negative) value = -value;
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
    return 0;
  return static_cast<std::int32_t>(value);
}

}  // namespace

void HaulvaneSettings::Contribute(host::SettingsSchema& schema) {
  for (auto& definition : Definitions()) schema.Register(std::move(definition));
}

std::vector<std::shared_ptr<const host::SettingDefinition>> HaulvaneSettings::Definitions() {
  const auto contract =
      markup::RecordFormContract::Parse(HaulvaneContracts::Carried().Read("haulvane.settings.json"));
  std::vector<std::shared_ptr<const host::SettingDefinition>> definitions;
  for (const auto& tab : contract.Tabs())
    for (const auto& section : tab.Sections)
      for (const auto& field : section.Fields)
        definitions.push_back(std::make_shared<const host::SettingDefinition>(Define(section.Label, field)));
  return definitions;
}

host::SettingDefinition HaulvaneSettings::Define(const std::string& sectionLabel,
                                                 const markup::RecordFormField& field) {
  host::SettingDefinition definition;
  // A field without a key in section "Rate card" labelled "Per mile" becomes
  // "haulvane.rateCard.perMile", so rewording either label changes the id.
  definition.Id = field.Key ? *field.Key : "haulvane." + Slug(sectionLabel) + "." + Slug(field.Label);
  definition.Category = sectionLabel;
  definition.Label = field.Label;
  definition.Description = field.Hint.value_or(field.Label);
  // An empty literal list does not count, which guarantees that front() below has an element.
  const bool literal = field.Options && field.Options->Literal && !field.Options->Literal->empty();
  // Tested first, so a read-only field stays a string even if it has options or an integer format.
  if (field.Control == "ReadOnly") {
    definition.Kind = host::SettingKind::String;
    definition.Default = Quoted(field.Derive).value_or("");
    definition.Description = field.Label;
    definition.ReadOnly = true;
  } else if (literal) {
    definition.Kind = host::SettingKind::Enum;
    definition.Options = *field.Options->Literal;
    definition.Default = field.Default.value_or(field.Options->Literal->front());
  } else if (field.Format == "integer") {
    definition.Kind = host::SettingKind::Int;
    // The placeholder serves as the default when none is given. With neither, or with a text such
    // as "30 days", the default is 0.
    const auto text = field.Default ? field.Default : field.Placeholder;
    definition.Default = text ? SettingsInteger(*text) : 0;
  } else {
    definition.Kind = host::SettingKind::String;
    // A field that has options but no usable literal list gets an empty default; its placeholder
    // is not taken as a value.
    if (field.Default)
      definition.Default = *field.Default;
    else if (!field.Options)
      definition.Default = field.Placeholder.value_or("");
    else
      definition.Default = std::string();
  }
  return definition;
}

std::string HaulvaneSettings::Slug(std::string_view text) {
  const std::u16string units = base::Utf8ToUtf16(text);
  std::u16string slug;
  std::u16string piece;
  bool first = true;
  auto flush = [&] {
    std::u16string kept;
    // Characters other than letters and digits are dropped without starting a new piece: "km/h"
    // gives "kmh". Judging single units also drops surrogate pairs.
    for (const char16_t unit : piece)
      if (u_isalnum(unit)) kept.push_back(unit);
    piece.clear();
    // An empty piece leaves `first` as it is, so the leading dash in "- Fuel cost" still gives
    // "fuelCost".
    if (kept.empty()) return;
    slug += SlugCased(kept, first);
    first = false;
  };
  for (const char16_t unit : units) {
    if (IsSlugSeparator(unit))
      flush();
    else
      piece.push_back(unit);
  }
  // The last piece has no separator after it and would be lost without this call.
  flush();
  return base::Utf16ToUtf8(slug);
}

// "Shows 'USD' here" has quotes at 6 and 10, so substr(7, 3) gives "USD". Adjacent quotes give an
// empty text, not none.
std::optional<std::string> HaulvaneSettings::Quoted(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  const std::size_t open = text->find('\'');
  if (open == std::string::npos) return text;
  const std::size_t close = text->find('\'', open + 1);
  if (close == std::string::npos) return text;
  return text->substr(open + 1, close - open - 1);
}

}  // namespace modules::haulvane
