/*
 * Turns chat store methods into relay calls by pairing an operation constant with the wire types
 * of its argument and result. Calls without an argument go through Read, those that send one value
 * through Send, and LoadSessionAsync uses the port itself because it needs both. The wire types
 * come from one table that all clients share. Listing workflows and loading one project also work
 * on the reply; the other methods hand the port's task straight back.
 */
#include "modules/chat/contracts/ChatStoreRelayClient.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "application/relay/RelayTypeSet.h"
#include "base/Exceptions.h"
#include "base/SynchronizationContext.h"
#include "modules/chat/contracts/ChatRelayJson.h"
#include "modules/chat/contracts/ChatStoreOperations.h"

namespace modules::chat {
namespace {

using base::wire::List;

// Every type the port's operations carry, looked up once so that a missing one fails the first use.
using PortTypes =
    application::RelayTypeSet<&ChatRelayJson::Default, List<ChatSessionHeader>, std::string, ChatSessionData,
                              ChatSettingsData, List<ChatProjectData>, ChatProjectData, List<ChatAgentData>,
                              ChatAgentData, List<RunnerData>, RunnerData, List<ChatScheduleData>,
                              ChatScheduleData, List<WorkflowData>, WorkflowData, List<AgentRunData>,
                              AgentRunData, TombstoneList, ChatTombstone, base::DateTime>;

// The static is built on the first call, once even with several threads calling; if building it
// throws, the next call tries again.
const PortTypes& ChatStoreTypesOnce() {
  static const PortTypes types;
  return types;
}

template <class T>
struct ResultType {
  static const base::JsonTypeInfo<T>& Get() { return ChatStoreTypesOnce().Of<T>(); }
};

// The table lists the plain record, not its optional, so the optional's type info is made from the
// record's.
template <class R>
struct ResultType<std::optional<R>> {
  static const base::JsonTypeInfo<std::optional<R>>& Get() {
    // Static because callers get a reference to it. There is one per R, so the session and
    // settings results each have their own.
    static const base::JsonTypeInfo<std::optional<R>> optional =
        application::OptionalTypeInfo(ChatStoreTypesOnce().Of<R>());
    return optional;
  }
};

template <class T>
const base::JsonTypeInfo<T>& TypeOf() {
  return ResultType<T>::Get();
}

}  // namespace

ChatStoreRelayClient::ChatStoreRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay)) {
  // port_ is initialised before this body runs, so when that throws the table is not touched.
  // Building the table here makes a missing type surface with the client, not in the middle of a
  // call.
  ChatStoreTypesOnce();
}

// T appears in no parameter, so callers have to name the result type.
template <class T>
base::Task<T> ChatStoreRelayClient::Read(const application::RelayOperation& operation, Token cancellation) {
  return port_.Invoke(operation, TypeOf<T>(), std::move(cancellation));
}

// T follows from the value. The value is the calling method's own parameter and is gone once that
// method returns, for neither is a coroutine, so nothing may keep a reference to it for later.
template <class T>
base::Task<> ChatStoreRelayClient::Send(const application::RelayOperation& operation, const T& value,
                                        Token cancellation) {
  return port_.Send(operation, std::move(cancellation),
                    application::Arg(value, ChatStoreTypesOnce().Of<T>()));
}

base::Task<List<ChatSessionHeader>> ChatStoreRelayClient::ListSessionsAsync(Token cancellation) {
  return Read<List<ChatSessionHeader>>(operations::ListSessions, std::move(cancellation));
}

base::Task<std::optional<ChatSessionData>> ChatStoreRelayClient::LoadSessionAsync(std::string id,
                                                                                  Token cancellation) {
  // The result is typed as optional, while the id uses the table's plain string entry.
  return port_.Invoke(operations::LoadSession, TypeOf<std::optional<ChatSessionData>>(),
                      std::move(cancellation), application::Arg(id, ChatStoreTypesOnce().Of<std::string>()));
}

base::Task<> ChatStoreRelayClient::SaveSessionAsync(ChatSessionData session, Token cancellation) {
  return Send(operations::SaveSession, session, std::move(cancellation));
}

base::Task<> ChatStoreRelayClient::DeleteSessionAsync(std::string id, Token cancellation) {
  return Send(operations::DeleteSession, id, std::move(cancellation));
}

base::Task<std::optional<ChatSettingsData>> ChatStoreRelayClient::LoadSettingsAsync(Token cancellation) {
  return Read<std::optional<ChatSettingsData>>(operations::LoadSettings, std::move(cancellation));
}

base::Task<> ChatStoreRelayClient::SaveSettingsAsync(ChatSettingsData settings, Token cancellation) {
  return Send(operations::SaveSettings, settings, std::move(cancellation));
}

base::Task<List<ChatProjectData>> ChatStoreRelayClient::ListProjectsAsync(Token cancellation) {
  return Read<List<ChatProjectData>>(operations::ListProjects, std::move(cancellation));
}

namespace {

// Takes the listing and the id by value so that both live in the coroutine's frame across the
// await. The first project with a matching id wins; an absent listing or no match gives nothing.
base::Task<std::optional<ChatProjectData>> ProjectInListing(base::Task<List<ChatProjectData>> listing,
                                                            std::string id) {
  const List<ChatProjectData> projects = co_await std::move(listing);
  if (projects)
    for (const ChatProjectData& project : *projects)
      if (project.Id == id) co_return project;
  co_return std::nullopt;
}

}  // namespace

