#pragma once

namespace modules::haulvane {

// Reads of service-area rules. Nothing in this program calls it yet, so it declares no operations; its relay
// client is registered all the same.
class IServiceAreaRuleReads {
 public:
  virtual ~IServiceAreaRuleReads() = default;
};

}  // namespace modules::haulvane
