#pragma once

namespace modules::haulvane {

// The hazardous-materials route layer. Nothing in this program calls it yet, so it declares no operations;
// its relay client is registered all the same.
class IHazmatRouteLayer {
 public:
  virtual ~IHazmatRouteLayer() = default;
};

}  // namespace modules::haulvane
