#pragma once

#include <string>

#include "base/RecordText.h"

namespace tirsane::maps {

// Names a feature apart from the object one fetch returned: what a map's selection holds.
struct MapFeatureRef {
  std::string Id;
  std::string Kind;

  bool operator==(const MapFeatureRef&) const = default;
  std::string ToString() const {
    return base::RecordText("MapFeatureRef").Add("Id", Id).Add("Kind", Kind).Build();
  }
};

}  // namespace tirsane::maps
