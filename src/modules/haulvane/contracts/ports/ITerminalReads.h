#pragma once

namespace modules::haulvane {

// Reads of terminals. Nothing in this program calls it yet, so it declares no operations; its relay client is
// registered all the same.
class ITerminalReads {
 public:
  virtual ~ITerminalReads() = default;
};

}  // namespace modules::haulvane
