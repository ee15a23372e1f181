#pragma once

namespace modules::haulvane {

// Reads of places. Nothing in this program calls it yet, so it declares no operations; its relay client is
// registered all the same.
class IPlaceReads {
 public:
  virtual ~IPlaceReads() = default;
};

}  // namespace modules::haulvane
