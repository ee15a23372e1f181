/*
 * Turns record values into the text shown in the commercial lists. The functions keep no state and
 * treat absence as a normal case, answering with a dash, a fallback text or an empty optional.
 */
#include "modules/haulvane/screens/commercial/CommercialText.h"

#include "base/DateTimeFormat.h"
#include "base/NumberFormat.h"
#include "base/Text.h"
#include "markup/contracts/MainViewAction.h"

namespace modules::haulvane {

std::string CommercialText::Money(const base::Decimal& value) {
  return base::Format(value, "N2");
}

std::string CommercialText::Count(std::int64_t value) {
  return base::Format(value, "N0");
}

std::string CommercialText::OrDash(const base::wire::NullableText& text) {
  // Blank text becomes the dash, but text with content is returned untrimmed.
  if (!text || base::IsBlank(*text)) return Dash;
  return *text;
}

std::string CommercialText::Date(const std::optional<base::DateOnly>& date) {
  return date ? date->ToString("d MMM yyyy") : std::string(Dash);
}

std::string CommercialText::Stamp(const std::optional<base::DateTimeOffset>& instant) {
  return instant ? base::FormatDateTime(instant->DateTime(), "d MMM yyyy HH:mm") : std::string(Dash);
}

std::string CommercialText::Org(const std::optional<OrganizationSummary>& organization,
                                const base::wire::NullableText& id) {
  if (organization) {
    // TextOf reads absent text as empty, so passing this test also means the optional can be
    // dereferenced.
    if (!base::wire::TextOf(organization->TradingName).empty()) return *organization->TradingName;
    if (!base::wire::TextOf(organization->Name).empty()) return *organization->Name;
  }
  // Also reached when the organisation is present but both of its names are empty.
  return base::wire::TextOf(id).empty() ? std::string(Dash) : std::string("not in Accounting");
}

std::string CommercialText::LaneName(const base::wire::NullableText& laneCode,
                                     const std::optional<Lane>& lane, std::string_view adHoc) {
  // Only an absent code selects `adHoc`; an empty one goes on to the lane.
  if (!laneCode) return std::string(adHoc);
  if (lane) return base::wire::TextOf(lane->Name).empty() ? base::wire::TextOf(lane->Code) : *lane->Name;
  return *laneCode;
}

bool CommercialText::Has(const base::wire::NullableText& text, std::string_view query) {
  return base::Contains(base::wire::TextOf(text), query, base::StringComparison::OrdinalIgnoreCase);
}

std::optional<std::string> CommercialText::RuleFor(const markup::MainViewAction& action,
                                                   std::string_view word) {
  // Refusals are tried in their stored order, and "held" would not match "Held".
  for (const markup::MainViewRefusal& refusal : action.Refusals)
    if (refusal.When.find(word) != std::string::npos) return refusal.Rule;
  return std::nullopt;
}

std::string CommercialText::ReplaceAll(std::string text, std::string_view token, std::string_view value) {
  // An empty token is found at every position, so the loop below would never end.
  if (token.empty()) return text;
  // The search resumes behind the inserted value, so a value containing the token is not expanded
  // again: "a" to "aa" turns "aba" into "aabaa".
  for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
    text.replace(at, token.size(), value);
  return text;
}

}  // namespace modules::haulvane
