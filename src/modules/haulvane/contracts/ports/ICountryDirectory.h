#pragma once

namespace modules::haulvane {

// The ISO country directory. Nothing in this program calls it yet, so it declares no operations; its relay
// client is registered all the same.
class ICountryDirectory {
 public:
  virtual ~ICountryDirectory() = default;
};

}  // namespace modules::haulvane
