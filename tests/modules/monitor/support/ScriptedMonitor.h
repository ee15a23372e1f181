#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/JsonValue.h"
#include "base/wire/Kind.h"
#include "modules/monitor/contracts/FaultCounts.h"
#include "modules/monitor/contracts/MonitorRelayJson.h"
#include "support/ScriptedInstall.h"

namespace monitor_screens_test {

// The install's "monitor" answers for the module's loads, written through the module's wire format:
// two apps, the sample counts over seven days and `groups` fault groups.
std::vector<test_support::ScriptedInstall::Answer> MonitorAnswers(int groups = 12);
// {"value": <value in the wire format>}.
template <class T>
test_support::Reply ValueReply(const T& value) {
  return {200, "{\"value\":" + modules::monitor::MonitorRelayJson::Default().Serialize(value) + "}"};
}
// A relay fault of `code`.
test_support::Reply FaultReply(const std::string& code, const std::string& message);
// The methods of the "monitor" calls the install received, in order.
std::vector<std::string> MonitorMethods(const test_support::FakeInstall& install);
// The argument `name` of a relay call, read through the module's wire format.
template <class T>
T Argument(const base::JsonValue& call, std::string_view name) {
  T value{};
  const auto* args = call.Find("args");
  const auto* arg = args ? args->Find(name) : nullptr;
  if (arg) modules::monitor::MonitorRelayJson::Default().ReadInto(*arg, base::wire::KindOf<T>(), &value);
  return value;
}
// The "monitor" calls of `method` the install received, in order.
std::vector<base::JsonValue> CallsOf(const test_support::FakeInstall& install, std::string_view method);

}  // namespace monitor_screens_test
