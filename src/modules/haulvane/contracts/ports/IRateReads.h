#pragma once

namespace modules::haulvane {

// Reads of rates. Nothing in this program calls it yet, so it declares no operations; its relay client is
// registered all the same.
class IRateReads {
 public:
  virtual ~IRateReads() = default;
};

}  // namespace modules::haulvane
