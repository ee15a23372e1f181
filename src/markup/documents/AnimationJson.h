#pragma once

#include <string_view>

#include "markup/documents/AnimationDocument.h"

namespace markup {

// Reads animation documents: strict JSON of at most 64 levels, member names matched without regard to
// case, unknown members skipped, numbers strict. Every failure is a base::JsonException; no partial
// document is returned.
class AnimationJson {
 public:
  static AnimationDocument Deserialize(std::string_view json);
};

}  // namespace markup
