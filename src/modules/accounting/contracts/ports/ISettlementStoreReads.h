#pragma once

namespace modules::accounting {

// The install's settlement store. The application calls none of its operations; the port is
// registered all the same, so that what the install serves has its client.
class ISettlementStoreReads {
 public:
  virtual ~ISettlementStoreReads() = default;
};

}  // namespace modules::accounting
