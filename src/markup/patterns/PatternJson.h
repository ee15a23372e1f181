#pragma once

#include <string>
#include <string_view>

#include "base/JsonTypeInfo.h"
#include "markup/patterns/PatternDocument.h"

namespace markup {

// Reads page patterns: strict JSON of at most 64 levels, member names in any letter case, unknown
// members (a "$comment") skipped, kinds by name in any case or by number 0 to 2, numbers as JSON
// numbers. A document must have at least one row and one column. Every refusal is a
// base::JsonException.
class PatternJson {
 public:
  static PatternDocument Deserialize(std::string_view json);
  // Reading as Deserialize does; writing indented, absent members left out, "scroll" only when set.
  static const base::JsonTypeInfo<PatternDocument>& Info();
};

}  // namespace markup
