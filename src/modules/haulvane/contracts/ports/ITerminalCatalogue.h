#pragma once

namespace modules::haulvane {

// The terminal catalogue. Nothing in this program calls it yet, so it declares no operations; its relay
// client is registered all the same.
class ITerminalCatalogue {
 public:
  virtual ~ITerminalCatalogue() = default;
};

}  // namespace modules::haulvane
