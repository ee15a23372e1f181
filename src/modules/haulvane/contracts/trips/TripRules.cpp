/*
 * Converts a trip end to picker text and back. EndText writes what EndOf reads, and both
 * directions take the kind word from KindName, so they stay in step.
 */
#include "modules/haulvane/contracts/trips/TripRules.h"

#include <string_view>

#include "base/EnumText.h"
#include "base/Text.h"

namespace modules::haulvane {

std::string TripRules::KindName(TripEndKind kind) {
  return base::ToLowerInvariant(base::EnumToString(kind));
}

std::optional<TripEndKind> TripRules::KindOf(const base::wire::NullableText& text) {
  if (!text) return std::nullopt;
  // Walks the declared members, so a kind added to the enum is read without a change here.
  for (const auto& member : base::EnumMembers<TripEndKind>())
    if (*text == KindName(member.Value)) return member.Value;
  return std::nullopt;
}

std::string TripRules::EndText(const TripEnd& end) {
  return KindName(end.Kind) + ":" + base::wire::TextOf(end.Id);
}

std::optional<TripEnd> TripRules::EndOf(const base::wire::NullableText& text) {
  if (!text) return std::nullopt;
  const std::size_t colon = text->find(':');
  if (colon == std::string::npos || colon == 0) return std::nullopt;
  const std::optional<TripEndKind> kind = KindOf(text->substr(0, colon));
  // Splitting at the first colon turns "site:A:7" into Site with id "A:7".
  std::string id = text->substr(colon + 1);
  // EndText writes "yard:" for a yard without an id, and that text reads back as nothing.
  if (!kind || id.empty()) return std::nullopt;
  return TripEnd{.Kind = *kind, .Id = std::move(id)};
}

}  // namespace modules::haulvane
