#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "application/agents/IAgentToolSource.h"
#include "modules/communications/contracts/IMessageCommands.h"
#include "modules/communications/contracts/IMessageStore.h"
#include "modules/communications/services/OverviewService.h"

namespace modules::communications {

// Communications' tools for the chat agents: list the message log, read the overview of a period and
// send one message. Every tool answers plain text and works only through the ports and the overview
// service.
class CommunicationsToolset final : public application::IAgentToolSource {
 public:
  // Missing arguments throw ArgumentNullException naming "messages", "overview" or "dispatch".
  CommunicationsToolset(std::shared_ptr<IMessageStore> messages, std::shared_ptr<OverviewService> overview,
                        std::shared_ptr<IMessageCommands> dispatch);

  const std::string& ModuleId() const override;
  const std::string& Scope() const override;
  bool Available() const override { return true; }
  // Built on the first read, then the same list every time.
  const std::vector<application::AgentToolDescriptor>& Tools() const override;

  // "2024-05-01 08:30:00Z  [Queued] Agent → Ann <ann@x.test>  Hello  (250 OK)".
  static std::string Row(const Message& message);
  // Counters, refusal, attention items and the latest ten messages, a line each; "Nothing yet." alone.
  static std::string Render(const Overview& overview);

 private:
  // The tools hold the ports and the service themselves, so a tool outlives the toolset safely.
  std::vector<application::AgentToolDescriptor> Build() const;

  std::shared_ptr<IMessageStore> messages_;
  std::shared_ptr<OverviewService> overview_;
  std::shared_ptr<IMessageCommands> dispatch_;
  mutable std::once_flag built_;
  mutable std::vector<application::AgentToolDescriptor> tools_;
};

}  // namespace modules::communications
