#pragma once

namespace modules::haulvane {

// Reads of the terminals linked to shipping lines. Nothing in this program calls it yet, so it declares no
// operations; its relay client is registered all the same.
class ILineTerminalReads {
 public:
  virtual ~ILineTerminalReads() = default;
};

}  // namespace modules::haulvane
