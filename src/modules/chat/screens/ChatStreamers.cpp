#include "modules/chat/screens/ChatStreamers.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

#include "base/Base64.h"
#include "base/Exceptions.h"
#include "base/Text.h"
#include "base/http/Uri.h"
#include "modules/chat/agents/AgentChat.h"
#include "modules/chat/agents/AgentToolAssembly.h"
#include "modules/chat/agents/IterateLoop.h"
#include "modules/chat/agents/mcp/SolutionToolset.h"
#include "modules/chat/agents/sim/SimToolset.h"
#include "modules/chat/agents/skills/SkillMount.h"
#include "modules/chat/agents/toolsets/FolderToolset.h"
#include "modules/chat/contracts/AccountAddress.h"
#include "modules/chat/contracts/AccountCatalog.h"
#include "modules/chat/contracts/AgentRunRecorder.h"
#include "modules/chat/contracts/ChatAgentData.h"
#include "modules/chat/contracts/ChatProjectData.h"
#include "modules/chat/contracts/HistoryReduction.h"
#include "modules/chat/contracts/IApiKeyStore.h"
#include "modules/chat/contracts/IChatStore.h"
#include "modules/chat/contracts/ModelClient.h"
#include "modules/chat/contracts/RagGrounding.h"
#include "modules/chat/screens/ChatAgentEndpoint.h"
#include "modules/chat/screens/ChatCompositionState.h"
#include "modules/chat/screens/ChatPanel.h"
#include "modules/chat/screens/ChatSimHarness.h"
#include "modules/chat/screens/ChatWorkbench.h"
#include "modules/chat/services/WorkflowRunRecorder.h"
#include "modules/chat/services/WorkflowService.h"
#include "modules/chat/workflows/WorkflowAgentFactory.h"
#include "modules/chat/workflows/WorkflowRouting.h"
#include "modules/chat/workflows/WorkflowRun.h"
#include "tirsane/controls/ComboBox.h"

