#include "modules/chat/contracts/ChatStoreRelayClient.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "application/relay/RelayArgs.h"
#include "application/relay/RelayTypeSet.h"
#include "base/Exceptions.h"
#include "modules/chat/formats/ChatRelayJson.h"

namespace modules::chat {
namespace {

using base::wire::List;

// Method and contract fingerprint of each operation, as the install's port declares them.
const std::map<std::string_view, const char*>& Contracts() {
  static const std::map<std::string_view, const char*> contracts{
      {"ListSessionsAsync", "68c6751340dc0a10"},    {"LoadSessionAsync", "6bb49c3b74614c72"},
      {"SaveSessionAsync", "65b37cbcd1d4dedc"},     {"DeleteSessionAsync", "b333688805c5a63c"},
      {"LoadSettingsAsync", "d791111667650400"},    {"SaveSettingsAsync", "ab1ed98d3bc6ee69"},
      {"ListProjectsAsync", "388a91a77de9260e"},    {"SaveProjectAsync", "fd9746c52a1b2dab"},
      {"DeleteProjectAsync", "0fa1d92008724207"},   {"ListAgentsAsync", "2f9c840ccf090a41"},
      {"SaveAgentAsync", "8f345071a7d1f072"},       {"DeleteAgentAsync", "29d8fc7194c154cf"},
      {"ListRunnersAsync", "41128b907c6f802a"},     {"SaveRunnerAsync", "6dd0cf05f7cd0e8c"},
      {"DeleteRunnerAsync", "f2bf709e55d497b8"},    {"ListSchedulesAsync", "b6d7392f77be6212"},
      {"SaveScheduleAsync", "8ed14d39926aed95"},    {"ListWorkflowsAsync", "e174098424d81868"},
      {"SaveWorkflowAsync", "6565e612fb15450f"},    {"DeleteWorkflowAsync", "27136e8c9878a6dd"},
      {"ListRunsAsync", "ff7864643456ec74"},        {"SaveRunAsync", "7f43e53568586057"},
      {"ListTombstonesAsync", "6e2fbfd590ad4bc5"},  {"SaveTombstoneAsync", "48ecabfa31575a2a"},
      {"PurgeTombstonesAsync", "de511404fb64f550"},
  };
  return contracts;
}

// Every type the port's operations carry, looked up once so that a missing one fails the first use.
using PortTypes =
    application::RelayTypeSet<&ChatRelayJson::Default, List<ChatSessionHeader>, std::string, ChatSessionData,
                              ChatSettingsData, List<ChatProjectData>, ChatProjectData, List<ChatAgentData>,
                              ChatAgentData, List<RunnerData>, RunnerData, List<ChatScheduleData>,
                              ChatScheduleData, List<WorkflowData>, WorkflowData, List<AgentRunData>,
                              AgentRunData, TombstoneList, ChatTombstone, base::DateTime>;

const PortTypes& ChatStoreTypesOnce() {
  static const PortTypes types;
  return types;
}

template <class T>
struct ResultType {
  static const base::JsonTypeInfo<T>& Get() { return ChatStoreTypesOnce().Of<T>(); }
};

template <class R>
struct ResultType<std::optional<R>> {
  static const base::JsonTypeInfo<std::optional<R>>& Get() {
    static const base::JsonTypeInfo<std::optional<R>> optional =
        application::OptionalTypeInfo(ChatStoreTypesOnce().Of<R>());
    return optional;
  }
};

template <class T>
const base::JsonTypeInfo<T>& TypeOf() {
  return ResultType<T>::Get();
}

constexpr const char* Module = "chat";
constexpr const char* Port = "IChatStore";

}  // namespace

ChatStoreRelayClient::ChatStoreRelayClient(std::shared_ptr<application::RelayClient> relay)
    : relay_(std::move(relay)) {
  if (!relay_) throw base::ArgumentNullException("relay");
  ChatStoreTypesOnce();
}

template <class T>
base::Task<T> ChatStoreRelayClient::Read(const char* method, Token cancellation) {
  return relay_->InvokeAsync(Module, Port, method, Contracts().at(method), application::RelayArgs::Empty(),
                             TypeOf<T>(), nullptr, std::move(cancellation));
}

template <class T>
base::Task<> ChatStoreRelayClient::Send(const char* method, const char* member, const T& value,
                                        Token cancellation) {
  application::RelayArgs args;
  args.Add(member, value, ChatStoreTypesOnce().Of<T>());
  return relay_->InvokeAsync(Module, Port, method, Contracts().at(method), args.Build(), nullptr,
                             std::move(cancellation));
}

base::Task<List<ChatSessionHeader>> ChatStoreRelayClient::ListSessionsAsync(Token cancellation) {
  return Read<List<ChatSessionHeader>>("ListSessionsAsync", std::move(cancellation));
}

base::Task<std::optional<ChatSessionData>> ChatStoreRelayClient::LoadSessionAsync(std::string id,
                                                                                  Token cancellation) {
  application::RelayArgs args;
  args.Add("id", id, ChatStoreTypesOnce().Of<std::string>());
  return relay_->InvokeAsync(Module, Port, "LoadSessionAsync", Contracts().at("LoadSessionAsync"),
                             args.Build(), TypeOf<std::optional<ChatSessionData>>(), nullptr,
                             std::move(cancellation));
}

base::Task<> ChatStoreRelayClient::SaveSessionAsync(ChatSessionData session, Token cancellation) {
  return Send("SaveSessionAsync", "session", session, std::move(cancellation));
}

base::Task<> ChatStoreRelayClient::DeleteSessionAsync(std::string id, Token cancellation) {
  return Send("DeleteSessionAsync", "id", id, std::move(cancellation));
}

base::Task<std::optional<ChatSettingsData>> ChatStoreRelayClient::LoadSettingsAsync(Token cancellation) {
  return Read<std::optional<ChatSettingsData>>("LoadSettingsAsync", std::move(cancellation));
}

base::Task<> ChatStoreRelayClient::SaveSettingsAsync(ChatSettingsData settings, Token cancellation) {
  return Send("SaveSettingsAsync", "settings", settings, std::move(cancellation));
}

base::Task<List<ChatProjectData>> ChatStoreRelayClient::ListProjectsAsync(Token cancellation) {
  return Read<List<ChatProjectData>>("ListProjectsAsync", std::move(cancellation));
}

base::Task<> ChatStoreRelayClient::SaveProjectAsync(ChatProjectData project, Token cancellation) {
  return Send("SaveProjectAsync", "project", project, std::move(cancellation));
}

base::Task<> ChatStoreRelayClient::DeleteProjectAsync(std::string id, Token cancellation) {
  return Send("DeleteProjectAsync", "id", id, std::move(cancellation));
}

base::Task<List<ChatAgentData>> ChatStoreRelayClient::ListAgentsAsync(Token cancellation) {
  return Read<List<ChatAgentData>>("ListAgentsAsync", std::move(cancellation));
}

base::Task<> ChatStoreRelayClient::SaveAgentAsync(ChatAgentData agent, Token cancellation) {
  return Send("SaveAgentAsync", "agent", agent, std::move(cancellation));
}

base::Task<> ChatStoreRelayClient::DeleteAgentAsync(std::string id, Token cancellation) {
  return Send("DeleteAgentAsync", "id", id, std::move(cancellation));
}

base::Task<List<RunnerData>> ChatStoreRelayClient::ListRunnersAsync(Token cancellation) {
  return Read<List<RunnerData>>("ListRunnersAsync", std::move(cancellation));
}

base::Task<> ChatStoreRelayClient::SaveRunnerAsync(RunnerData runner, Token cancellation) {
  return Send("SaveRunnerAsync", "runner", runner, std::move(cancellation));
}

base::Task<> ChatStoreRelayClient::DeleteRunnerAsync(std::string id, Token cancellation) {
  return Send("DeleteRunnerAsync", "id", id, std::move(cancellation));
}

base::Task<List<ChatScheduleData>> ChatStoreRelayClient::ListSchedulesAsync(Token cancellation) {
  return Read<List<ChatScheduleData>>("ListSchedulesAsync", std::move(cancellation));
}

base::Task<> ChatStoreRelayClient::SaveScheduleAsync(ChatScheduleData schedule, Token cancellation) {
  return Send("SaveScheduleAsync", "schedule", schedule, std::move(cancellation));
}

base::Task<List<WorkflowData>> ChatStoreRelayClient::ListWorkflowsAsync(Token cancellation) {
  auto listing = Read<List<WorkflowData>>("ListWorkflowsAsync", std::move(cancellation));
  List<WorkflowData> workflows = co_await std::move(listing);
  if (!workflows) co_return workflows;
  std::vector<WorkflowData> kept;
  for (const WorkflowData& workflow : *workflows)
    if (workflow.Id && workflow.Document) kept.push_back(workflow);
  co_return kept.size() == workflows->size() ? workflows : base::wire::MakeList(std::move(kept));
}

base::Task<> ChatStoreRelayClient::SaveWorkflowAsync(WorkflowData workflow, Token cancellation) {
  return Send("SaveWorkflowAsync", "workflow", workflow, std::move(cancellation));
}

base::Task<> ChatStoreRelayClient::DeleteWorkflowAsync(std::string id, Token cancellation) {
  return Send("DeleteWorkflowAsync", "id", id, std::move(cancellation));
}

base::Task<List<AgentRunData>> ChatStoreRelayClient::ListRunsAsync(Token cancellation) {
  return Read<List<AgentRunData>>("ListRunsAsync", std::move(cancellation));
}

base::Task<> ChatStoreRelayClient::SaveRunAsync(AgentRunData run, Token cancellation) {
  return Send("SaveRunAsync", "run", run, std::move(cancellation));
}

base::Task<TombstoneList> ChatStoreRelayClient::ListTombstonesAsync(Token cancellation) {
  return Read<TombstoneList>("ListTombstonesAsync", std::move(cancellation));
}

base::Task<> ChatStoreRelayClient::SaveTombstoneAsync(ChatTombstone tombstone, Token cancellation) {
  return Send("SaveTombstoneAsync", "tombstone", tombstone, std::move(cancellation));
}

base::Task<> ChatStoreRelayClient::PurgeTombstonesAsync(base::DateTime olderThanUtc, Token cancellation) {
  return Send("PurgeTombstonesAsync", "olderThanUtc", olderThanUtc, std::move(cancellation));
}

}  // namespace modules::chat
