#include "modules/monitor/support/ScriptedMonitor.h"

#include "base/JsonValue.h"
#include "modules/monitor/support/MonitorSamples.h"

namespace monitor_screens_test {

using namespace modules::monitor;

std::vector<test_support::ScriptedInstall::Answer> MonitorAnswers(int groups) {
  return {{"monitor", "IFaultStoreReads", "AppsAsync", ValueReply(Texts({"billing", "gate"}))},
          {"monitor", "IFaultStoreReads", "CountsAsync",
           ValueReply(SampleCounts({{"billing", 1, 2, 2}, {"gate", 2, 2, 3}}))},
          {"monitor", "IFaultStoreReads", "GroupsAsync", ValueReply(SampleGroups(groups))},
          {"monitor", "IFaultStoreReads", "OccurrencesAsync", {200, R"({"value":[]})"}},
          {"monitor", "IFaultCommands", "SetAcknowledgedAsync", {200, R"({"value":null})"}},
          {"monitor", "IFaultCommands", "SetResolvedAsync", {200, R"({"value":null})"}},
          {"monitor", "IMonitorSettingsCommands", "GetRetentionAsync", {200, R"({"value":null})"}},
          {"monitor", "IMonitorSettingsCommands", "SetRetentionAsync", {200, R"({"value":null})"}}};
}

test_support::Reply FaultReply(const std::string& code, const std::string& message) {
  return {200, R"({"fault":{"code":")" + code + R"(","message":")" + message + "\"}}"};
}

std::vector<std::string> MonitorMethods(const test_support::FakeInstall& install) {
  std::vector<std::string> methods;
  for (const auto& call : install.Calls()) {
    const auto* module = call.Find("module");
    const auto* method = call.Find("method");
    if (module && method && module->Kind() == base::JsonValueKind::String && module->GetString() == "monitor")
      methods.emplace_back(method->GetString());
  }
  return methods;
}

std::vector<base::JsonValue> CallsOf(const test_support::FakeInstall& install, std::string_view method) {
  std::vector<base::JsonValue> calls;
  for (auto& call : install.Calls()) {
    const auto* name = call.Find("method");
    if (name && name->Kind() == base::JsonValueKind::String && name->GetString() == method)
      calls.push_back(std::move(call));
  }
  return calls;
}

}  // namespace monitor_screens_test
