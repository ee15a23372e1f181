#pragma once

namespace modules::haulvane {

// Reads of tariffs. Nothing in this program calls it yet, so it declares no operations; its relay client is
// registered all the same.
class ITariffReads {
 public:
  virtual ~ITariffReads() = default;
};

}  // namespace modules::haulvane
