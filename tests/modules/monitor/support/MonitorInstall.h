#pragma once

#include <memory>
#include <string>

#include "application/relay/HttpRelayTransport.h"
#include "application/relay/RelayClient.h"
#include "base/JsonValue.h"
#include "base/http/HttpClient.h"
#include "support/FakeInstall.h"

namespace monitor_test {

// A fake install and a relay client for the environment "prod" that reaches it.
struct MonitorInstall {
  test_support::FakeInstall install;
  std::shared_ptr<application::RelayClient> relay;

  MonitorInstall();

  // Scripts the Monitor port operation to answer {"value": <valueJson>}.
  void Answer(const std::string& port, const std::string& method, const std::string& valueJson);
  // Scripts it to answer a fault of `code` (and `type`, when given) with `message`.
  void Fault(const std::string& port, const std::string& method, const std::string& code,
             const std::string& message, const std::string& type = {});
  // The last call document received.
  base::JsonValue LastCall() const;
};

}  // namespace monitor_test
