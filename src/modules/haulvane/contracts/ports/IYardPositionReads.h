#pragma once

namespace modules::haulvane {

// Reads of yard positions. Nothing in this program calls it yet, so it declares no operations; its relay
// client is registered all the same.
class IYardPositionReads {
 public:
  virtual ~IYardPositionReads() = default;
};

}  // namespace modules::haulvane