namespace modules::chat {
namespace {

ChatRequest OneUserMessage(std::string model, std::string text,
                           base::wire::List<ChatImage> images = nullptr) {
  std::vector<ChatMessage> messages{ChatMessage{ChatRole::User, std::move(text), std::move(images)}};
  return ChatRequest{std::move(model), base::wire::MakeList(std::move(messages))};
}

base::AsyncGenerator<ChatDelta> SentenceReply(std::string sentence) {
  ChatDelta reply;
  reply.TextDelta = std::move(sentence);
  reply.FinishReason = "stop";
  co_yield reply;
}

Streamer ClientStreamer(std::shared_ptr<IModelClient> client) {
  return [client = std::move(client)](ChatRequest request, base::CancellationToken token) {
    return client->StreamAsync(std::move(request), std::move(token));
  };
}

// A reply of one sentence: what a pane says when it cannot reach the model it should use.
Streamer SentenceStreamer(std::string sentence) {
  return [sentence = std::move(sentence)](ChatRequest, base::CancellationToken) {
    return SentenceReply(sentence);
  };
}

// The scope's project as its read off the frame found it: the agent is rebuilt again when it lands.
std::optional<ChatProjectData> CurrentProject(const ChatStreamers::State& state) {
  return state->ProjectOf(state->Workbench->ProjectScope());
}

std::optional<std::vector<std::string>> EnabledGrants(const ChatSettingsData& settings) {
  if (!settings.EnabledToolGrants) return std::nullopt;
  std::vector<std::string> names;
  for (const NullableText& name : *settings.EnabledToolGrants)
    if (name) names.push_back(*name);
  return names;
}

// The documentation search as a tool the agent may call on its own.
application::AgentTool DocsSearchTool(RagGrounding::Retrieval retrieve) {
  static constexpr const char* Name = "search_toolkit_docs";
  static constexpr const char* Description =
      "Searches the Tirsane toolkit documentation (controls, properties, examples, conventions). Read-only.";
  auto search = [retrieve = std::move(retrieve)](const application::AgentToolArguments& arguments,
                                                 base::CancellationToken) -> base::Task<std::string> {
    const std::string query = arguments.Text("query").value_or("");
    // Awaited rather than waited for: a tool runs on a pool thread, which must not block on other work.
    auto searching = retrieve(query, {});
    std::vector<RagHit> hits = co_await std::move(searching);
    std::string text;
    for (const RagHit& hit : hits) {
      if (!text.empty()) text += "\n\n";
      text += "[" + hit.Source.value_or("") + "]\n" + hit.Text.value_or("");
    }
    co_return text;
  };
  application::AgentTool tool;
  tool.Name = Name;
  tool.Description = Description;
  tool.Implementation = application::AgentToolFunction::Create(Name, Description, {{"query"}}, search);
  return tool;
}

}  // namespace

std::int32_t ChatStreamers::HistoryBudget(const ChatSettingsData& settings) {
  return std::max(settings.HistoryBudgetChars, MinimumHistoryBudget);
}

std::string ChatStreamers::AttachUnavailableReason(const ProviderAccount& account) {
  if (account.Capabilities.ImageAttach) return std::string();
  return account.DisplayName.value_or("") + " does not accept image attachments";
}

base::Task<std::string> ChatStreamers::CollectText(base::AsyncGenerator<ChatDelta> reply) {
  std::string text;
  while (co_await reply.MoveNextAsync())
    if (reply.Current().TextDelta) text += *reply.Current().TextDelta;
  co_return text;
}

std::shared_ptr<IModelClient> ChatStreamers::ApplyAccount(const State& state,
                                                          const std::shared_ptr<ChatPanel>& pane,
                                                          const ProviderAccount& account) {
  ChatCompositionState& s = *state;
  const bool builtIn = account.Id == BuiltInAccountId;
  const std::string baseUrl = account.BaseUrl.value_or("");
  // A pane follows the account shown active or talks to nothing: it never keeps the server of the
  // account before. No address (the built-in account where this edition configures no server) connects
  // no model, which the pane says as it says it with no account at all; an address the program refuses
  // (one edited by hand) is answered in the program's words, before any request.
  auto disconnect = [&](Streamer refusal) {
    pane->SetStreamer(refusal ? WithWorkflowCommand(state, pane, std::move(refusal)) : Streamer());
    pane->SetModelSource(nullptr);
    pane->SetServerLabel("");
    pane->SetServerControl(nullptr);
    pane->SetHasModelServer(false);
    // Nor does it name a model of the server before: there is none to ask.
    pane->ModelPicker()->Items().clear();
    pane->SetModel("");
    pane->SyncModelPicker();
    pane->SetCanAttachImages(false);
    pane->SetAttachUnavailableReason("No model connected");
    return nullptr;
  };
  const bool blank = base::IsBlank(baseUrl);
  if (!blank)
    if (const auto refusal = AccountAddress::Refusal(baseUrl)) return disconnect(SentenceStreamer(*refusal));
  std::optional<std::string> key;
  if (!builtIn && s.ApiKeys) key = s.ApiKeys->Read(account.Id.value_or(""));
  if (!s.ModelClients) return nullptr;
  std::shared_ptr<IModelClient> client;
  try {
    client = s.ModelClients->Create(account, key);
  } catch (const base::FormatException& refusal) {
    return disconnect(blank ? Streamer() : SentenceStreamer(refusal.what()));
  }
  if (!client) return disconnect(nullptr);

  const auto uri = base::http::Uri::TryParse(baseUrl);
  pane->SetServerLabel(uri ? uri->Authority() : baseUrl);
  pane->SetHasModelServer(true);
  pane->SetModelSource([probe = s.Probe, account, key](base::CancellationToken token) {
    return probe->ListModelsAsync(account, key, std::move(token));
  });

  Streamer stream = ClientStreamer(client);
  if (s.Settings.GroundingEnabled && builtIn && s.Retrieve) stream = RagGrounding::Wrap(s.Retrieve, stream);
  // The summary is asked of the model the request names: the pane's model when it sent.
  auto model = std::make_shared<std::string>();
  auto summarise = [client, model](std::string prompt, base::CancellationToken token) {
    return CollectText(client->StreamAsync(OneUserMessage(*model, std::move(prompt)), std::move(token)));
  };
  Streamer reduced = HistoryReduction::Create(summarise, HistoryBudget(s.Settings))->Wrap(std::move(stream));
  Streamer remembering = [model, reduced](ChatRequest request, base::CancellationToken token) {
    *model = request.Model;
    return reduced(std::move(request), std::move(token));
  };
  pane->SetStreamer(WithWorkflowCommand(state, pane, std::move(remembering)));
  pane->SetServerControl(builtIn ? s.ServerControl : nullptr);
  pane->SetCanAttachImages(account.Capabilities.ImageAttach);
  pane->SetAttachUnavailableReason(AttachUnavailableReason(account));
  return client;
}

void ChatStreamers::FollowPaneModel(const State& state, const std::shared_ptr<ChatPanel>& pane) {
  ChatCompositionState& s = *state;
  const std::string& model = pane->Model();
  // The model the agent is built (or being built) for changes nothing.
  if (model.empty() || !(s.SelectedAgent || s.Toolset) || s.PaneAgents[pane.get()].Model == model) return;
  RebuildAgentFor(state, pane);
}

void ChatStreamers::RebuildAgent(const State& state) {
  ChatCompositionState& s = *state;
  RebuildAgentFor(state, s.PrimaryPane);
  // The second pane talks with the same agent: its instructions come with its tools.
  if (s.Workbench && s.Workbench->SecondPane()) RebuildAgentFor(state, s.Workbench->SecondPane());
}

std::string ChatStreamers::AgentModelFor(const State& state, ChatPanel& pane) {
  ChatCompositionState& s = *state;
  const ChatAgentData* agent = s.SelectedAgent.get();
  if (!agent || !agent->Model || agent->Model->empty() || *agent->Model == pane.Model()) return pane.Model();
  const auto& listed = pane.ListedModels();
  // Before the server has listed its models nothing is asked of it; the listing builds the agent again.
  if (listed.empty() || std::find(listed.begin(), listed.end(), *agent->Model) != listed.end())
    return listed.empty() ? pane.Model() : *agent->Model;
  ChatCompositionState::PaneAgent& taken = s.PaneAgents[&pane];
  if (taken.UnofferedSaid != *agent->Model) {
    taken.UnofferedSaid = *agent->Model;
    pane.ShowNotice(agent->Name.value_or("The agent") + " asks for " + *agent->Model +
                        ", which this server does not offer: it answers with " + pane.Model() + ".",
                    true);
  }
  return pane.Model();
}

void ChatStreamers::RebuildAgentFor(const State& state, const std::shared_ptr<ChatPanel>& pane) {
  ChatCompositionState& s = *state;
  ChatCompositionState::PaneAgent& taken = s.PaneAgents[pane.get()];
  const bool wanted = (s.SelectedAgent || s.Toolset) && !pane->Model().empty();
  if (!wanted) {
    taken.Model.clear();
    if (taken.Streamer) {
      ApplyAccount(state, pane, AccountCatalog::Active(s.Settings, s.LudrinBaseUrl));
      taken.Streamer = false;
      // The account's source is new: a listing the pane waited for is dropped, so it lists again.
      pane->RefreshModels();
    }
    return;
  }
  const ChatAgentData* agent = s.SelectedAgent.get();
  // Named before the pane takes it: the pane's change of model must not build the agent a second time.
  taken.Model = AgentModelFor(state, *pane);
  if (taken.Model != pane->Model()) {
    pane->SetModel(taken.Model);
    pane->SyncModelPicker();
  }
  // An agent never falls back to plain chat, which would answer without its tools and instructions.
  const ChatAgentEndpoint endpoint = ChatAgentEndpoint::Of(s);
  if (!endpoint.Endpoint) {
    pane->SetStreamer(WithWorkflowCommand(state, pane, SentenceStreamer(ChatAgentEndpoint::MissingText)));
    taken.Streamer = true;
    return;
  }
  std::vector<application::AgentTool> tools;
  if (endpoint.Tools) tools = AssembleTools(state, agent, pane.get());

  SkillMount mount;
  if (auto project = CurrentProject(state); project && project->Folders)
    for (const LinkedFolder& folder : *project->Folders)
      mount.ProjectRoots.push_back((std::filesystem::path(folder.Path.value_or("")) / "skills").string());
  mount.GlobalRoot = s.SkillsDir;
  if (agent && agent->SkillIds)
    for (const NullableText& id : *agent->SkillIds)
      if (id) mount.EnabledFileSkills.insert(*id);
  AgentChat::Settings settings;
  // Skills come to the agent as tools too: a server that takes none is given none.
  if (endpoint.Tools) settings.Skills = std::move(mount);
  const std::string instructions = agent ? agent->Instructions.value_or("") : std::string();
  settings.Instructions = instructions.empty() ? std::string(DefaultInstructions) : instructions;

  const std::string model = pane->Model();
  std::shared_ptr<AgentChat> chat;
  try {
    chat = AgentChat::Create(endpoint.Endpoint, model, tools, std::move(settings),
                             s.Settings.GroundingEnabled ? s.Retrieve : nullptr, s.AgentChatClients);
  } catch (const AgentPolicyException& refusal) {
    // The host's endpoint is its own mistake and passes on; an account the user pointed at a remote
    // server is answered in the pane, in the policy's words.
    if (!endpoint.FromAccount) throw;
    pane->SetStreamer(WithWorkflowCommand(state, pane, SentenceStreamer(refusal.what())));
    taken.Streamer = true;
    return;
  }
  Streamer agentStream = [chat](ChatRequest request, base::CancellationToken token) {
    return chat->StreamAsync(std::move(request), std::move(token));
  };
  IterateLoop::DraftStep draft = [chat, model](std::string prompt, base::CancellationToken token) {
    return CollectText(chat->StreamAsync(OneUserMessage(model, std::move(prompt)), std::move(token)));
  };
  IterateLoop::RenderStep render = [toolset = s.Toolset](std::string form,
                                                         base::CancellationToken token) -> base::Task<Bytes> {
    if (!toolset) co_return nullptr;
    auto rendering = toolset->RenderFormAsync(std::move(form), std::move(token));
    std::optional<std::vector<std::uint8_t>> png = co_await std::move(rendering);
    if (!png) co_return nullptr;
    co_return std::make_shared<const std::vector<std::uint8_t>>(std::move(*png));
  };
  Streamer judge = s.ModelClient ? ClientStreamer(s.ModelClient) : Streamer();
  auto loop = std::make_shared<const IterateLoop>(std::move(draft), std::move(render),
                                                  IterateLoop::JudgeCritique(std::move(judge), model), 3);
  pane->SetStreamer(WithWorkflowCommand(state, pane, IterateRouting::Wrap(loop, std::move(agentStream))));
  taken.Streamer = true;
}

namespace {

// The built-in tools of the moment, in the order an agent gets them, kept apart by the switch of the
// agent's that offers them.
struct BuiltInKit {
  std::vector<application::AgentTool> Solution;
  std::vector<application::AgentTool> Folder;
  std::vector<application::AgentTool> Search;
  std::vector<application::AgentTool> Simulation;

