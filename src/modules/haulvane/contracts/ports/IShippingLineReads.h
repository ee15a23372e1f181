#pragma once

namespace modules::haulvane {

// Reads of shipping lines. Nothing in this program calls it yet, so it declares no operations; its relay
// client is registered all the same.
class IShippingLineReads {
 public:
  virtual ~IShippingLineReads() = default;
};

}  // namespace modules::haulvane
