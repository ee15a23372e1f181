#pragma once

#include <memory>
#include <string>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "modules/chat/contracts/ChatStreamer.h"

namespace modules::chat {

// Makes the agent an agent step talks to: a streamer for the stored agent with that id.
class IWorkflowAgentFactory {
 public:
  virtual ~IWorkflowAgentFactory() = default;
  virtual base::Task<Streamer> CreateAsync(std::string agentId, base::CancellationToken cancellation) = 0;
};

// The factory of a build without a model server: every agent step fails with one sentence.
class NoWorkflowAgents : public IWorkflowAgentFactory {
 public:
  static constexpr const char* Refusal =
      "This build has no model server configured, so agent steps cannot run.";
  static std::shared_ptr<NoWorkflowAgents> Instance();
  base::Task<Streamer> CreateAsync(std::string agentId, base::CancellationToken cancellation) override;
};

}  // namespace modules::chat
