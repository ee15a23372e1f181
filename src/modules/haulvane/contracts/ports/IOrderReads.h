#pragma once

namespace modules::haulvane {

// Reads of orders. Nothing in this program calls it yet, so it declares no operations; its relay client is
// registered all the same.
class IOrderReads {
 public:
  virtual ~IOrderReads() = default;
};

}  // namespace modules::haulvane
