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

 private:
  const HttpRelayTransport& transport_;
};

}  // namespace application
