#pragma once

namespace modules::haulvane {

// Reads of charges. Nothing in this program calls it yet, so it declares no operations; its relay client is
// registered all the same.
class IChargeReads {
 public:
  virtual ~IChargeReads() = default;
};

}  // namespace modules::haulvane
