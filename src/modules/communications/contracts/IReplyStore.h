#pragma once

namespace modules::communications {

// The install's inbound replies. Registered so the port is composed; this program calls none of its
// operations.
class IReplyStore {
 public:
  virtual ~IReplyStore() = default;
};

}  // namespace modules::communications
