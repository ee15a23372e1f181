#pragma once

namespace modules::haulvane {

// The UN/LOCODE directory. Nothing in this program calls it yet, so it declares no operations; its relay
// client is registered all the same.
class ILocodeDirectory {
 public:
  virtual ~ILocodeDirectory() = default;
};

}  // namespace modules::haulvane
