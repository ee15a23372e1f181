#pragma once

namespace modules::haulvane {

// Reads of equipment units. Nothing in this program calls it yet, so it declares no operations; its relay
// client is registered all the same.
class IEquipmentReads {
 public:
  virtual ~IEquipmentReads() = default;
};

}  // namespace modules::haulvane
