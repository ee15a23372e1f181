#pragma once

namespace modules::haulvane {

// The weigh-station layer. Nothing in this program calls it yet, so it declares no operations; its relay
// client is registered all the same.
class IWeighStationLayer {
 public:
  virtual ~IWeighStationLayer() = default;
};

}  // namespace modules::haulvane
