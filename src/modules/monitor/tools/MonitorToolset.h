#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "application/agents/IAgentToolSource.h"
#include "base/TimeProvider.h"
#include "modules/monitor/contracts/IFaultCommands.h"
#include "modules/monitor/contracts/IFaultStoreReads.h"

namespace modules::monitor {

// Monitor's tools for the chat agents: list fault groups, read a group's occurrences, read the
// overview figures, acknowledge and resolve a group. Every tool answers plain text and works only
// through the ports; the toolset keeps nothing but them, its clock and its tool list.
class MonitorToolset final : public application::IAgentToolSource {
 public:
  MonitorToolset(std::shared_ptr<IFaultStoreReads> reads, std::shared_ptr<IFaultCommands> commands,
                 std::shared_ptr<base::TimeProvider> clock);

  const std::string& ModuleId() const override;
  const std::string& Scope() const override;
  bool Available() const override { return true; }
  // Built on the first read, then the same list every time.
  const std::vector<application::AgentToolDescriptor>& Tools() const override;

  // "F  [Error] App/Module  Type: message  ×3 last 2026-12-15 19:28:24Z · ack · resolved".
  static std::string GroupLine(const FaultGroup& group);
  // "2026-12-15 19:28:24Z  App/Module  Type: message".
  static std::string OccurrenceLine(const Fault& fault);

 private:
  // The tools hold the ports themselves, not the toolset, so a tool outlives it safely.
  std::vector<application::AgentToolDescriptor> Build() const;

  std::shared_ptr<IFaultStoreReads> reads_;
  std::shared_ptr<IFaultCommands> commands_;
  std::shared_ptr<base::TimeProvider> clock_;
  mutable std::once_flag built_;
  mutable std::vector<application::AgentToolDescriptor> tools_;
};

}  // namespace modules::monitor
