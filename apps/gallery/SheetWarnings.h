/*
 * Supplies a fixed set of map warnings through the interface that the warnings strip reads from,
 * so sheets need no real map data.
 */
#pragma once

#include <memory>
#include <vector>

#include "tirsane/maps/IMapWarnings.h"

namespace gallery {

// Three warnings of a haulage map, one of each severity, for the sheets that show the warnings strip.
class SheetWarnings : public tirsane::maps::IMapWarnings {
 public:
  // Builds a new list on each call, so callers share no state. The entries differ in shape as well
  // as severity: the middle one has no action text, and the last has a message long enough to test
  // wrapping or trimming.
  std::shared_ptr<const std::vector<tirsane::maps::MapWarning>> Warnings() const override {
    using namespace tirsane::maps;
    auto list = std::make_shared<std::vector<MapWarning>>();
    list->push_back({MapWarningSeverity::Fail, MapLegendGlyph::Hatch,
                     "Zip 33306 is held by two service areas", "Open zone", "z5", "zip", std::nullopt,
                     std::nullopt});
    list->push_back({MapWarningSeverity::Warn, MapLegendGlyph::Diamond, "Yard 4 has no gate hours",
                     std::nullopt, "y3", "yard", std::nullopt, std::nullopt});
    list->push_back(
        {MapWarningSeverity::Info, MapLegendGlyph::Line,
         "Griffin Road was renamed in the latest reference data and its old name is still used by two "
         "lanes",
         "Show lanes", "r1", "road", std::nullopt, std::nullopt});
    return list;
  }
};

}  // namespace gallery
