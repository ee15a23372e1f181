#pragma once

namespace modules::haulvane {

// Reads of containers. Nothing in this program calls it yet, so it declares no operations; its relay client
// is registered all the same.
class IContainerReads {
 public:
  virtual ~IContainerReads() = default;
};

}  // namespace modules::haulvane