base::Task<std::optional<ChatProjectData>> ChatStoreRelayClient::LoadProjectAsync(std::string id,
                                                                                  Token cancellation) {
  // Asked for before the scope below opens, so the request is still made under the caller's
  // context; the search that waits for the reply is started without one.
  base::Task<List<ChatProjectData>> listing = ListProjectsAsync(std::move(cancellation));
  // Every project comes back with its documents: they are looked through where the reply lands, never
  // on the frame that asked.
  base::SynchronizationContextScope offTheFrame(nullptr);
  return ProjectInListing(std::move(listing), std::move(id));
}

base::Task<> ChatStoreRelayClient::SaveProjectAsync(ChatProjectData project, Token cancellation) {
  return Send(operations::SaveProject, project, std::move(cancellation));
}

base::Task<> ChatStoreRelayClient::DeleteProjectAsync(std::string id, Token cancellation) {
  return Send(operations::DeleteProject, id, std::move(cancellation));
}

base::Task<List<ChatAgentData>> ChatStoreRelayClient::ListAgentsAsync(Token cancellation) {
  return Read<List<ChatAgentData>>(operations::ListAgents, std::move(cancellation));
}

base::Task<> ChatStoreRelayClient::SaveAgentAsync(ChatAgentData agent, Token cancellation) {
  return Send(operations::SaveAgent, agent, std::move(cancellation));
}

base::Task<> ChatStoreRelayClient::DeleteAgentAsync(std::string id, Token cancellation) {
  return Send(operations::DeleteAgent, id, std::move(cancellation));
}

base::Task<List<RunnerData>> ChatStoreRelayClient::ListRunnersAsync(Token cancellation) {
  return Read<List<RunnerData>>(operations::ListRunners, std::move(cancellation));
}

base::Task<> ChatStoreRelayClient::SaveRunnerAsync(RunnerData runner, Token cancellation) {
  return Send(operations::SaveRunner, runner, std::move(cancellation));
}

base::Task<> ChatStoreRelayClient::DeleteRunnerAsync(std::string id, Token cancellation) {
  return Send(operations::DeleteRunner, id, std::move(cancellation));
}

base::Task<List<ChatScheduleData>> ChatStoreRelayClient::ListSchedulesAsync(Token cancellation) {
  return Read<List<ChatScheduleData>>(operations::ListSchedules, std::move(cancellation));
}

base::Task<> ChatStoreRelayClient::SaveScheduleAsync(ChatScheduleData schedule, Token cancellation) {
  return Send(operations::SaveSchedule, schedule, std::move(cancellation));
}

// A coroutine, unlike the other listings, because it filters the reply before handing it on. An
// absent list stays absent and does not become an empty one.
base::Task<List<WorkflowData>> ChatStoreRelayClient::ListWorkflowsAsync(Token cancellation) {
  auto listing = Read<List<WorkflowData>>(operations::ListWorkflows, std::move(cancellation));
  List<WorkflowData> workflows = co_await std::move(listing);
  if (!workflows) co_return workflows;
  std::vector<WorkflowData> kept;
  for (const WorkflowData& workflow : *workflows)
    if (workflow.Id && workflow.Document) kept.push_back(workflow);
  // When nothing was dropped the received list itself is returned, not the copy. Of three
  // workflows with one lacking its document, kept holds two, so 2 differs from 3 and a new list is
  // made.
  co_return kept.size() == workflows->size() ? workflows : base::wire::MakeList(std::move(kept));
}

base::Task<> ChatStoreRelayClient::SaveWorkflowAsync(WorkflowData workflow, Token cancellation) {
  return Send(operations::SaveWorkflow, workflow, std::move(cancellation));
}

base::Task<> ChatStoreRelayClient::DeleteWorkflowAsync(std::string id, Token cancellation) {
  return Send(operations::DeleteWorkflow, id, std::move(cancellation));
}

base::Task<List<AgentRunData>> ChatStoreRelayClient::ListRunsAsync(Token cancellation) {
  return Read<List<AgentRunData>>(operations::ListRuns, std::move(cancellation));
}

base::Task<> ChatStoreRelayClient::SaveRunAsync(AgentRunData run, Token cancellation) {
  return Send(operations::SaveRun, run, std::move(cancellation));
}

// Entries may be null and are handed on that way; ChatSync skips them when it indexes the markers.
base::Task<TombstoneList> ChatStoreRelayClient::ListTombstonesAsync(Token cancellation) {
  return Read<TombstoneList>(operations::ListTombstones, std::move(cancellation));
}

base::Task<> ChatStoreRelayClient::SaveTombstoneAsync(ChatTombstone tombstone, Token cancellation) {
  return Send(operations::SaveTombstone, tombstone, std::move(cancellation));
}

// The cutoff goes out unchanged; dropping the markers is left to the receiving store.
base::Task<> ChatStoreRelayClient::PurgeTombstonesAsync(base::DateTime olderThanUtc, Token cancellation) {
  return Send(operations::PurgeTombstones, olderThanUtc, std::move(cancellation));
}

}  // namespace modules::chat