  std::vector<application::AgentTool> For(bool folderOn, bool solutionOn) const {
    std::vector<application::AgentTool> tools;
    if (solutionOn) tools.insert(tools.end(), Solution.begin(), Solution.end());
    if (folderOn) tools.insert(tools.end(), Folder.begin(), Folder.end());
    tools.insert(tools.end(), Search.begin(), Search.end());
    if (solutionOn) tools.insert(tools.end(), Simulation.begin(), Simulation.end());
    return tools;
  }
};

// What an agent may be offered now, from the settings, the project and the pane's chat (the primary
// pane's without one): on the frame. The visual-test harness is looked for only when solution tools may
// be offered.
BuiltInKit BuiltInsOf(const ChatStreamers::State& state, bool withSolution, const ChatPanel* pane = nullptr) {
  ChatCompositionState& s = *state;
  if (!pane) pane = s.PrimaryPane.get();
  BuiltInKit kit;
  const std::optional<ChatProjectData> project = CurrentProject(state);
  std::vector<std::pair<std::string, bool>> folders;
  if (project && project->Folders)
    for (const LinkedFolder& folder : *project->Folders)
      folders.emplace_back(folder.Path.value_or(""), folder.Write);
  // The chat's own folders as the pane holds them from its session's read, not its whole transcript read
  // again on the frame.
  if (const auto linked = s.PaneFolders.find(pane);
      linked != s.PaneFolders.end() && s.Workbench->SessionOf(*pane))
    for (const LinkedFolder& folder : linked->second)
      folders.emplace_back(folder.Path.value_or(""), folder.Write);
  if (!folders.empty()) kit.Folder = FolderToolset(folders).Tools();
  if (project && project->Documents && !project->Documents->empty()) {
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> documents;
    for (const ProjectDocument& document : *project->Documents) {
      const std::string bytes = base::Base64::Decode(document.Base64.value_or("")).value_or("");
      documents.emplace_back(document.Name.value_or(""),
                             std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    }
    const std::vector<application::AgentTool> documentTools = DocumentToolset(std::move(documents)).Tools();
    kit.Folder.insert(kit.Folder.end(), documentTools.begin(), documentTools.end());
  }
  if (s.Toolset) kit.Solution = s.Toolset->Tools();
  if (s.Retrieve) kit.Search.push_back(DocsSearchTool(s.Retrieve));
  // The visual-test tools, when the harness is found and its run store is usable.
  const auto harness = withSolution ? ChatSimHarness::Find(s.SimHarnessBase) : std::nullopt;
  if (harness && SimToolset::Available(harness->Path, s.SimRuns.get())) {
    if (!s.SimTools) {
      s.SimTools = std::make_shared<SimToolset>(harness->Path, harness->Directory, s.SimRuns);
      std::weak_ptr<ChatCompositionState> weak = state;
      s.SimTools->SetJudge([weak](std::string prompt, std::vector<Bytes> images,
                                  base::CancellationToken token) -> base::Task<std::string> {
        auto locked = weak.lock();
        if (!locked) return base::FromResult(std::string());
        return ChatStreamers::JudgeImages(locked, std::move(prompt), std::move(images), std::move(token));
      });
    }
    kit.Simulation = s.SimTools->Tools();
  }
  return kit;
}

}  // namespace

std::vector<application::AgentTool> ChatStreamers::AssembleTools(const State& state,
                                                                 const ChatAgentData* agent,
                                                                 const ChatPanel* pane) {
  const bool folderOn = agent ? agent->FolderTools : true;
  const bool solutionOn = agent ? agent->SolutionTools : true;
  const BuiltInKit kit = BuiltInsOf(state, solutionOn, pane);
  return state->Tools->Assemble(agent, EnabledGrants(state->Settings), kit.For(folderOn, solutionOn));
}

namespace {

// The stored agents of one run, read once on the pool when its first agent step starts: preparing the
// run reads nothing, and a run that names no agent reads nothing at all.
class RunAgents {
 public:
  explicit RunAgents(std::shared_ptr<IChatStore> store) : store_(std::move(store)) {}

