#pragma once

namespace modules::haulvane {

// The truck-parking layer. Nothing in this program calls it yet, so it declares no operations; its relay
// client is registered all the same.
class ITruckParkingLayer {
 public:
  virtual ~ITruckParkingLayer() = default;
};

}  // namespace modules::haulvane
