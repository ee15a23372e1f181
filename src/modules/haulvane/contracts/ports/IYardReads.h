#pragma once

namespace modules::haulvane {

// Reads of yards. Nothing in this program calls it yet, so it declares no operations; its relay client is
// registered all the same.
class IYardReads {
 public:
  virtual ~IYardReads() = default;
};

}  // namespace modules::haulvane
