#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ChatWiringFixture.h"
#include "base/http/Uri.h"
#include "modules/chat/agents/FakeModelServer.h"
#include "modules/chat/contracts/ChatAgentData.h"
#include "modules/chat/contracts/ChatProjectData.h"
#include "modules/chat/contracts/IChatStore.h"
#include "modules/chat/contracts/StoredRecords.h"
#include "modules/chat/screens/ChatCompositionState.h"
#include "modules/chat/screens/ChatHomePage.h"
#include "modules/chat/screens/ChatPaneDressing.h"
#include "modules/chat/screens/ChatPanel.h"
#include "modules/chat/screens/ChatWorkbench.h"
#include "modules/chat/screens/HomeWiring.h"
#include "modules/chat/screens/settings/ChatSettingsPage.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/HyperlinkButton.h"
#include "tirsane/controls/Label.h"

// Each test closes the module and composes it again over the same profile folder, as a restart does.
namespace modules::chat {
namespace {

using module_test::ChatFolder;
using module_test::ChatHost;
using wiring_test::ModuleFramesUntil;

// Sends and frames until the reply has ended, and once more: the footer then says what it says at rest.
bool SendAndWait(ChatCompositionState& s, ChatPanel& pane, const std::string& text) {
  const std::size_t before = pane.Messages().size();
  pane.Send(text);
  const bool ended =
      ModuleFramesUntil(s, [&] { return !pane.IsStreaming() && pane.Messages().size() >= before + 2; });
  wiring_test::Frame(s);
  return ended;
}

// Whether the pane's picker offers the model: only a listing of the server puts a model there that
// nothing else names.
bool Offers(const ChatPanel& pane, const std::string& model) {
  const auto& items = pane.ModelPicker()->Items();
  return std::find(items.begin(), items.end(), model) != items.end();
}

// The footer links' texts, as the pane's next frame lays them out.
std::vector<std::string> LinkTexts(ChatPanel& pane) {
  pane.Update(0);
  pane.SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 900, 700));
  pane.Layout();
  std::vector<std::string> texts;
  for (const auto& child : pane.Children())
    if (const auto* link = dynamic_cast<const tirsane::HyperlinkButton*>(child.get()))
      if (!link->Text().empty()) texts.push_back(link->Text());
  return texts;
}

