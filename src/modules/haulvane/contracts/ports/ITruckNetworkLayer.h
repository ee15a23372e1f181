#pragma once

namespace modules::haulvane {

// The truck-network layer. Nothing in this program calls it yet, so it declares no operations; its relay
// client is registered all the same.
class ITruckNetworkLayer {
 public:
  virtual ~ITruckNetworkLayer() = default;
};

}  // namespace modules::haulvane
