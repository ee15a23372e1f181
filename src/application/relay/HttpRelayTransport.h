#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "application/relay/IRelayTransport.h"
#include "base/http/HttpClient.h"

namespace application {

// Posts relay calls to the install's data address and turns whatever comes back (HTTP errors,
// time-outs and network failures included) into a reply. It never retries.
class HttpRelayTransport : public IRelayTransport {
 public:
  // The most a reply may hold: far above the largest page or log an install answers, far below what
  // would exhaust the program's memory. A longer reply stops its transfer and fails the call.
  static constexpr std::size_t MaxReplySize = std::size_t{128} << 20;
  // The most characters of an install's fault sentence passed on to the user; a longer one is cut to
  // them and ends in "…".
  static constexpr int MaxFaultMessage = 2000;

  // `client` carries the install's data address as its base address (ending in "/"), its time-out and
  // its handler pipeline (the bearer token); `prefix` is "relay/" everywhere in the application.
  HttpRelayTransport(std::shared_ptr<base::http::HttpClient> client, std::string prefix);

  base::Task<RelayReply> SendAsync(RelayCall call, base::CancellationToken cancellation) override;
  std::string InstallName() const override;
  void Close() override { client_->Close(); }

 private:
  friend class HttpRelayTransportTestAccess;

  // The fault for a failure of the call or of reading its reply, or nothing when the failure must
  // propagate (a cancel the caller asked for).
  std::optional<RelayFault> Unreachable(const std::exception_ptr& error,
                                        const base::CancellationToken& cancellation) const;

  std::shared_ptr<base::http::HttpClient> client_;
  std::string prefix_;
  std::size_t maxReply_ = MaxReplySize;
};

}  // namespace application
