#pragma once

namespace modules::haulvane {

// Locations of cities. Nothing in this program calls it yet, so it declares no operations; its relay client
// is registered all the same.
class ICityLocations {
 public:
  virtual ~ICityLocations() = default;
};

}  // namespace modules::haulvane