bool Has(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

std::string AuthorityOf(const test::FakeModelServer& server) {
  return base::http::Uri::TryParse(server.BaseUrl())->Authority();
}

// Opens the stored chat from the list in the primary pane, as the user opens it, and frames until it shows
// its messages.
bool Reopen(ChatCompositionState& s, const std::string& id, std::size_t messages) {
  s.Workbench->NewChat();
  s.Workbench->OpenSession(id);
  return ModuleFramesUntil(s, [&] {
    return s.Workbench->SessionOf(*s.PrimaryPane) == id && s.PrimaryPane->Messages().size() == messages;
  });
}

void MakeActive(ChatCompositionState& s, const std::string& id) {
  s.SettingsPage->ActivateAccountRequested.Invoke(id);
  wiring_test::Settle(s);
}

// What the pane shows and what its last request to the server asked for are the same model.
void ExpectAskedFor(const ChatPanel& pane, const test::FakeModelServer& server, const std::string& model,
                    const std::string& why) {
  EXPECT_EQ(pane.Model(), model) << why;
  EXPECT_EQ(pane.ModelPicker()->SelectedItem(), model) << why;
  EXPECT_EQ(pane.FooterFigures()->Text().rfind(model + "  \u00b7  " + AuthorityOf(server), 0), 0u)
      << why << ": " << pane.FooterFigures()->Text();
  const auto bodies = server.ChatBodies();
  ASSERT_FALSE(bodies.empty()) << why;
  EXPECT_NE(bodies.back().find("\"model\":\"" + model + "\""), std::string::npos)
      << why << ": " << bodies.back();
}

struct TwoServers {
  TwoServers(std::vector<std::string> modelsOfA, std::vector<std::string> modelsOfB) {
    a.Offer(std::move(modelsOfA));
    b.Offer(std::move(modelsOfB));
    a.Script({test::Sse::Reply({"from A"})});
    b.Script({test::Sse::Reply({"from B"})});
  }
  // A settings file as an older build wrote it: both accounts, A active with its model.
  void Seed(ChatHost& host, const std::string& modelOfA) {
    wiring_test::Seed(host, [&](ChatSettingsData& settings) {
      settings.Accounts = base::wire::MakeList(
          std::vector<ProviderAccount>{wiring_test::Account("a", "Server A", a.BaseUrl()),
                                       wiring_test::Account("b", "Server B", b.BaseUrl())});
      settings.ActiveAccountId = "a";
      settings.DefaultModel = modelOfA;
    });
  }
  test::FakeModelServer a, b;
};

TEST(ChatRestart, AChatAnotherAccountAnsweredAsksTheActiveAccountForItsOwnModel) {
  TwoServers servers({"model-A"}, {"model-B"});
  ChatFolder folder;
  std::string chatId;
  {
    ChatHost host(folder.Path());
    servers.Seed(host, "model-A");
    auto state = host.Build();
    ChatPanel& pane = *state->PrimaryPane;
    ASSERT_TRUE(SendAndWait(*state, pane, "hello A"));
    ASSERT_TRUE(ModuleFramesUntil(*state, [&] { return state->Workbench->SessionOf(pane).has_value(); }));
    chatId = *state->Workbench->SessionOf(pane);
    wiring_test::Settle(*state);
  }
  ChatHost host(folder.Path());
  auto state = host.Build();
  ChatPanel& pane = *state->PrimaryPane;
  MakeActive(*state, "b");
  ASSERT_TRUE(ModuleFramesUntil(*state, [&] { return Offers(pane, "model-B"); }));
  // The chat A answered, opened from the list.
  ASSERT_TRUE(Reopen(*state, chatId, 2));
  ASSERT_TRUE(SendAndWait(*state, pane, "hello B"));
  EXPECT_EQ(pane.Messages().back()->Text, "from B");
  ExpectAskedFor(pane, servers.b, "model-B", "the older chat on B");
  EXPECT_EQ(servers.a.ChatBodies().size(), 1u);

  // The same chat, now answered by A and then B, back on A: A's own model, in the picker as in the request.
  MakeActive(*state, "a");
  ASSERT_TRUE(ModuleFramesUntil(*state, [&] { return Offers(pane, "model-A"); }));
  ASSERT_TRUE(Reopen(*state, chatId, 4));
  ASSERT_TRUE(SendAndWait(*state, pane, "hello A again"));
  EXPECT_EQ(pane.Messages().back()->Text, "from A");
  ExpectAskedFor(pane, servers.a, "model-A", "the chat back on A");
  EXPECT_EQ(servers.b.ChatBodies().size(), 1u);
  wiring_test::Settle(*state);
}

TEST(ChatRestart, EachAccountGoesBackToTheModelItWasLastSavedWith) {
  TwoServers servers({"model-A", "model-A2"}, {"model-B"});
  ChatFolder folder;
  {
    ChatHost host(folder.Path());
    servers.Seed(host, "model-A2");
    auto state = host.Build();
    MakeActive(*state, "b");
  }
  ChatHost host(folder.Path());
  auto state = host.Build();
  ChatPanel& pane = *state->PrimaryPane;
  MakeActive(*state, "a");
  ASSERT_TRUE(ModuleFramesUntil(*state, [&] { return Offers(pane, "model-A"); }));
  ASSERT_TRUE(SendAndWait(*state, pane, "hello A"));
  EXPECT_EQ(pane.Messages().back()->Text, "from A");
  ExpectAskedFor(pane, servers.a, "model-A2", "A after a restart on B");
  EXPECT_TRUE(servers.b.ChatBodies().empty());
  wiring_test::Settle(*state);
}

// An agentic account on one server, its agent stored; a restart composes the module again.
class ChatAgentRestart : public ::testing::Test {
 protected:
  static constexpr const char* Instructions = "Answer as the harbour pilot.";

  ChatAgentRestart() {
    server_.Offer({"model-A"});
    server_.Script({test::Sse::Reply({"aye"})});
  }
  std::shared_ptr<ChatCompositionState> Start() {
    host_ = std::make_unique<ChatHost>(folder_.Path());
    wiring_test::Seed(*host_, [&](ChatSettingsData& settings) {
      ProviderAccount account = wiring_test::Account("peer", "Peer", server_.BaseUrl());
      account.Capabilities.AgentMode = true;
      account.Capabilities.Tools = true;
      settings.Accounts = base::wire::MakeList(std::vector<ProviderAccount>{account});
      settings.ActiveAccountId = "peer";
      settings.DefaultModel = "model-A";
    });
    return host_->Build();
  }
  void Stop(const std::shared_ptr<ChatCompositionState>& state) {
    wiring_test::Settle(*state);
    host_.reset();
  }
  static ChatAgentData Pilot() {
    ChatAgentData agent;
    agent.Id = "pilot";
    agent.Name = "Harbour pilot";
    agent.Instructions = Instructions;
    return agent;
  }
  // Whether the last request was the agent's: its instructions and its tools went with it.
  bool LastAskedAsTheAgent() const {
    const auto bodies = server_.ChatBodies();
    if (bodies.empty()) return false;
    return bodies.back().find(Instructions) != std::string::npos &&
           bodies.back().find("\"tools\":[{") != std::string::npos;
  }

  test::FakeModelServer server_;
  ChatFolder folder_;
  std::unique_ptr<ChatHost> host_;
};

TEST_F(ChatAgentRestart, AReopenedChatGoesOnWithItsAgentAndTheFooterNamesIt) {
  std::string chatId;
  {
    auto state = Start();
    state->Store->SaveAgentAsync(Pilot(), {}).GetResult();
    ChatPaneDressing::SelectAgent(state, std::make_shared<const ChatAgentData>(Pilot()));
    ChatPanel& pane = *state->PrimaryPane;
    ASSERT_TRUE(SendAndWait(*state, pane, "first"));
    EXPECT_TRUE(LastAskedAsTheAgent()) << server_.ChatBodies().back();
    ASSERT_TRUE(ModuleFramesUntil(*state, [&] { return state->Workbench->SessionOf(pane).has_value(); }));
    chatId = *state->Workbench->SessionOf(pane);
    Stop(state);
  }
  auto state = Start();
  ChatPanel& pane = *state->PrimaryPane;
  ASSERT_EQ(state->Workbench->SessionOf(pane), chatId);
  ASSERT_TRUE(SendAndWait(*state, pane, "second"));
  EXPECT_TRUE(LastAskedAsTheAgent()) << server_.ChatBodies().back();
  EXPECT_TRUE(Has(LinkTexts(pane), "agent: Harbour pilot"));

  // A plain chat beside it, then the agent's chat opened from the list: the agent comes back with it.
  state->Workbench->NewChat();
  ChatPaneDressing::SelectAgent(state, nullptr);
  ASSERT_TRUE(SendAndWait(*state, pane, "plain"));
  EXPECT_FALSE(LastAskedAsTheAgent());
  EXPECT_FALSE(Has(LinkTexts(pane), "agent: Harbour pilot"));
  wiring_test::Settle(*state);
  const std::string plainId = state->Workbench->SessionOf(pane).value_or("");
  ASSERT_TRUE(Reopen(*state, chatId, 4));
  ASSERT_TRUE(SendAndWait(*state, pane, "third"));
  EXPECT_TRUE(LastAskedAsTheAgent()) << server_.ChatBodies().back();
  EXPECT_TRUE(Has(LinkTexts(pane), "agent: Harbour pilot"));

  // The plain chat opened again goes on as it was started: without the agent.
  wiring_test::Settle(*state);
  ASSERT_TRUE(Reopen(*state, plainId, 2));
  ASSERT_TRUE(SendAndWait(*state, pane, "plain again"));
  EXPECT_FALSE(LastAskedAsTheAgent()) << server_.ChatBodies().back();
  EXPECT_FALSE(Has(LinkTexts(pane), "agent: Harbour pilot"));
  Stop(state);
}

TEST_F(ChatAgentRestart, AChatWhoseAgentWasDeletedSaysSoAndGoesOnAsPlainChat) {
  std::string chatId;
  {
    auto state = Start();
    state->Store->SaveAgentAsync(Pilot(), {}).GetResult();
    ChatPaneDressing::SelectAgent(state, std::make_shared<const ChatAgentData>(Pilot()));
    ASSERT_TRUE(SendAndWait(*state, *state->PrimaryPane, "first"));
    ASSERT_TRUE(ModuleFramesUntil(*state, [&] { return !state->Workbench->Sessions().empty(); }));
    chatId = state->Workbench->Sessions().front().Id;
    state->Store->DeleteAgentAsync("pilot", {}).GetResult();
    Stop(state);
  }
  auto state = Start();
  ChatPanel& pane = *state->PrimaryPane;
  const auto saysItIsGone = [&] {
    return pane.Notice() && pane.Notice()->find("agent no longer exists") != std::string::npos &&
           Has(LinkTexts(pane), "agent gone");
  };
  EXPECT_EQ(pane.Messages().size(), 2u);
  EXPECT_TRUE(saysItIsGone()) << pane.Notice().value_or("(no notice)");
  EXPECT_EQ(state->SelectedAgent, nullptr);

  // A new chat is not that chat: neither the sentence nor the caption stays with it; opened again, it says
  // so again.
  state->Workbench->NewChat();
  EXPECT_FALSE(pane.Notice());
  EXPECT_FALSE(Has(LinkTexts(pane), "agent gone"));
  ASSERT_TRUE(Reopen(*state, chatId, 2));
  EXPECT_TRUE(saysItIsGone());

  ASSERT_TRUE(SendAndWait(*state, pane, "second"));
  EXPECT_EQ(pane.Messages().back()->Text, "aye");
  EXPECT_FALSE(LastAskedAsTheAgent());
  Stop(state);
}

// A chat started in a project goes on after a restart with the project's folders as its agent's tools,
// and the chats' filter names the project again.
TEST_F(ChatAgentRestart, AProjectChatKeepsItsProjectsFolderToolsAfterARestart) {
  const std::filesystem::path work = std::filesystem::path(folder_.Path()) / "quay-work";
  std::filesystem::create_directories(work);
  ChatAgentData pilot = Pilot();
  pilot.FolderTools = true;
  pilot.ToolGrants = TextListOf({"list_files", "read_file", "write_file"});
  ChatProjectData quay;
  quay.Id = "quay";
  quay.Name = "Quay";
  LinkedFolder linked;
  linked.Path = work.string();
  linked.Write = true;
  quay.Folders = base::wire::MakeList(std::vector<LinkedFolder>{linked});
  const auto offersFolderTools = [&] {
    const auto bodies = server_.ChatBodies();
    return !bodies.empty() && bodies.back().find("\"list_files\"") != std::string::npos &&
           bodies.back().find("\"read_file\"") != std::string::npos;
  };
  {
    auto state = Start();
    state->Store->SaveAgentAsync(pilot, {}).GetResult();
    state->Store->SaveProjectAsync(quay, {}).GetResult();
    state->Workbench->RefreshSessions();
    ASSERT_TRUE(
        ModuleFramesUntil(*state, [&] { return state->Workbench->ProjectPicker()->Items().size() == 2; }));
    state->Workbench->ScopeToProject("quay");
    ASSERT_TRUE(wiring_test::ProjectContextLanded(*state));
    ChatPaneDressing::SelectAgent(state, std::make_shared<const ChatAgentData>(pilot));
    ASSERT_TRUE(SendAndWait(*state, *state->PrimaryPane, "first"));
    ASSERT_TRUE(offersFolderTools()) << server_.ChatBodies().back();
    Stop(state);
  }
  auto state = Start();
  ChatPanel& pane = *state->PrimaryPane;
  ASSERT_EQ(pane.Messages().size(), 2u);
  ASSERT_TRUE(wiring_test::ProjectContextLanded(*state));
  ASSERT_TRUE(
      ModuleFramesUntil(*state, [&] { return state->Workbench->ProjectPicker()->Items().size() == 2; }));
  EXPECT_EQ(state->Workbench->ProjectScope(), std::optional<std::string>("quay"));
  EXPECT_EQ(state->Workbench->ProjectPicker()->SelectedItem(), "Quay");
  ASSERT_TRUE(SendAndWait(*state, pane, "second"));
  EXPECT_TRUE(offersFolderTools()) << server_.ChatBodies().back();
  EXPECT_TRUE(LastAskedAsTheAgent());
  Stop(state);
}

// An agent whose model the server does not list: each chat Home starts with it says which model was asked
// for and which one answers, and that sentence outlives the send that follows at once.
TEST_F(ChatAgentRestart, HomeSaysWhichModelAnswersForAnAgentsModelTheServerDoesNotOffer) {
  // Chosen on Home twice in a row, or coming as the default agent of the project Home is scoped to.
  struct Case {
    const char* Name;
    bool ByProject;
    int Sends;
  };
  for (const Case& c :
       {Case{"the agent chosen on Home", false, 2}, Case{"a project's default agent", true, 1}}) {
    SCOPED_TRACE(c.Name);
    auto state = Start();
    ChatAgentData pilot = Pilot();
    pilot.Model = "model-Z";
    state->Store->SaveAgentAsync(pilot, {}).GetResult();
    ChatProjectData quay = ChatProjectData::Create("quay", "Quay", module_test::Utc(1));
    quay.DefaultAgentId = "pilot";
    state->Store->SaveProjectAsync(quay, {}).GetResult();
    ChatPanel& pane = *state->PrimaryPane;
    ASSERT_TRUE(ModuleFramesUntil(*state, [&] { return Offers(pane, "model-A"); }));
    for (int send = 0; send < c.Sends; ++send) {
      if (c.ByProject)
        state->HomePage->ScopeToProject("quay");
      else
        state->HomePage->ScopeToAgent("pilot");
      state->HomeWire->Send("which berth?");
      ASSERT_TRUE(ModuleFramesUntil(*state, [&] {
        return !pane.IsStreaming() && pane.Messages().size() == 2 && pane.Messages().back()->Text == "aye";
      }));
      ASSERT_TRUE(pane.Notice()) << "send " << send + 1;
      EXPECT_NE(pane.Notice()->find("asks for model-Z"), std::string::npos) << *pane.Notice();
      EXPECT_NE(pane.Notice()->find("answers with model-A"), std::string::npos) << *pane.Notice();
      EXPECT_EQ(pane.Model(), "model-A");
      const auto bodies = server_.ChatBodies();
      ASSERT_FALSE(bodies.empty());
      EXPECT_NE(bodies.back().find("\"model\":\"model-A\""), std::string::npos) << bodies.back();
      EXPECT_TRUE(LastAskedAsTheAgent());
    }
    Stop(state);
  }
}

// The agent talks in both panes with its instructions and its tools; its own model is asked for only where
// the server offers it, and otherwise the pane says which model answers.
TEST_F(ChatAgentRestart, BothPanesTalkWithTheAgentAndItsModelOnlyWhereTheServerOffersIt) {
  server_.Offer({"model-A", "model-B"});
  auto state = Start();
  ChatPanel& first = *state->PrimaryPane;
  ASSERT_TRUE(ModuleFramesUntil(*state, [&] { return Offers(first, "model-B"); }));
  struct Case {
    const char* Name;
    std::optional<std::string> Model;
    std::string Asked;
    bool Said;
  };
  const Case cases[] = {
      {"a model the server offers", "model-B", "model-B", false},
      {"a model the server does not offer", "model-Z", "model-A", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ChatPaneDressing::SelectAgent(state, nullptr);
    first.SetModel("model-A");
    first.SyncModelPicker();
    ChatAgentData pilot = Pilot();
    pilot.Model = c.Model;
    ChatPaneDressing::SelectAgent(state, std::make_shared<const ChatAgentData>(pilot));
    // The server's listing decides: the agent is built again once it lands.
    ASSERT_TRUE(ModuleFramesUntil(*state, [&] { return !first.ListedModels().empty(); }));
    const bool said = first.Notice() && first.Notice()->find("model-Z") != std::string::npos &&
                      first.Notice()->find("model-A") != std::string::npos;
    EXPECT_EQ(said, c.Said) << first.Notice().value_or("(no notice)");
    ASSERT_TRUE(SendAndWait(*state, first, "which model"));
    ExpectAskedFor(first, server_, c.Asked, c.Name);
    EXPECT_TRUE(LastAskedAsTheAgent());
  }

  state->Workbench->ToggleSplit();
  ASSERT_TRUE(state->Workbench->SecondPane());
  ChatPanel& second = *state->Workbench->SecondPane();
  ASSERT_TRUE(ModuleFramesUntil(*state, [&] { return Offers(second, "model-B"); }));
  // The agent last chosen asks for model-Z there too, and the second pane says so past its first send.
  ASSERT_TRUE(SendAndWait(*state, second, "and here"));
  ASSERT_TRUE(second.Notice());
  EXPECT_NE(second.Notice()->find("asks for model-Z"), std::string::npos) << *second.Notice();
  EXPECT_TRUE(LastAskedAsTheAgent()) << server_.ChatBodies().back();
  EXPECT_TRUE(Has(LinkTexts(second), "agent: Harbour pilot"));
  Stop(state);
}

}  // namespace
}  // namespace modules::chat
