#pragma once

#include <memory>
#include <vector>

#include "tirsane/maps/MapWarning.h"

namespace tirsane::maps {

// A map's current warnings, given by the host that knows them. Asked whenever the strip needs them, so
// the source decides when the list changes.
class IMapWarnings {
 public:
  virtual ~IMapWarnings() = default;
  // Null counts as none.
  virtual std::shared_ptr<const std::vector<MapWarning>> Warnings() const = 0;
};

}  // namespace tirsane::maps
