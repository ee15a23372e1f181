#pragma once

#include <string>

#include "base/RecordText.h"

namespace tirsane::maps {

// One row of a feature's hover card; Mono draws the value in the monospace font.
struct MapField {
  std::string Label;
  std::string Value;
  bool Mono = false;

  bool operator==(const MapField&) const = default;
  std::string ToString() const {
    return base::RecordText("MapField").Add("Label", Label).Add("Value", Value).Add("Mono", Mono).Build();
  }
};

}  // namespace tirsane::maps
