/*
 * Trims a pattern id for lookup and leaves its letter case alone.
 */
#include "markup/patterns/PatternNames.h"

#include "base/Text.h"

namespace markup {

std::string PatternNames::CanonicalV2(std::string_view name) {
  return base::Trim(name);
}

}  // namespace markup
