#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <utility>

#include "application/relay/IRelayTransport.h"
#include "base/JsonReader.h"

namespace test_support {

// Answers every call at once on the calling thread with one value, without a server, so that the
// threads of a test meet only in the relay clients. Header only: the test executables that use it link
// the relay.
class AnsweringTransport final : public application::IRelayTransport {
 public:
  explicit AnsweringTransport(std::string value) : value_(std::move(value)) {}

  base::Task<application::RelayReply> SendAsync(application::RelayCall, base::CancellationToken) override {
    ++calls_;
    co_return application::RelayReply{base::JsonReader::Parse(value_), std::nullopt};
  }
  int Calls() const { return calls_; }

 private:
  const std::string value_;
  std::atomic<int> calls_{0};
};

}  // namespace test_support
