#pragma once

namespace modules::haulvane {

// Reads of drivers. Nothing in this program calls it yet, so it declares no operations; its relay client is
// registered all the same.
class IDriverReads {
 public:
  virtual ~IDriverReads() = default;
};

}  // namespace modules::haulvane
