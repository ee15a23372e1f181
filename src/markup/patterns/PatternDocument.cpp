/*
 * Finds a region by linear scan; the pointer refers into Regions, so changing that vector can
 * invalidate it.
 */
#include "markup/patterns/PatternDocument.h"

namespace markup {

const PatternRegion* PatternDocument::Region(std::string_view name) const {
  for (const auto& region : Regions)
    if (region.Name == name) return &region;
  return nullptr;
}

}  // namespace markup
