#pragma once

#include <optional>
#include <string>

#include "base/wire/Types.h"
#include "modules/haulvane/contracts/trips/TripEnd.h"

namespace modules::haulvane {

// The text form in which the order editor's pickers carry a trip end: the kind word, ":", the id.
class TripRules {
 public:
  // "terminal", "port", "site", "yard": the member name in lower case.
  static std::string KindName(TripEndKind kind);
  // Exactly one of the four kind words, case-sensitive; nothing for any other text or none.
  static std::optional<TripEndKind> KindOf(const base::wire::NullableText& text);
  // "yard:Y-1".
  static std::string EndText(const TripEnd& end);
  // The end an EndText wrote: a kind word before the first ":" and a non-empty id after it (further
  // colons belong to the id); nothing otherwise.
  static std::optional<TripEnd> EndOf(const base::wire::NullableText& text);
};

}  // namespace modules::haulvane
