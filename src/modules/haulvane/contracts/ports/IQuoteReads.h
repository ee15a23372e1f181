#pragma once

namespace modules::haulvane {

// Reads of quotes. Nothing in this program calls it yet, so it declares no operations; its relay client is
// registered all the same.
class IQuoteReads {
 public:
  virtual ~IQuoteReads() = default;
};

}  // namespace modules::haulvane
