#pragma once

#include "application/relay/HttpRelayTransport.h"

namespace application {

// Reaches the transport's fault mapping without a network failure of every kind.
class HttpRelayTransportTestAccess {
 public:
  explicit HttpRelayTransportTestAccess(const HttpRelayTransport& transport) : transport_(transport) {}

  std::optional<RelayFault> Unreachable(const std::exception_ptr& error,
                                        const base::CancellationToken& cancellation) const {
    return transport_.Unreachable(error, cancellation);
  }

  // A small limit, so a test need not send the real one's worth.
  static void SetMaxReply(HttpRelayTransport& transport, std::size_t bytes) { transport.maxReply_ = bytes; }

 private:
  const HttpRelayTransport& transport_;
};

}  // namespace application
