#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/chat/contracts/IChatStore.h"

namespace modules::chat {

// The chat store on the install, over the relay's "chat" module and "IChatStore" port: each operation
// is one call carrying its arguments in the compact chat form. Nothing is cached, sorted, completed or
// sanitised here, and no deletion markers are written: that is the install's business. Every fault,
// "refused" included, is a relay exception.
class ChatStoreRelayClient : public IChatStore {
 public:
  // A null relay client throws ArgumentNullException naming "relay". The wire types of every
  // operation are looked up once, on the first client made; a type the form lacks fails it then.
  explicit ChatStoreRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<List<ChatSessionHeader>> ListSessionsAsync(Token cancellation) override;
  base::Task<std::optional<ChatSessionData>> LoadSessionAsync(std::string id, Token cancellation) override;
  base::Task<> SaveSessionAsync(ChatSessionData session, Token cancellation) override;
  base::Task<> DeleteSessionAsync(std::string id, Token cancellation) override;
  base::Task<std::optional<ChatSettingsData>> LoadSettingsAsync(Token cancellation) override;
  base::Task<> SaveSettingsAsync(ChatSettingsData settings, Token cancellation) override;
  base::Task<List<ChatProjectData>> ListProjectsAsync(Token cancellation) override;
  // The install speaks no one-project read: the list is asked for and the project picked out of it.
  base::Task<std::optional<ChatProjectData>> LoadProjectAsync(std::string id, Token cancellation) override;
  base::Task<> SaveProjectAsync(ChatProjectData project, Token cancellation) override;
  base::Task<> DeleteProjectAsync(std::string id, Token cancellation) override;
  base::Task<List<ChatAgentData>> ListAgentsAsync(Token cancellation) override;
  base::Task<> SaveAgentAsync(ChatAgentData agent, Token cancellation) override;
  base::Task<> DeleteAgentAsync(std::string id, Token cancellation) override;
  base::Task<List<RunnerData>> ListRunnersAsync(Token cancellation) override;
  base::Task<> SaveRunnerAsync(RunnerData runner, Token cancellation) override;
  base::Task<> DeleteRunnerAsync(std::string id, Token cancellation) override;
  base::Task<List<ChatScheduleData>> ListSchedulesAsync(Token cancellation) override;
  base::Task<> SaveScheduleAsync(ChatScheduleData schedule, Token cancellation) override;
  // Workflows without an id or a document are left out, as in the local store.
  base::Task<List<WorkflowData>> ListWorkflowsAsync(Token cancellation) override;
  base::Task<> SaveWorkflowAsync(WorkflowData workflow, Token cancellation) override;
  base::Task<> DeleteWorkflowAsync(std::string id, Token cancellation) override;
  base::Task<List<AgentRunData>> ListRunsAsync(Token cancellation) override;
  base::Task<> SaveRunAsync(AgentRunData run, Token cancellation) override;
  base::Task<TombstoneList> ListTombstonesAsync(Token cancellation) override;
  base::Task<> SaveTombstoneAsync(ChatTombstone tombstone, Token cancellation) override;
  base::Task<> PurgeTombstonesAsync(base::DateTime olderThanUtc, Token cancellation) override;

 private:
  template <class T>
  base::Task<T> Read(const application::RelayOperation& operation, Token cancellation);
  template <class T>
  base::Task<> Send(const application::RelayOperation& operation, const T& value, Token cancellation);

  application::RelayPort port_;
};

}  // namespace modules::chat
