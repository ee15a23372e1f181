#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/JsonValue.h"
#include "support/FakeServer.h"

namespace test_support {

// A stand-in for an install: a FakeServer that answers relay calls posted to "data/relay/call" with
// replies scripted per (module, port, method), stamping the relay version header when one is set.
// Unscripted operations answer 404 with an empty body.
class FakeInstall : public FakeServer {
 public:
  using CallHandler = std::function<Reply(const base::JsonValue& call)>;

  explicit FakeInstall(bool https = false);
  ~FakeInstall();

  // The data address the relay client's HTTP client uses as its base address.
  std::string DataAddress() const { return BaseAddress() + "data/"; }
  void SetVersion(std::optional<std::string> version);
  void OnCall(const std::string& module, const std::string& port, const std::string& method, Reply reply);
  void OnCall(const std::string& module, const std::string& port, const std::string& method,
              CallHandler handler);
  // Answers the operations no OnCall scripted (in place of the 404 they get without one).
  void OnUnscripted(CallHandler handler);
  // The call documents received, in order.
  std::vector<base::JsonValue> Calls() const;
  // The last call document received, as the client wrote it; empty before the first.
  std::string LastCallText() const;

 private:
  Reply Answer(const RecordedRequest& request);

  mutable std::mutex mutex_;
  std::optional<std::string> version_;
  std::map<std::tuple<std::string, std::string, std::string>, CallHandler> handlers_;
  CallHandler unscripted_;
  std::vector<base::JsonValue> calls_;
  std::string lastCallText_;
};

}  // namespace test_support
