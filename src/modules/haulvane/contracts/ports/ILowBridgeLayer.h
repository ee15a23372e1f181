#pragma once

namespace modules::haulvane {

// The low-bridge layer. Nothing in this program calls it yet, so it declares no operations; its relay client
// is registered all the same.
class ILowBridgeLayer {
 public:
  virtual ~ILowBridgeLayer() = default;
};

}  // namespace modules::haulvane
