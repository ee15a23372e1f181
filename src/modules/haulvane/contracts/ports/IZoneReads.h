#pragma once

namespace modules::haulvane {

// Reads of zones. Nothing in this program calls it yet, so it declares no operations; its relay client is
// registered all the same.
class IZoneReads {
 public:
  virtual ~IZoneReads() = default;
};

}  // namespace modules::haulvane
