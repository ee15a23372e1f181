#pragma once

namespace modules::haulvane {

// The rail-crossing layer. Nothing in this program calls it yet, so it declares no operations; its relay
// client is registered all the same.
class IRailCrossingLayer {
 public:
  virtual ~IRailCrossingLayer() = default;
};

}  // namespace modules::haulvane
