#pragma once

#include <memory>
#include <string>

#include "base/JsonValue.h"
#include "support/RelayOverFakeInstall.h"

namespace monitor_test {

// A fake install and a relay client for the environment "prod" that reaches it.
struct MonitorInstall : test_support::RelayOverFakeInstall {
  // Scripts the Monitor port operation to answer {"value": <valueJson>}.
  void Answer(const std::string& port, const std::string& method, const std::string& valueJson);
  // Scripts it to answer a fault of `code` (and `type`, when given) with `message`.
  void Fault(const std::string& port, const std::string& method, const std::string& code,
             const std::string& message, const std::string& type = {});
  // The last call document received, as a document rather than as written.
  base::JsonValue LastCall() const;
};

}  // namespace monitor_test
