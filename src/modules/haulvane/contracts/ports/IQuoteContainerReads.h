#pragma once

namespace modules::haulvane {

// Reads of quotes' container lines. Nothing in this program calls it yet, so it declares no operations; its
// relay client is registered all the same.
class IQuoteContainerReads {
 public:
  virtual ~IQuoteContainerReads() = default;
};

}  // namespace modules::haulvane
