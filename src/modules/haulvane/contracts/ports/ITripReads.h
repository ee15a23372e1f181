#pragma once

namespace modules::haulvane {

// Reads of trips. Nothing in this program calls it yet, so it declares no operations; its relay client is
// registered all the same.
class ITripReads {
 public:
  virtual ~ITripReads() = default;
};

}  // namespace modules::haulvane