  base::Task<base::wire::List<ChatAgentData>> Listing() {
    std::lock_guard lock(mutex_);
    if (!listing_) listing_ = base::Run([store = store_] { return store->ListAgentsAsync({}); });
    return *listing_;
  }

 private:
  std::shared_ptr<IChatStore> store_;
  std::mutex mutex_;
  std::optional<base::Task<base::wire::List<ChatAgentData>>> listing_;
};

base::Task<std::optional<ChatAgentData>> FindRunAgentAsync(std::shared_ptr<RunAgents> agents,
                                                           std::string id) {
  base::Task<base::wire::List<ChatAgentData>> listing = agents->Listing();
  const base::wire::List<ChatAgentData> stored = co_await std::move(listing);
  if (stored)
    for (const ChatAgentData& agent : *stored)
      if (agent.Id == id) co_return agent;
  co_return std::nullopt;
}

}  // namespace

std::shared_ptr<IWorkflowAgentFactory> ChatStreamers::WorkflowAgentsForRun(const State& state) {
  ChatCompositionState& s = *state;
  if (s.WorkflowAgents) return s.WorkflowAgents;
  const ChatAgentEndpoint endpoint = ChatAgentEndpoint::Of(s);
  auto agents = std::make_shared<RunAgents>(s.Store);
  auto find = [agents](const std::string& id) { return FindRunAgentAsync(agents, id); };
  // Agents differ in what they are offered only by their two switches and their grants: the built-ins
  // are taken here, on the frame, and each step's agent has its own applied on the run's thread.
  WorkflowAgentFactory::ToolsLookup tools = [](const ChatAgentData&) {
    return std::vector<application::AgentTool>{};
  };
  if (endpoint.Tools && s.Tools)
    tools = [kit = std::make_shared<const BuiltInKit>(BuiltInsOf(state, true)), assembly = s.Tools,
             enabled = EnabledGrants(s.Settings)](const ChatAgentData& agent) {
      return assembly->Assemble(&agent, enabled, kit->For(agent.FolderTools, agent.SolutionTools));
    };
  return std::make_shared<WorkflowAgentFactory>(
      [taken = endpoint.Endpoint] { return taken; }, ChatAgentEndpoint::MissingText, std::move(find),
      std::move(tools), [model = s.PrimaryPane->Model()] { return model; }, s.AgentChatClients);
}

Streamer ChatStreamers::WithWorkflowCommand(const State& state, const std::shared_ptr<ChatPanel>& pane,
                                            Streamer inner) {
  std::weak_ptr<ChatPanel> weakPane = pane;
  WorkflowRouting::ListFunction list =
      [store = state->Store](
          base::CancellationToken token) -> base::Task<std::vector<WorkflowRouting::WorkflowChoice>> {
    auto listing = store->ListWorkflowsAsync(std::move(token));
    base::wire::List<WorkflowData> workflows = co_await std::move(listing);
    std::vector<WorkflowRouting::WorkflowChoice> choices;
    if (workflows)
      for (const WorkflowData& workflow : *workflows)
        choices.push_back({workflow.Id.value_or(""), workflow.Name.value_or("")});
    co_return choices;
  };
  // The run is asked for by the routing inside one request: that request's model is the pane's.
  return
      [state, weakPane, list, inner = std::move(inner)](ChatRequest request, base::CancellationToken token) {
        WorkflowRouting::RunFunction run = [state, weakPane, model = request.Model](
                                               std::string workflowId, std::string input,
                                               base::CancellationToken t) {
          return RunWorkflowAsync(state, weakPane.lock(), std::move(workflowId), std::move(input), model,
                                  std::move(t));
        };
        return WorkflowRouting::Wrap(list, std::move(run), inner)(std::move(request), std::move(token));
      };
}

base::AsyncGenerator<ChatDelta> ChatStreamers::RunWorkflowAsync(State state, std::shared_ptr<ChatPanel> pane,
                                                                std::string workflowId, std::string input,
                                                                std::string model,
                                                                base::CancellationToken token) {
  ChatCompositionState& s = *state;
  auto opening = s.Workflows->OpenAsync(workflowId, token);
  std::optional<WorkflowDocument> document = co_await std::move(opening);
  if (!document) {
    ChatDelta refusal;
    refusal.TextDelta = MissingWorkflowText;
    refusal.FinishReason = "stop";
    co_yield refusal;
    co_return;
  }
  auto runs = std::make_shared<AgentRunRecorder>(s.Store, s.Clock);
  if (pane) runs->SetSessionId(s.Workbench->SessionOf(*pane));
  runs->SetProjectId(s.Workbench->ProjectScope());
  auto recorder = std::make_shared<WorkflowRunRecorder>(runs);

  WorkflowBuildContext context;
  context.Agents = WorkflowAgentsForRun(state);
  context.Tools = AssembleTools(state, nullptr);
  context.Model = model;
  WorkflowRun run(std::move(*document), std::move(context), recorder);
  run.SetWorkflowId(workflowId);
  if (pane) run.SetMode(pane->Mode());
  auto reply = run.StreamAsync(OneUserMessage(model, std::move(input)), token);
  while (co_await reply.MoveNextAsync()) co_yield reply.Current();
}

base::Task<std::string> ChatStreamers::JudgeImages(State state, std::string prompt, std::vector<Bytes> images,
                                                   base::CancellationToken token) {
  std::shared_ptr<IModelClient> judge = state->ModelClient;
  if (!judge) co_return std::string();
  std::vector<ChatImage> attached;
  for (Bytes& image : images) attached.push_back(ChatImage{std::move(image), "image/png"});
  const std::string model = state->PrimaryPane->Model();
  auto asking = CollectText(judge->StreamAsync(
      OneUserMessage(model, std::move(prompt), base::wire::MakeList(std::move(attached))), std::move(token)));
  std::string reply = co_await std::move(asking);
  co_return reply;
}

}  // namespace modules::chat
