/*
 * Builds the chat module over fake clients, and at the end over a real local peer process, and
 * checks where a message goes: which account's address and key, which tools, and whether an agent
 * or plain chat answers. Services, settings and keys are put in place before Build, which reads
 * them. Tests that later change the state's settings by hand call ApplyAccount or RebuildAgent to
 * bring the change to the pane. Replies arrive over frames, so tests pump frames until streaming
 * ends and settle background work before reading the store. A second host on the same folder plays
 * a restart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "ChatWiringFixture.h"
#include "application/agents/AgentToolArguments.h"
#include "base/http/Uri.h"
#include "modules/chat/EchoAgentClients.h"
#include "modules/chat/MockLlmProcess.h"
#include "modules/chat/agents/sim/SimRun.h"
#include "modules/chat/contracts/ChatAgentData.h"
#include "modules/chat/contracts/ChatSessionData.h"
#include "modules/chat/contracts/IApiKeyStore.h"
#include "modules/chat/screens/ChatAgentEndpoint.h"
#include "modules/chat/screens/ChatCompositionState.h"
#include "modules/chat/screens/ChatPaneDressing.h"
#include "modules/chat/screens/ChatStreamers.h"
#include "modules/chat/screens/settings/ChatAccountsSettings.h"
#include "modules/chat/screens/settings/ChatSettingsPage.h"
#include "modules/chat/workflows/IWorkflowAgentFactory.h"
#include "tirsane/controls/PasswordBox.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/editor/TextArea.h"

namespace modules::chat {
namespace {

using module_test::ChatFolder;
using module_test::ChatHost;
using wiring_test::Account;
using wiring_test::FakeClientFactory;
using wiring_test::ModuleFramesUntil;

// The brackets keep message borders visible, so that two messages cannot pass for one longer one.
// Notices count as well, since they are messages of the pane.
std::string TranscriptText(const ChatPanel& pane) {
  std::string text;
  for (const auto& message : pane.Messages()) text += "[" + message->Text + "]";
  return text;
}

using ChatStreamerAssembly = wiring_test::WiredModuleTest;

TEST(ChatStreamers, HistoryBudgetHasAFloorOf4000Characters) {
  struct Case {
    std::int32_t Setting;
    std::int32_t Budget;
  };
  // 1000, 0 and -5 are all raised to 4000, 4000 itself stays, and 60000 passes through unchanged.
  for (const Case& c :
       {Case{1000, 4000}, Case{0, 4000}, Case{-5, 4000}, Case{4000, 4000}, Case{60000, 60000}}) {
    ChatSettingsData settings;
    settings.HistoryBudgetChars = c.Setting;
    EXPECT_EQ(ChatStreamers::HistoryBudget(settings), c.Budget) << c.Setting;
  }
}

TEST_F(ChatStreamerAssembly, AnAccountsKeyAndCapabilitiesReachThePane) {
  // Seeded before Build, so the pane starts on "lab" without a call to ApplyAccount.
  wiring_test::Seed(host_, [](ChatSettingsData& settings) {
    settings.Accounts = base::wire::MakeList(
        std::vector<ProviderAccount>{Account("lab", "Lab server", "https://lab.example:8443/v1"),
                                     Account("pics", "Pics", "not a url", true)});
    settings.ActiveAccountId = "lab";
  });
  // The key has to be in the store before Build, because the factory is handed it when the
  // account's client is made.
  host_.Provider().GetRequiredService<IApiKeyStore>()->Keep("lab", "sk-lab");
  auto state = Build();
  ChatPanel& pane = *state->PrimaryPane;
  // The port names the server as well as the host: two on one machine differ by it.
  EXPECT_EQ(pane.ServerLabel(), "lab.example:8443");
  EXPECT_FALSE(pane.CanAttachImages());
  // The reason names the account by its display name, "Lab server", not by its id.
  EXPECT_EQ(pane.AttachUnavailableReason(), "Lab server does not accept image attachments");
  EXPECT_EQ(pane.ServerControl(), nullptr);
  // Stops the test here if no client was made, as back() on an empty vector is undefined.
  ASSERT_FALSE(factory_->Keys.empty());
  EXPECT_EQ(factory_->Keys.back(), (std::pair<std::string, std::optional<std::string>>{"lab", "sk-lab"}));
  // The composition keeps the client it applied to the primary pane (the model list asks for its own).
  EXPECT_NE(std::find(factory_->Clients.begin(), factory_->Clients.end(), state->ModelClient),
            factory_->Clients.end());

  ChatStreamers::ApplyAccount(state, state->PrimaryPane,
                              Account("pics", "Pics", "http://pics.example/v1", true));
  // The address names no port, so the label is the host alone.
  EXPECT_EQ(pane.ServerLabel(), "pics.example");
  EXPECT_TRUE(pane.CanAttachImages());
  EXPECT_EQ(pane.AttachUnavailableReason(), "");
  // An address the program refuses connects nothing: no client is made for it and the footer says so.
  const std::size_t made = factory_->Keys.size();
  // "pics" takes images, yet CanAttachImages turns false below: the capability counts only while a
  // server is connected.
  EXPECT_EQ(
      ChatStreamers::ApplyAccount(state, state->PrimaryPane, Account("pics", "Pics", "not a url", true)),
      nullptr);
  EXPECT_EQ(factory_->Keys.size(), made);
  EXPECT_EQ(pane.ServerLabel(), "");
  EXPECT_FALSE(pane.HasModelServer());
  EXPECT_FALSE(pane.CanAttachImages());
  // The built-in account never takes a stored key.
  host_.Provider().GetRequiredService<IApiKeyStore>()->Keep("ludrin", "never");
  ChatStreamers::ApplyAccount(state, state->PrimaryPane,
                              Account("ludrin", "Ludrin", "https://ludrin.example"));
  EXPECT_EQ(factory_->Keys.back().second, std::nullopt);
}

TEST_F(ChatStreamerAssembly, GroundingOnlyForTheBuiltInAccountWithASearch) {
  auto state = Build();
  // Shared and atomic: the search owns a share of its counter and may count from another thread
  // than the one that reads it.
  auto searches = std::make_shared<std::atomic<int>>(0);
  state->Retrieve = [searches](std::string, base::CancellationToken) -> base::Task<std::vector<RagHit>> {
    ++*searches;
    co_return std::vector<RagHit>{RagHit{"Grid", "docs", "Rows and columns."}};
  };
  auto ask = [&](const ProviderAccount& account) {
    ChatStreamers::ApplyAccount(state, state->PrimaryPane, account);
    // Taken before the message is sent, so that the request read below belongs to the client just
    // made for this account.
    auto client = factory_->Clients.back();
    state->PrimaryPane->Send("how do grids work");
    EXPECT_TRUE(ModuleFramesUntil(*state, [&] { return !state->PrimaryPane->IsStreaming(); }));
    return client->Requests().front();
  };
  const ChatRequest grounded = ask(Account("ludrin", "Ludrin", "https://ludrin.example"));
  EXPECT_EQ(*searches, 1);
  // At least two messages, or the index size() - 2 would wrap around, being unsigned.
  ASSERT_GE(grounded.Messages->size(), 2u);
  // The search result goes in as a system message directly before the last message, the user's
  // question.
  EXPECT_EQ((*grounded.Messages)[grounded.Messages->size() - 2].Role, ChatRole::System);

  const ChatRequest plain = ask(Account("lab", "Lab", "https://lab.example"));
  // Still 1: for another account the search is not even run, rather than run and its hits dropped.
  EXPECT_EQ(*searches, 1);
  for (const ChatMessage& message : *plain.Messages) EXPECT_NE(message.Role, ChatRole::System);

  // A history within the 4000-character floor goes out whole although the setting asks for 1000.
  ChatSettingsData small = state->Settings;
  // The history below holds 12 messages of 200 characters, 2400 in all: over the 1000 asked for
  // but under the floor of 4000, so nothing may be cut.
  small.HistoryBudgetChars = 1000;
  state->Settings = small;
  ChatStreamers::ApplyAccount(state, state->PrimaryPane, Account("lab", "Lab", "https://lab.example"));
  auto client = factory_->Clients.back();
  std::vector<ChatMessage> history;
  const std::string filler(200, 'x');
  for (int i = 0; i < 12; ++i) {
    ChatMessage message;
    // Even turns are the user's and odd ones the assistant's, so the history ends with a reply and
    // the new question follows in order.
    message.Role = i % 2 ? ChatRole::Assistant : ChatRole::User;
    message.Text = filler;
    history.push_back(std::move(message));
  }
  state->PrimaryPane->LoadTranscript(history);
  state->PrimaryPane->Send("and now?");
  ASSERT_TRUE(ModuleFramesUntil(*state, [&] { return !state->PrimaryPane->IsStreaming(); }));
  ASSERT_EQ(client->Requests().size(), 1u);
  // The 12 loaded messages and the new question make 13. More would mean that the pane's earlier
  // talk survived LoadTranscript, fewer that the budget cut the history.
  EXPECT_EQ(client->Requests().front().Messages->size(), 13u);
}

TEST_F(ChatStreamerAssembly, TheDocumentationSearchIsAToolWhenThereIsASearch) {
  auto state = Build();
  // The result points into the vector passed in, so a caller that uses the tool must keep that
  // vector alive, as the named list further down does.
  auto named = [](const std::vector<application::AgentTool>& tools, const std::string& name) {
    auto found =
        std::find_if(tools.begin(), tools.end(), [&](const auto& tool) { return tool.Name == name; });
    return found == tools.end() ? nullptr : &*found;
  };
  EXPECT_EQ(named(ChatStreamers::AssembleTools(state, nullptr), "search_toolkit_docs"), nullptr);
  state->Retrieve = [](std::string query, base::CancellationToken) -> base::Task<std::vector<RagHit>> {
    co_return std::vector<RagHit>{RagHit{"Grid", "grid.md", "Rows for " + query + "."},
                                  RagHit{"Stack", "stack.md", "One after another."}};
  };
  const auto tools = ChatStreamers::AssembleTools(state, nullptr);
  const application::AgentTool* search = named(tools, "search_toolkit_docs");
  ASSERT_NE(search, nullptr);
  // No approval question, so the search is offered as a tool that runs without asking the user.
  EXPECT_FALSE(search->ApprovalQuestion);
  application::AgentToolArguments arguments;
  arguments.Set("query", "grids");
  // Each hit gives its source in brackets and its text on the next line, with a blank line between
  // hits. The first fields, "Grid" and "Stack", do not appear.
  EXPECT_EQ(search->Implementation->InvokeAsync(arguments, {}).Result(),
            "[grid.md]\nRows for grids.\n\n[stack.md]\nOne after another.");
}

// A run store that is usable but empty. That is enough here, since the tests look at which tools
// are offered and do not run them.
class UsableSimRuns final : public ISimRuns {
 public:
  bool Usable() const override { return true; }
  std::optional<SimRun> Latest(const std::string&) const override { return std::nullopt; }
  std::vector<SimRun> List(int, bool) const override { return {}; }
  std::vector<SimRun> Recent(int, bool) const override { return {}; }
};

// The visual-test tools come last, and only with solution tools on, a harness found above the program's
// folder and a usable run store; their toolset is made once.
TEST_F(ChatStreamerAssembly, TheVisualTestToolsNeedTheHarnessItsRunStoreAndSolutionTools) {
  auto state = Build();
  const std::filesystem::path root = folder_.Path() / "repo";
  const std::filesystem::path release = root / "designer/tools/TirsaneSim/bin/Release/net10.0";
  std::filesystem::create_directories(release);
  std::filesystem::create_directories(root / "out" / "bin");
  // The search starts two folders below the repo root, so the harness is found only by climbing up
  // and then looking under the designer folder.
  state->SimHarnessBase = root / "out" / "bin";
  // A null agent stands for a pane with no agent selected. Each call assembles the tools afresh,
  // so it sees the state as it is at that moment.
  auto names = [&](const ChatAgentData* agent) {
    std::vector<std::string> listed;
    for (const auto& tool : ChatStreamers::AssembleTools(state, agent)) listed.push_back(tool.Name);
    return listed;
  };
  auto has = [](const std::vector<std::string>& listed, const char* name) {
    return std::find(listed.begin(), listed.end(), name) != listed.end();
  };
  // The run store is set first, so that the harness file is the one thing lacking in the next
  // check.
  state->SimRuns = std::make_shared<UsableSimRuns>();
  EXPECT_FALSE(has(names(nullptr), "list_sim_runs")) << "no harness file yet";
  { std::ofstream(release / "tirsanesim.dll") << "harness"; }
  const std::vector<std::string> offered = names(nullptr);
  ASSERT_TRUE(has(offered, "list_sim_runs"));
  EXPECT_TRUE(has(offered, "run_sim_state"));
  // The toolset was stored in the state by the first assembly that offered it; the next assembly
  // has to find it there and keep the same object.
  const auto made = state->SimTools;
  names(nullptr);
  EXPECT_EQ(state->SimTools, made);

  ChatAgentData agent;
  agent.SolutionTools = false;
  EXPECT_FALSE(has(names(&agent), "list_sim_runs"));
  agent.SolutionTools = true;
  EXPECT_TRUE(has(names(&agent), "list_sim_runs"));
  // The toolset is still in the state from before, but without a run store its tools must no
  // longer be offered.
  state->SimRuns = nullptr;
  EXPECT_FALSE(has(names(nullptr), "list_sim_runs"));
}

// Agent chat clients that keep the endpoint each agent was made over (test thread and render thread
// alike) and answer with its address, its key and the tools the agent was offered.
class EndpointClients final : public IAgentChatClientFactory {
 public:
  class Client final : public IAgentChatClient {
   public:
    explicit Client(ModelEndpoint endpoint) : endpoint_(std::move(endpoint)) {}
    // The parameters are taken by value, so they live in the coroutine's own frame; the endpoint
    // is read through the client, which must therefore outlive the stream.
    base::AsyncGenerator<AiUpdate> StreamAsync(std::vector<AiMessage>, std::vector<AiToolSpec> tools,
                                               base::CancellationToken) override {
      AiUpdate update;
      update.Text =
          endpoint_.BaseUrl + " " + endpoint_.ApiKey.value_or("-") + (tools.empty() ? " no tools" : " tools");
      update.FinishReason = "stop";
      co_yield update;
    }

   private:
    ModelEndpoint endpoint_;
  };

  std::shared_ptr<IAgentChatClient> Create(const std::optional<ModelEndpoint>& endpoint,
                                           const std::string&) override {
    std::lock_guard lock(mutex_);
    Endpoints.push_back(*endpoint);
    return std::make_shared<Client>(*endpoint);
  }
  // Returns a copy made under the lock, or an empty endpoint when no client was made yet.
  ModelEndpoint Last() {
    std::lock_guard lock(mutex_);
    return Endpoints.empty() ? ModelEndpoint{} : Endpoints.back();
  }
  // One entry for each Create call, in the order of the calls. Tests read it directly once the
  // replies are in.
  std::vector<ModelEndpoint> Endpoints;

 private:
  std::mutex mutex_;
};

// The id doubles as the display name. Tools are a separate choice, so an account can run agents
// and still offer them none.
ProviderAccount Agentic(std::string id, std::string baseUrl, bool tools = true) {
  ProviderAccount account = Account(id, id, std::move(baseUrl));
  account.Capabilities.AgentMode = true;
  account.Capabilities.Tools = tools;
  return account;
}

// The agent "a1", stored (so that workflow steps find it) and selected in the primary pane on "m1".
std::shared_ptr<const ChatAgentData> SelectStoredAgent(const std::shared_ptr<ChatCompositionState>& state) {
  ChatAgentData agent;
  agent.Id = "a1";
  agent.Name = "Helper";
  agent.FolderTools = true;
  // Waits until the agent is stored, because a workflow step looks it up by its id and not through
  // the pane.
  state->Store->SaveAgentAsync(agent, {}).GetResult();
  // The agent has no model of its own, so the pane's is set before the agent is selected.
  state->PrimaryPane->SetModel("m1");
  auto selected = std::make_shared<const ChatAgentData>(agent);
  ChatPaneDressing::SelectAgent(state, selected);
  return selected;
}

// Sends through the primary pane and returns its last message once streaming ends. The wait is an
// EXPECT, since gtest's ASSERT macros cannot be used in a function that returns a value.
std::string Reply(ChatCompositionState& state, const std::string& text) {
  ChatPanel& pane = *state.PrimaryPane;
  pane.Send(text);
  EXPECT_TRUE(ModuleFramesUntil(state, [&] { return !pane.IsStreaming(); }));
  return pane.Messages().back()->Text;
}

// What one workflow agent step of a run started now answers: its reply, or the sentence of its refusal.
std::string StepReply(const std::shared_ptr<ChatCompositionState>& state) {
  try {
    // The factory is asked for anew on each call, so a step sees the account and options of that
    // moment. The pane takes no part in it.
    Streamer step = ChatStreamers::WorkflowAgentsForRun(state)->CreateAsync("a1", {}).Result();
    std::string text;
    std::vector<ChatMessage> messages{ChatMessage{ChatRole::User, "step input", nullptr}};
    auto stream = step(ChatRequest{"m1", base::wire::MakeList(std::move(messages))}, {});
    // Captures locals by reference, which holds because GetResult below waits for the loop to end
    // before they go out of scope.
    auto read = [&]() -> base::Task<> {
      while (co_await stream.MoveNextAsync()) text += stream.Current().TextDelta.value_or("");
    };
    read().GetResult();
    return text;
  } catch (const std::exception& e) {
    // A failure while making the agent and one in the middle of the stream both end here, so the
    // prefix tells a refusal from a reply.
    return std::string("refused: ") + e.what();
  }
}

TEST_F(ChatStreamerAssembly, AgentsRunOnTheActiveAccountAndFollowItsChanges) {
  auto clients = std::make_shared<EndpointClients>();
  host_.services.AddSingleton<IAgentChatClientFactory>(std::shared_ptr<IAgentChatClientFactory>(clients));
  wiring_test::Seed(host_, [](ChatSettingsData& settings) {
    // The accounts differ in address, stored key and tools, so the reply text shows which one was
    // used.
    settings.Accounts = base::wire::MakeList(std::vector<ProviderAccount>{
        Agentic("lab", "http://127.0.0.1:1234/v1"), Agentic("box", "http://127.0.0.1:5678/v1", false)});
    settings.ActiveAccountId = "lab";
  });
  auto keys = host_.Provider().GetRequiredService<IApiKeyStore>();
  keys->Keep("lab", "sk-lab");
  auto state = Build();
  // The documentation search is a tool every agent is offered, where the account takes tools.
  state->Retrieve = [](std::string, base::CancellationToken) {
    // Finished at once with no hits: only the presence of a search matters, since that is what
    // puts a tool on offer.
    return base::FromResult(std::vector<RagHit>{});
  };
  SelectStoredAgent(state);
  ASSERT_TRUE(state->PaneAgents[state->PrimaryPane.get()].Streamer);
  // The address and key are the active account's, and the trust is left unset.
  EXPECT_EQ(clients->Last(), (ModelEndpoint{"http://127.0.0.1:1234/v1", "sk-lab", std::nullopt}));
  EXPECT_EQ(Reply(*state, "hello"), "http://127.0.0.1:1234/v1 sk-lab tools");
  EXPECT_EQ(StepReply(state), "http://127.0.0.1:1234/v1 sk-lab tools");

  // A new address and key, saved on the accounts page, reach the pane's agent and the next step.
  ChatSettingsPage& page = *state->SettingsPage;
  page.AccountsCategory().BaseUrlBox()->SetText("http://127.0.0.1:4321/v1");
  page.AccountsCategory().ApiKeyBox()->SetText("sk-new");
  page.SaveRequested.Invoke();
  // The key is written off the frame; the save lands on the frame after it.
  wiring_test::Settle(*state);
  wiring_test::Frame(*state);
  // RebuildAgent was not called here: saving the page has to renew the pane's agent by itself.
  EXPECT_TRUE(state->PaneAgents[state->PrimaryPane.get()].Streamer);
  EXPECT_EQ(Reply(*state, "again"), "http://127.0.0.1:4321/v1 sk-new tools");
  EXPECT_EQ(StepReply(state), "http://127.0.0.1:4321/v1 sk-new tools");

  // Another account made active: its own address, no key of its own, and no tools without the
  // capability.
  ChatSettingsData other = state->Settings;
  other.ActiveAccountId = "box";
  state->Settings = other;
  // The settings were written straight into the state, past the page's save, so the agent has to
  // be rebuilt by hand.
  ChatStreamers::RebuildAgent(state);
  // The "-" proves that the key of "lab" is not carried over to an account that has none.
  EXPECT_EQ(Reply(*state, "and now"), "http://127.0.0.1:5678/v1 - no tools");
  EXPECT_EQ(StepReply(state), "http://127.0.0.1:5678/v1 - no tools");

  // The host's endpoint still wins over any account.
  state->Options.AgentEndpoint = ModelEndpoint{"http://127.0.0.1:11434/v1", std::nullopt, std::nullopt};
  ChatStreamers::RebuildAgent(state);
  EXPECT_EQ(clients->Last().BaseUrl, "http://127.0.0.1:11434/v1");
  // "box" is still active and takes no tools, yet tools are offered: with the host's endpoint the
  // account's capabilities do not apply.
  EXPECT_EQ(StepReply(state), "http://127.0.0.1:11434/v1 - tools");
  for (const ModelEndpoint& endpoint : clients->Endpoints) EXPECT_EQ(endpoint.Trust, std::nullopt);
}

TEST_F(ChatStreamerAssembly, WithoutAUsableAccountAgentsSayWhereToAddOne) {
  auto clients = std::make_shared<EndpointClients>();
  host_.services.AddSingleton<IAgentChatClientFactory>(std::shared_ptr<IAgentChatClientFactory>(clients));
  auto state = Build();
  SelectStoredAgent(state);
  // Each of the three lacks one thing: this one has an address but no agent mode, the next has an
  // empty address, and the last a host and port with no scheme.
  ProviderAccount plain = Account("plain", "Plain", "http://127.0.0.1:1234/v1");
  ProviderAccount noAddress = Agentic("bare", "");
  ProviderAccount notAnAddress = Agentic("typo", "127.0.0.1:1234");
  struct Case {
    const char* Name;
    std::optional<ProviderAccount> Active;  // none: the built-in account, which has no address here
  };
  for (const Case& c : {Case{"built-in without address", std::nullopt}, Case{"plain chat only", plain},
                        Case{"no address", noAddress}, Case{"not an address", notAnAddress}}) {
    ChatSettingsData settings = state->Settings;
    settings.Accounts = base::wire::MakeList(c.Active ? std::vector<ProviderAccount>{*c.Active}
                                                      : std::vector<ProviderAccount>{});
    settings.ActiveAccountId = c.Active ? c.Active->Id : std::nullopt;
    state->Settings = settings;
    ChatStreamers::RebuildAgent(state);
    // The agent streamer stays in place even with nothing to connect to, so the pane answers with
    // the hint instead of slipping back to plain chat.
    EXPECT_TRUE(state->PaneAgents[state->PrimaryPane.get()].Streamer) << c.Name;
    EXPECT_EQ(Reply(*state, "hello"), ChatAgentEndpoint::MissingText) << c.Name;
    // The same sentence reaches the two callers differently: the pane shows it as a reply, while a
    // workflow step throws it, hence the prefix.
    EXPECT_EQ(StepReply(state), std::string("refused: ") + ChatAgentEndpoint::MissingText) << c.Name;
  }
  // In none of the four cases was a client asked for; the refusal comes before the factory.
  EXPECT_TRUE(clients->Endpoints.empty());

  // A remote server with agent mode ticked is refused in the policy's words, in the pane and the step.
  ChatSettingsData remote = state->Settings;
  remote.Accounts =
      base::wire::MakeList(std::vector<ProviderAccount>{Agentic("cloud", "https://api.example.com/v1")});
  remote.ActiveAccountId = "cloud";
  state->Settings = remote;
  ChatStreamers::RebuildAgent(state);
  // The text after << is evaluated only when the check fails, so the second message is not sent in
  // a passing run.
  EXPECT_TRUE(Reply(*state, "hello").starts_with("agent mode is local-only")) << Reply(*state, "x");
  EXPECT_TRUE(StepReply(state).starts_with("refused: agent mode is local-only"));

  // Clearing the agent goes back to the account's plain chat.
  ChatPaneDressing::SelectAgent(state, nullptr);
  EXPECT_FALSE(state->PaneAgents[state->PrimaryPane.get()].Streamer);
  // The remote account is still the active one: the local-only rule binds agents, not plain chat.
  EXPECT_EQ(Reply(*state, "plain"), "ok");
}

// An agent endpoint on this machine, the primary pane on "m1", and an agent "a1" to select.
ChatAgentData AgentStackReady(ChatCompositionState& state) {
  // With the host's own endpoint set, an agent can run without any account. The agent is only
  // returned: the caller selects it, and it is not stored.
  state.Options.AgentEndpoint = ModelEndpoint{"http://127.0.0.1:11434/v1", std::nullopt, std::nullopt};
  state.PrimaryPane->SetModel("m1");
  ChatAgentData agent;
  agent.Id = "a1";
  return agent;
}

TEST_F(ChatStreamerAssembly, ClearingTheAgentAfterAnAgentStreamerReappliesTheAccount) {
  auto state = Build();
  ChatPanel& pane = *state->PrimaryPane;
  ChatAgentData agent = AgentStackReady(*state);
  // The agent's own model, one the server lists.
  agent.Model = "m2";
  // The model list arrives over later frames; waiting for it means "m2" is a listed model by the
  // time the agent is applied.
  ASSERT_TRUE(ModuleFramesUntil(*state, [&] { return !pane.ListedModels().empty(); }));
  state->SelectedAgent = std::make_shared<const ChatAgentData>(agent);
  // Counted before the switch: going to the agent must make no plain client, and going back must
  // make exactly one.
  const auto clients = factory_->MadeOnThisThread();
  ChatStreamers::RebuildAgent(state);
  EXPECT_TRUE(state->PaneAgents[state->PrimaryPane.get()].Streamer);
  // The agent's own model replaces the "m1" the pane was set to.
  EXPECT_EQ(pane.Model(), "m2");
  EXPECT_EQ(factory_->MadeOnThisThread(), clients);

  state->SelectedAgent = nullptr;
  ChatStreamers::RebuildAgent(state);
  EXPECT_FALSE(state->PaneAgents[state->PrimaryPane.get()].Streamer);
  EXPECT_EQ(factory_->MadeOnThisThread(), clients + 1);
}

TEST_F(ChatStreamerAssembly, AnAgentWithoutInstructionsRunsWithTheDefaultSentence) {
  host_.services.AddSingleton<IAgentChatClientFactory>(
      std::shared_ptr<IAgentChatClientFactory>(std::make_shared<test::EchoAgentClients>()));
  auto state = Build();
  ChatPanel& pane = *state->PrimaryPane;
  // The argument is evaluated before the call, so the endpoint and the pane's model are in place
  // when the agent is selected.
  ChatPaneDressing::SelectAgent(state, std::make_shared<const ChatAgentData>(AgentStackReady(*state)));
  ASSERT_TRUE(state->PaneAgents[state->PrimaryPane.get()].Streamer);
  pane.Send("hello");
  ASSERT_TRUE(ModuleFramesUntil(*state, [&] { return !pane.IsStreaming(); }));
  // The echo client answers with the model and the instructions it was given: "m1" is the pane's,
  // as the agent names none, and the sentence is the default.
  EXPECT_EQ(pane.Messages().back()->Text, std::string("m1 | ") + ChatStreamers::DefaultInstructions);
}

TEST_F(ChatStreamerAssembly, AWorkflowRemovedAfterTheListWasReadCannotBeOpened) {
  auto state = Build();
  // No workflow with the id "gone" was stored. The run must still end like an ordinary reply, with
  // one piece of text and a "stop", and not with an exception.
  auto stream = ChatStreamers::RunWorkflowAsync(state, state->PrimaryPane, "gone", "input", "m1", {});
  std::vector<ChatDelta> deltas;
  auto collect = [&]() -> base::Task<> {
    while (co_await stream.MoveNextAsync()) deltas.push_back(stream.Current());
  };
  collect().GetResult();
  ASSERT_EQ(deltas.size(), 1u);
  EXPECT_EQ(deltas[0].TextDelta, ChatStreamers::MissingWorkflowText);
  EXPECT_EQ(deltas[0].FinishReason, "stop");
}

// The whole way of a message: a custom account at a real OpenAI-compatible peer, its key from the key
// store, the reply streamed into the transcript, the session saved and the list refreshed.
constexpr const char* EchoConfig = R"yaml(streaming:
  chunkSize: 3
  chunkIntervalMs: 1
rules:
  - path: "/v1/chat/completions"
    method: POST
    match: "@"
    response:
      status: 200
      content: |
        {"id": "c1", "object": "chat.completion", "model": "{{jmes request body.model}}", "choices": [{"message": {"role": "assistant", "content": "echo: {{jmes request body.messages[-1].content}}"}, "finish_reason": "stop"}]}
  - path: "/v1/models"
    method: GET
    response:
      status: 200
      content: |
        {"object": "list", "data": [{"id": "echo-1", "object": "model"}]}
)yaml";

TEST(ChatEndToEnd, AMessageToACustomAccountStreamsBackAndIsSaved) {
  // Skipped rather than failed where the peer cannot run, with the reason in the test's output.
  if (auto reason = test::MockLlmProcess::Unavailable()) GTEST_SKIP() << *reason;
  // Declared before the host and the state, so it is destroyed after them and the server outlives
  // the clients that talk to it.
  test::MockLlmProcess peer;
  ASSERT_TRUE(peer.Start(EchoConfig)) << "the mock-llm peer did not come up";
  ChatFolder folder;
  ChatHost host(folder.Path());
  wiring_test::Seed(host, [&](ChatSettingsData& settings) {
    settings.Accounts =
        base::wire::MakeList(std::vector<ProviderAccount>{Account("peer", "Peer", peer.BaseUrl())});
    settings.ActiveAccountId = "peer";
    settings.DefaultModel = "echo-1";
  });
  host.Provider().GetRequiredService<IApiKeyStore>()->Keep("peer", "sk-peer");
  auto state = host.Build();
  ChatPanel& pane = *state->PrimaryPane;
  // Taken from the peer's own address, so the test does not depend on the port it was given.
  EXPECT_EQ(pane.ServerLabel(), base::http::Uri::TryParse(peer.BaseUrl())->Authority());
  EXPECT_TRUE(state->Workbench->Sessions().empty());

  EXPECT_FALSE(pane.HasSavedSession());
  pane.Send("Hello there");
  ASSERT_TRUE(ModuleFramesUntil(*state, [&] { return !pane.IsStreaming(); }));
  EXPECT_EQ(TranscriptText(pane), "[Hello there][echo: Hello there]");
  // The next message, begun while the reply is being saved, stays in the composer.
  pane.Composer()->SetText("and then");
  // The list fills only after the reply has been saved, so this wait covers both the save and the
  // refresh.
  ASSERT_TRUE(ModuleFramesUntil(*state, [&] { return !state->Workbench->Sessions().empty(); }));
  wiring_test::Settle(*state);
  auto headers = state->Store->ListSessionsAsync({}).Result();
  ASSERT_EQ(headers->size(), 1u);
  const auto saved = state->Store->LoadSessionAsync(*headers->front().Id, {}).Result();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->Model, "echo-1");
  // Two messages: the question and its reply.
  EXPECT_EQ(saved->ToTranscript().size(), 2u);
  EXPECT_EQ(state->Workbench->Sessions().front().Id, headers->front().Id);
  // The new chat is now the pane's saved session: folders can be linked to it at once.
  EXPECT_EQ(state->Workbench->SessionOf(pane), headers->front().Id);
  EXPECT_TRUE(pane.HasSavedSession());
  EXPECT_EQ(pane.Composer()->Text(), "and then");
  // Send takes its text from the argument, so the draft in the composer plays no part in this
  // message.
  pane.Send("Again");
  ASSERT_TRUE(ModuleFramesUntil(*state, [&] { return !pane.IsStreaming(); }));
  wiring_test::Settle(*state);
  headers = state->Store->ListSessionsAsync({}).Result();
  ASSERT_EQ(headers->size(), 1u) << "the second reply goes into the same chat";
  // Two exchanges make four messages, all in the one session.
  EXPECT_EQ(state->Store->LoadSessionAsync(*headers->front().Id, {}).Result()->ToTranscript().size(), 4u);

  // The next start brings the chat back as the pane's session, not only its messages.
  ChatHost again(folder.Path());
  // A separate host on the same folder: it can know the chat only from what the first one wrote to
  // disk.
  auto restored = again.Build();
  EXPECT_EQ(TranscriptText(*restored->PrimaryPane), "[Hello there][echo: Hello there][Again][echo: Again]");
  EXPECT_EQ(restored->Workbench->SessionOf(*restored->PrimaryPane), headers->front().Id);
  EXPECT_TRUE(restored->PrimaryPane->HasSavedSession());
  // Lets background work finish before the hosts and the folder are torn down.
  wiring_test::Settle(*restored);
}

// The echo peer again, telling an agent's requests (they offer tools) from plain chat's.
constexpr const char* AgentRule = R"yaml(  - path: "/v1/chat/completions"
    method: POST
    match: "body.tools && length(body.tools) > `0`"
    response:
      status: 200
      content: |
        {"id": "c3", "object": "chat.completion", "choices": [{"message": {"role": "assistant", "content": "agent: {{jmes request body.messages[-1].content}}"}, "finish_reason": "stop"}]}
)yaml";

TEST(ChatEndToEnd, AnAgentAndAWorkflowStepRunOnTheActiveAccountsServer) {
  if (auto reason = test::MockLlmProcess::Unavailable()) GTEST_SKIP() << *reason;
  test::MockLlmProcess peer;
  // AgentRule begins with an indented list item, so it simply continues the rules list that ends
  // EchoConfig. A request with tools matches both rules, and the "agent: " reply below shows that
  // the appended one wins.
  ASSERT_TRUE(peer.Start(std::string(EchoConfig) + AgentRule)) << "the mock-llm peer did not come up";
  ChatFolder folder;
  ChatHost host(folder.Path());
  wiring_test::Seed(host, [&](ChatSettingsData& settings) {
    settings.Accounts = base::wire::MakeList(std::vector<ProviderAccount>{Agentic("peer", peer.BaseUrl())});
    settings.ActiveAccountId = "peer";
  });
  host.Provider().GetRequiredService<IApiKeyStore>()->Keep("peer", "sk-peer");
  auto state = host.Build();
  SelectStoredAgent(state);
  ASSERT_TRUE(state->PaneAgents[state->PrimaryPane.get()].Streamer);
  // The pane's agent is offered its skills as tools; the step's agent, with no folder linked, none.
  EXPECT_EQ(Reply(*state, "Hello agent"), "agent: Hello agent");
  // "echo: " and not "agent: " means that the step's request reached the peer without tools.
  EXPECT_EQ(StepReply(state), "echo: step input");
  wiring_test::Settle(*state);
}

TEST(ChatEndToEnd, WithoutAModelClientFactoryThePaneSaysNoModelIsConnected) {
  ChatFolder folder;
  ChatHost host(folder.Path());
  // The service is registered but yields null, which the composition has to take as having no
  // model client.
  host.services.AddSingleton<IModelClientFactory>(
      [](base::ServiceProvider&) -> std::shared_ptr<IModelClientFactory> { return nullptr; });
  auto state = host.Build();
  EXPECT_EQ(state->ModelClient, nullptr);
  ChatPanel& pane = *state->PrimaryPane;
  pane.Send("Anyone there?");
  // Nothing is pumped between Send and this check: the notice stands in the pane at once, as the
  // second message after the user's.
  ASSERT_EQ(pane.Messages().size(), 2u);
  EXPECT_NE(pane.Messages().back()->Text.find("No model connected"), std::string::npos);

  // The chat is kept with the user's message (the notice is not a reply), and comes back after a restart.
  ASSERT_TRUE(ModuleFramesUntil(*state, [&] { return !state->Workbench->Sessions().empty(); }));
  wiring_test::Settle(*state);
  const auto headers = state->Store->ListSessionsAsync({}).Result();
  ASSERT_EQ(headers->size(), 1u);
  EXPECT_EQ(state->Store->LoadSessionAsync(*headers->front().Id, {}).Result()->ToTranscript().size(), 1u);
  ChatHost again(folder.Path());
  // The second host needs the same null factory, as services belong to a host and are not kept in
  // the folder.
  again.services.AddSingleton<IModelClientFactory>(
      [](base::ServiceProvider&) -> std::shared_ptr<IModelClientFactory> { return nullptr; });
  auto restored = again.Build();
  // The notice is gone after the restart, as only the user's message was saved.
  EXPECT_EQ(TranscriptText(*restored->PrimaryPane), "[Anyone there?]");
  wiring_test::Settle(*restored);
}

}  // namespace
}  // namespace modules::chat
