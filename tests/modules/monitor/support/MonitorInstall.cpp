#include "modules/monitor/support/MonitorInstall.h"

#include <gtest/gtest.h>

#include "base/JsonWriter.h"

namespace monitor_test {

void MonitorInstall::Answer(const std::string& port, const std::string& method,
                            const std::string& valueJson) {
  install.OnCall("monitor", port, method, test_support::Reply{200, R"({"value":)" + valueJson + "}"});
}

void MonitorInstall::Fault(const std::string& port, const std::string& method, const std::string& code,
                           const std::string& message, const std::string& type) {
  std::string fault = R"({"fault":{"code":")" + code + R"(","message":")" + message + "\"";
  if (!type.empty()) fault += R"(,"type":")" + type + "\"";
  install.OnCall("monitor", port, method, test_support::Reply{200, fault + "}}"});
}

base::JsonValue MonitorInstall::LastCall() const {
  auto calls = install.Calls();
  if (calls.empty()) {
    ADD_FAILURE() << "the install received no call";
    return {};
  }
  return calls.back();
}

}  // namespace monitor_test
