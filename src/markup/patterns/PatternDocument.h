#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "markup/patterns/PatternGrid.h"
#include "markup/patterns/PatternKind.h"
#include "markup/patterns/PatternRegion.h"

namespace markup {

// A page pattern: the skeleton of a kind of screen as a grid of tracks with named regions. Every load
// gives a fresh document its caller owns.
struct PatternDocument {
  // Carried, never checked: the shipped patterns say 1 or 2 and read alike.
  std::int32_t Version = 2;
  std::string Id;
  std::string Label;
  PatternKind Kind = PatternKind::Form;
  std::optional<std::string> DerivedFrom;
  PatternGrid Grid;
  std::vector<PatternRegion> Regions;
  std::vector<std::string> Rules;

  // The first region named exactly `name` (letter case significant), or null.
  const PatternRegion* Region(std::string_view name) const;
};

}  // namespace markup
