#pragma once

namespace modules::haulvane {

// Reads of lanes. Nothing in this program calls it yet, so it declares no operations; its relay client is
// registered all the same.
class ILaneReads {
 public:
  virtual ~ILaneReads() = default;
};

}  // namespace modules::haulvane
