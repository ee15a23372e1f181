#pragma once

#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "modules/chat/contracts/AgentRunData.h"
#include "modules/chat/contracts/ChatAgentData.h"
#include "modules/chat/contracts/ChatProjectData.h"
#include "modules/chat/contracts/ChatScheduleData.h"
#include "modules/chat/contracts/ChatSessionData.h"
#include "modules/chat/contracts/ChatSettingsData.h"
#include "modules/chat/contracts/ChatTombstone.h"
#include "modules/chat/contracts/RunnerData.h"
#include "modules/chat/contracts/WorkflowData.h"

namespace modules::chat {

// Everything the chat module keeps, through one port with two interchangeable implementations: the
// local files and the install's relay. A save replaces the whole record of its id; schedules and runs
// are never deleted.
class IChatStore {
 public:
  template <class T>
  using List = base::wire::List<T>;
  using Token = base::CancellationToken;

  virtual ~IChatStore() = default;

  virtual base::Task<List<ChatSessionHeader>> ListSessionsAsync(Token cancellation) = 0;
  virtual base::Task<std::optional<ChatSessionData>> LoadSessionAsync(std::string id, Token cancellation) = 0;
  virtual base::Task<> SaveSessionAsync(ChatSessionData session, Token cancellation) = 0;
  virtual base::Task<> DeleteSessionAsync(std::string id, Token cancellation) = 0;
  virtual base::Task<std::optional<ChatSettingsData>> LoadSettingsAsync(Token cancellation) = 0;
  virtual base::Task<> SaveSettingsAsync(ChatSettingsData settings, Token cancellation) = 0;
  virtual base::Task<List<ChatProjectData>> ListProjectsAsync(Token cancellation) = 0;
  // The one project of that id, with its documents and memory; none when there is no such project.
  virtual base::Task<std::optional<ChatProjectData>> LoadProjectAsync(std::string id, Token cancellation) = 0;
  virtual base::Task<> SaveProjectAsync(ChatProjectData project, Token cancellation) = 0;
  virtual base::Task<> DeleteProjectAsync(std::string id, Token cancellation) = 0;
  virtual base::Task<List<ChatAgentData>> ListAgentsAsync(Token cancellation) = 0;
  virtual base::Task<> SaveAgentAsync(ChatAgentData agent, Token cancellation) = 0;
  virtual base::Task<> DeleteAgentAsync(std::string id, Token cancellation) = 0;
  virtual base::Task<List<RunnerData>> ListRunnersAsync(Token cancellation) = 0;
  virtual base::Task<> SaveRunnerAsync(RunnerData runner, Token cancellation) = 0;
  virtual base::Task<> DeleteRunnerAsync(std::string id, Token cancellation) = 0;
  virtual base::Task<List<ChatScheduleData>> ListSchedulesAsync(Token cancellation) = 0;
  virtual base::Task<> SaveScheduleAsync(ChatScheduleData schedule, Token cancellation) = 0;
  virtual base::Task<List<WorkflowData>> ListWorkflowsAsync(Token cancellation) = 0;
  virtual base::Task<> SaveWorkflowAsync(WorkflowData workflow, Token cancellation) = 0;
  virtual base::Task<> DeleteWorkflowAsync(std::string id, Token cancellation) = 0;
  virtual base::Task<List<AgentRunData>> ListRunsAsync(Token cancellation) = 0;
  virtual base::Task<> SaveRunAsync(AgentRunData run, Token cancellation) = 0;
  // A hand-edited file or a faulty reply may hold a null entry.
  virtual base::Task<TombstoneList> ListTombstonesAsync(Token cancellation) = 0;
  virtual base::Task<> SaveTombstoneAsync(ChatTombstone tombstone, Token cancellation) = 0;
  virtual base::Task<> PurgeTombstonesAsync(base::DateTime olderThanUtc, Token cancellation) = 0;
};

}  // namespace modules::chat
