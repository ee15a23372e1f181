/*
 * Walks the four optional paddings by pointer, without copying them, and stops at the first above
 * zero; a negative one counts as no padding.
 */
#include "markup/patterns/PatternRegion.h"

namespace markup {

bool PatternRegion::HasPadding() const {
  for (const auto* side : {&Padding, &PaddingTop, &PaddingHorizontal, &PaddingBottom})
    if (side->has_value() && **side > 0) return true;
  return false;
}

}  // namespace markup
