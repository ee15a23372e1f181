#pragma once

namespace modules::haulvane {

// The postal-code directory. Nothing in this program calls it yet, so it declares no operations; its relay
// client is registered all the same.
class IPostalCodeDirectory {
 public:
  virtual ~IPostalCodeDirectory() = default;
};

}  // namespace modules::haulvane
