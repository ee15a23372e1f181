#include "modules/chat/screens/ChatAgentsWiring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <thread>

#include "ChatModuleFixture.h"
#include "WatchedCache.h"
#include "application/PendingWork.h"
#include "base/Exceptions.h"
#include "modules/chat/contracts/ChatMessage.h"
#include "modules/chat/contracts/ChatProjectData.h"
#include "modules/chat/contracts/ChatSessionData.h"
#include "modules/chat/contracts/IChatStore.h"
#include "modules/chat/contracts/StoredRecords.h"
#include "modules/chat/screens/ChatAgentCards.h"
#include "modules/chat/screens/ChatAgentEditor.h"
#include "modules/chat/screens/ChatAgentsPage.h"
#include "modules/chat/screens/ChatAppShell.h"
#include "modules/chat/screens/ChatCompositionState.h"
#include "modules/chat/screens/ChatProjectsWiring.h"
#include "modules/chat/screens/ChatScheduleEditor.h"
#include "modules/chat/screens/ChatSchedulesWiring.h"
#include "modules/chat/screens/ChatStreamers.h"
#include "modules/chat/workflows/IWorkflowAgentFactory.h"
#include "support/FrameReadRefusal.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/CheckBox.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/controls/ToggleSwitch.h"
#include "tirsane/editor/TextArea.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/layout/PageHost.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/shell/NavigationView.h"

namespace modules::chat {
namespace {

using module_test::ChatFolder;
using module_test::ChatHost;
using module_test::Utc;

ChatAgentData Writer(std::string id, std::string name, std::vector<std::string> projects) {
  ChatAgentData agent = ChatAgentData::Create(std::move(id), std::move(name), Utc(2));
  agent.ProjectIds = TextListOf(projects);
  agent.ToolGrants = TextListOf({"read_file", "write_file"});
  return agent;
}

// The chat module over a folder holding two projects and the given agents, its agents page shown.
struct AgentsHost {
  // Watched: the module reads through a WatchedCache over its own cache folder.
  explicit AgentsHost(std::vector<ChatAgentData> agents, bool watched = false) : host(folder.Path(), Utc(6)) {
    if (watched) {
      cache = std::make_shared<WatchedCache>(
          std::filesystem::path(ChatAppOptions::ChatDirFor(folder.Path().string())) / "cache");
      host.services.AddSingleton<IChatStore>(std::shared_ptr<IChatStore>(cache));
    }
    auto store = host.Provider().GetRequiredService<IChatStore>();
    for (auto project : {ChatProjectData::Create("p1", "Rotterdam lane", Utc(1)),
                         ChatProjectData::Create("p2", "Antwerp depot", Utc(1))})
      store->SaveProjectAsync(project, {}).Wait();
    for (const ChatAgentData& agent : agents) store->SaveAgentAsync(agent, {}).Wait();
    state = host.Build();
    state->Shell->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 820));
    state->Rail->SetSelectedIndex(state->RailIndex("Agents"));
    Frame();
    Landed();
  }
  void Frame() { host.app.Scene->Render(surface->Canvas(), 0.016f); }
  // Frames until the agents' read and the scope panel's have landed, at most ten seconds.
  bool Landed() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    const auto reading = [&] { return state->AgentsRead || state->AgentScopeRead; };
    while (reading() && std::chrono::steady_clock::now() < deadline) {
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return !reading();
  }
  ChatAgentsPage& Page() {
    return *std::dynamic_pointer_cast<ChatAgentsPage>(state->Shell->AgentsHost()->Content());
  }
  const std::vector<tirsane::UiScene::DialogEntry>& Dialogs() { return host.app.Scene->Dialogs(); }
  std::shared_ptr<tirsane::Dialog> DialogAt(std::size_t index) {
    return std::dynamic_pointer_cast<tirsane::Dialog>(Dialogs().at(index).Element);
  }
  // Frames until the scene shows a dialog of that title (one that waits for its read off the frame), at
  // most ten seconds: that dialog, or null.
  std::shared_ptr<tirsane::Dialog> Shown(const std::string& title) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
      Frame();
      for (const auto& entry : Dialogs())
        if (auto dialog = std::dynamic_pointer_cast<tirsane::Dialog>(entry.Element);
            dialog && dialog->Title() == title)
          return dialog;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return nullptr;
  }
  void Choose(tirsane::Dialog& dialog, const std::string& caption) {
    Frame();
    for (const auto& button : dialog.Buttons())
      if (button->Text() == caption) button->Clicked.Invoke();
    Frame();
  }
  ChatAgentData Stored(const std::string& id) {
    host.app.Work->WhenIdleAsync().Wait();
    return *FindById(state->Store->ListAgentsAsync({}).Result(), id);
  }
  std::vector<ChatProjectData> Projects() {
    host.app.Work->WhenIdleAsync().Wait();
    auto projects = state->Store->ListProjectsAsync({}).Result();
    return {projects->begin(), projects->end()};
  }
  const ChatAgentRow& Row(const std::string& id) {
    for (const ChatAgentRow& row : Page().Rows())
      if (row.Id == id) return row;
    throw std::runtime_error("no agent " + id);
  }
  bool Ticked(const std::string& projectId) {
    Landed();
    for (const ChatAgentProjectTick& tick : Page().ProjectTicks())
      if (tick.Id == projectId) return tick.Ticked;
    return false;
  }
  // Clicks the check box of that project in the scope panel.
  void Tick(const std::string& projectId) {
    Landed();
    std::size_t row = 0;
    while (row < Page().ProjectTicks().size() && Page().ProjectTicks()[row].Id != projectId) ++row;
    auto& tick = static_cast<ChatAgentsPage::ProjectTickRow&>(*Page().TickList()->Children().at(row));
    tick.Check()->OnClick();
    Frame();
  }

  ChatFolder folder;
  ChatHost host;
  std::shared_ptr<WatchedCache> cache;
  std::shared_ptr<ChatCompositionState> state;
  std::unique_ptr<tirsane::gfx::Surface> surface = tirsane::gfx::Surface::Create(1280, 820);
};

TEST(ChatAgentsWiring, ThePageListsTheStoredAgentsWithTheirScope) {
  AgentsHost h({Writer("a1", "Dispatcher", {"p1"}), Writer("a2", "Auditor", {})});
  ASSERT_EQ(h.Page().Rows().size(), 2u);
  EXPECT_EQ(h.Row("a1").Scope, "1 project");
  EXPECT_EQ(h.Row("a2").Meta, "session model · 2 of 6 tools");
  h.Page().SetSelectedAgentId("a1");
  ChatAgentsWiring::RefreshAgentScopePanel(h.state);
  ASSERT_TRUE(h.Landed());
  ASSERT_EQ(h.Page().ProjectTicks().size(), 2u);
  EXPECT_TRUE(h.Ticked("p1"));
  EXPECT_FALSE(h.Ticked("p2"));
  auto surface = tirsane::gfx::Surface::Create(1280, 820);
  h.host.app.Scene->Render(surface->Canvas(), 0.016f);
  surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/chat-agents-wired.png");
}

// The agents are read on the pool when the page opens, as a click on the rail opens it: the frame reads
// no agent file (100,000 of them held it for seconds).
TEST(ChatAgentsWiring, OpeningThePageReadsNoStoredFileOnTheFrame) {
  AgentsHost h({Writer("a1", "Dispatcher", {"p1"}), Writer("a2", "Auditor", {})});
  test_support::FrameReadRefusal refusal;
  for (const char* page : {"Runs", "Agents"}) {
    {
      tirsane::FrameContextScope click(h.host.app.Scene->Dispatcher());
      h.state->Rail->SetSelectedIndex(h.state->RailIndex(page));
    }
    h.Frame();
    h.Landed();
  }
  h.host.app.Work->WhenIdleAsync().Wait();
  h.Frame();
  EXPECT_EQ(h.Page().Rows().size(), 2u);
}

// The scope panel counts every chat of each project: it is read on the pool while the frame draws on,
// and lands on the frame. A read that fails says why in the panel and keeps the ticks shown.
TEST(ChatAgentsWiring, TheScopePanelIsReadOffTheFrame) {
  AgentsHost h({Writer("a1", "Dispatcher", {"p1"})}, true);
  ChatSessionData chat =
      ChatSessionData::Create("s1", "m", std::vector{ChatMessage{ChatRole::User, "hi", nullptr}}, Utc(3));
  chat.ProjectId = "p1";
  h.cache->SaveSessionAsync(chat, {}).GetResult();
  h.cache->TakeReaders();
  h.cache->Hold();
  h.Page().SetProjectTicks(std::vector<ChatAgentProjectTick>{});
  h.Page().SetSelectedAgentId("a1");
  ChatAgentsWiring::RefreshAgentScopePanel(h.state);
  for (int i = 0; i < 5; ++i) h.Frame();
  EXPECT_TRUE(h.Page().ProjectTicks().empty());
  h.cache->Release();
  ASSERT_TRUE(h.Landed());
  ASSERT_EQ(h.Page().ProjectTicks().size(), 2u);
  for (const ChatAgentProjectTick& tick : h.Page().ProjectTicks())
    EXPECT_EQ(tick.ChatCount, tick.Id == "p1" ? 1 : 0) << tick.Id;
  EXPECT_TRUE(h.Ticked("p1"));
  const auto readers = h.cache->TakeReaders();
  EXPECT_FALSE(readers.empty());
  for (const std::thread::id reader : readers) EXPECT_NE(reader, std::this_thread::get_id());

  h.cache->FailWith("the disk went away");
  ChatAgentsWiring::RefreshAgentScopePanel(h.state);
  ASSERT_TRUE(h.Landed());
  EXPECT_EQ(h.Page().ScopeProblem(), "The agent's projects could not be read: the disk went away");
  EXPECT_EQ(h.Page().ProjectTicks().size(), 2u);
  h.Frame();
  h.surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/chat-agents-scope-unread.png");
  h.cache->FailWith(std::nullopt);
  EXPECT_THROW(std::rethrow_exception(h.host.app.Work->MostRecentFault()), base::IOException);
  ChatAgentsWiring::RefreshAgentScopePanel(h.state);
  ASSERT_TRUE(h.Landed());
  EXPECT_EQ(h.Page().ScopeProblem(), std::nullopt);
}

// Opening the page reads every agent file: on the pool, the cards landing on the frame, the page showing
// what it had until then. A read that fails says why in the count and keeps the cards shown.
TEST(ChatAgentsWiring, OpeningThePageReadsTheAgentsOffTheFrame) {
  AgentsHost h({Writer("a1", "Dispatcher", {"p1"})}, true);
  ASSERT_EQ(h.Page().Rows().size(), 1u);
  h.cache->SaveAgentAsync(Writer("a2", "Auditor", {}), {}).GetResult();
  h.cache->TakeReaders();
  h.cache->Hold();
  h.state->Route(h.state->RailIndex("Agents"));
  for (int i = 0; i < 5; ++i) h.Frame();
  EXPECT_EQ(h.Page().Rows().size(), 1u);
  h.cache->Release();
  ASSERT_TRUE(h.Landed());
  EXPECT_EQ(h.Page().Rows().size(), 2u);
  const auto readers = h.cache->TakeReaders("ListAgents");
  EXPECT_FALSE(readers.empty());
  for (const std::thread::id reader : readers) EXPECT_NE(reader, std::this_thread::get_id());

  h.cache->FailWith("the disk went away");
  ChatAgentsWiring::RefreshAgentsPage(h.state);
  ASSERT_TRUE(h.Landed());
  h.cache->FailWith(std::nullopt);
  EXPECT_EQ(h.Page().Count()->Text(), "The agents could not be read: the disk went away");
  EXPECT_EQ(h.Page().Rows().size(), 2u);
}

// Preparing a workflow run reads no agent file: the run's agents are read on the pool, once, when a step
// first asks for one.
TEST(ChatAgentsWiring, PreparingAWorkflowRunReadsNoAgentOnTheFrame) {
  AgentsHost h({Writer("a1", "Dispatcher", {})}, true);
  h.cache->TakeReaders();
  const auto agents = ChatStreamers::WorkflowAgentsForRun(h.state);
  EXPECT_TRUE(h.cache->TakeReaders("ListAgents").empty());
  for (const char* id : {"a1", "gone"}) {
    try {
      agents->CreateAsync(id, {}).Result();
    } catch (const std::exception&) {
      // No agent endpoint here, nor an agent of that id: the step is refused either way.
    }
  }
  const auto readers = h.cache->TakeReaders("ListAgents");
  ASSERT_EQ(readers.size(), 1u);
  EXPECT_NE(readers[0], std::this_thread::get_id());
}

// A deletion's confirmation names the chats the agent is in: they are read on the pool, and the
// confirmation shows when they land. A read that fails says why and offers no deletion.
TEST(ChatAgentsWiring, TheDeleteConfirmationWaitsForItsReadOffTheFrame) {
  AgentsHost h({Writer("a1", "Dispatcher", {"p1"})}, true);
  h.cache->Hold();
  h.Page().AgentActionRequested.Invoke("a1", ChatAgentAction::Delete);
  for (int i = 0; i < 5; ++i) h.Frame();
  EXPECT_TRUE(h.Dialogs().empty());
  h.cache->Release();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (h.Dialogs().empty() && std::chrono::steady_clock::now() < deadline) {
    h.Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_EQ(h.Dialogs().size(), 1u);
  EXPECT_EQ(h.DialogAt(0)->Title(), "Delete Dispatcher?");
  h.Choose(*h.DialogAt(0), "Cancel");
  EXPECT_TRUE(h.Dialogs().empty());

  const ChatAgentData agent = h.Stored("a1");
  h.cache->FailWith("the disk went away");
  ChatAgentsWiring::ConfirmDeleteAgent(h.state, agent, nullptr);
  while (h.Dialogs().empty() && std::chrono::steady_clock::now() < deadline + std::chrono::seconds(10)) {
    h.Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  h.cache->FailWith(std::nullopt);
  ASSERT_EQ(h.Dialogs().size(), 1u);
  for (const auto& button : h.DialogAt(0)->Buttons()) EXPECT_NE(button->Text(), "Delete");
  h.Frame();
  h.surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/chat-agents-delete-unread.png");
  EXPECT_EQ(h.Stored("a1").Id, "a1");
}

TEST(ChatAgentsWiring, UntickingTheLastProjectOfAWriterAsksFirst) {
  AgentsHost h({Writer("a1", "Dispatcher", {"p1"})});
  h.Tick("p1");
  ASSERT_EQ(h.Dialogs().size(), 1u);
  EXPECT_EQ(h.DialogAt(0)->Title(), "Remove the last project?");
  h.Choose(*h.DialogAt(0), "Cancel");
  EXPECT_TRUE(h.Dialogs().empty());
  EXPECT_EQ(NamesOf(h.Stored("a1").ProjectIds), std::vector<std::string>{"p1"});
  EXPECT_TRUE(h.Ticked("p1"));

  // Ticking a second project never asks; unticking one of two applies at once.
  h.Tick("p2");
  EXPECT_TRUE(h.Dialogs().empty());
  EXPECT_EQ(NamesOf(h.Stored("a1").ProjectIds), (std::vector<std::string>{"p1", "p2"}));
  h.Tick("p1");
  EXPECT_TRUE(h.Dialogs().empty());
  EXPECT_EQ(NamesOf(h.Stored("a1").ProjectIds), std::vector<std::string>{"p2"});

  h.Tick("p2");
  ASSERT_EQ(h.Dialogs().size(), 1u);
  h.Choose(*h.DialogAt(0), "Remove");
  EXPECT_EQ(NamesOf(h.Stored("a1").ProjectIds), std::vector<std::string>{});
}

// The agent editor and the schedule editor offer every project (read with its documents): each is
// read on the pool while the frame draws on, and the dialog shows when the read lands. A read that
// fails says why; an agent deleted meanwhile says it is gone rather than opening a new agent.
TEST(ChatAgentsWiring, TheEditorsAreReadOffTheFrame) {
  AgentsHost h({Writer("a1", "Dispatcher", {"p1"})}, true);
  h.cache->TakeReaders();
  h.cache->Hold();
  ChatAgentsWiring::OpenAgentEditor(h.state, "a1");
  for (int i = 0; i < 5; ++i) h.Frame();
  EXPECT_TRUE(h.Dialogs().empty());
  h.cache->Release();
  auto dialog = h.Shown("Dispatcher");
  ASSERT_NE(dialog, nullptr);
  auto editor = std::dynamic_pointer_cast<ChatAgentEditor>(dialog->Content());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->TickedProjectIds(), std::vector<std::string>{"p1"});
  dialog->Close();
  h.Frame();

  h.cache->Hold();
  ChatSchedulesWiring::ShowScheduleEditor(h.state, "a1");
  for (int i = 0; i < 5; ++i) h.Frame();
  EXPECT_TRUE(h.Dialogs().empty());
  h.cache->Release();
  auto schedule = h.Shown("Schedule a run");
  ASSERT_NE(schedule, nullptr);
  schedule->Close();
  h.Frame();
  const auto readers = h.cache->TakeReaders();
  EXPECT_FALSE(readers.empty());
  for (const std::thread::id reader : readers) EXPECT_NE(reader, std::this_thread::get_id());

  ChatAgentsWiring::OpenAgentEditor(h.state, "deleted");
  auto gone = h.Shown("Agent");
  ASSERT_NE(gone, nullptr);
  gone->Close();
  h.Frame();
  h.cache->FailWith("the disk went away");
  ChatAgentsWiring::OpenAgentEditor(h.state, std::nullopt);
  auto refused = h.Shown("Agent");
  ASSERT_NE(refused, nullptr);
  h.cache->FailWith(std::nullopt);
  refused->Close();
  h.host.app.Work->WhenIdleAsync().Wait();
}

TEST(ChatAgentsWiring, SavingAnAgentInTwoProjectsLeavesTheDefaultsAlone) {
  AgentsHost h({Writer("a1", "Dispatcher", {"p1", "p2"})});
  ChatAgentsWiring::OpenAgentEditor(h.state, "a1");
  auto dialog = h.Shown("Dispatcher");
  ASSERT_NE(dialog, nullptr);
  auto editor = std::dynamic_pointer_cast<ChatAgentEditor>(dialog->Content());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->TickedProjectIds().size(), 2u);
  editor->SetSelectedTab(1);
  for (int i = 0; i < 30; ++i) h.Frame();
  h.surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/chat-agent-editor-access.png");
  editor->DefaultAgentToggle()->SetIsOn(true);
  editor->NameBox()->SetText("Night dispatcher");
  h.Choose(*dialog, "Save");
  EXPECT_EQ(h.Stored("a1").Name, "Night dispatcher");
  for (const ChatProjectData& project : h.Projects()) EXPECT_FALSE(project.DefaultAgentId) << *project.Id;
  ASSERT_TRUE(h.Landed());
  EXPECT_EQ(h.Row("a1").Name, "Night dispatcher");
}

TEST(ChatAgentsWiring, ANamelessAgentStaysInTheEditor) {
  AgentsHost h({});
  h.Page().NewAgentButton()->Clicked.Invoke();
  auto dialog = h.Shown("New agent");
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(h.Dialogs().size(), 1u);
  h.Choose(*dialog, "Save");
  ASSERT_EQ(h.Dialogs().size(), 1u);
  auto editor = std::dynamic_pointer_cast<ChatAgentEditor>(dialog->Content());
  EXPECT_EQ(editor->NameError()->Text(), "Give the agent a name before saving.");
}

// The editor opens with the keys in its name box: a keyboard user types the name at once.
TEST(ChatAgentsWiring, ANewAgentsNameIsTypedAtOnce) {
  AgentsHost h({});
  h.Page().NewAgentButton()->Clicked.Invoke();
  auto dialog = h.Shown("New agent");
  ASSERT_NE(dialog, nullptr);
  auto editor = std::dynamic_pointer_cast<ChatAgentEditor>(dialog->Content());
  ASSERT_NE(editor, nullptr);
  h.host.app.Scene->TypeText(u"Checker");
  h.Frame();
  EXPECT_EQ(editor->NameBox()->Text(), "Checker");
}

TEST(ChatAgentsWiring, ScheduleFromTheAgentEditorPreselectsTheAgent) {
  AgentsHost h({Writer("a1", "Dispatcher", {"p1"}), Writer("a2", "Auditor", {})});
  ChatAgentsWiring::OpenAgentEditor(h.state, "a2");
  auto dialog = h.Shown("Auditor");
  ASSERT_NE(dialog, nullptr);
  for (const auto& button : dialog->LeftButtons())
    if (button->Text() == "Schedule\u2026") button->Clicked.Invoke();
  auto schedule = h.Shown("Schedule a run");
  ASSERT_NE(schedule, nullptr);
  ASSERT_EQ(h.Dialogs().size(), 1u);
  auto editor = std::dynamic_pointer_cast<ChatScheduleEditor>(schedule->Content());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->SelectedAgentId(), "a2");
  EXPECT_EQ(editor->SelectedProjectId(), std::nullopt);

  h.Choose(*schedule, "Save");
  h.host.app.Work->WhenIdleAsync().Wait();
  h.Frame();
  ASSERT_EQ(h.Dialogs().size(), 1u);
  EXPECT_EQ(editor->ErrorLine()->Text(),
            "A schedule needs a prompt: there is nobody to type one when it fires.");

  editor->NameBox()->SetText("Nightly audit");
  editor->PromptBox()->SetText("Check yesterday's moves.");
  h.Choose(*schedule, "Save");
  h.host.app.Work->WhenIdleAsync().Wait();
  h.Frame();
  EXPECT_TRUE(h.Dialogs().empty());
  auto stored = h.state->Store->ListSchedulesAsync({}).Result();
  ASSERT_TRUE(stored && stored->size() == 1u);
  EXPECT_EQ((*stored)[0].AgentId, "a2");
}

// An agent's or a project's deletion that the deletion markers' lock holds up is waited for by name, as
// the window's close waits for it; when it fails, the agent or project stays listed, its card or row says
// why, and the failure is kept for the close to name.
TEST(ChatAgentsWiring, ADeletionTheMarkersLockHoldsUpSaysSoWhereItWasAskedAndKeepsTheItem) {
  const std::string held =
      "'tombstones.json.lock' is held by another program: could not lock the chat deletion markers within 10 "
      "seconds (in '/profile/cache').";
  AgentsHost h({Writer("a1", "Dispatcher", {"p1"})}, true);
  h.state->Work->KeepFailures();
  h.cache->RefuseDeletions(held);
  const auto frameUntil = [&](const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      h.Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  };
  const auto pending = [&](const std::string& what) {
    const std::vector<std::string> named = h.state->Work->PendingWhat();
    return std::find(named.begin(), named.end(), what) != named.end();
  };

  h.Page().AgentActionRequested.Invoke("a1", ChatAgentAction::Delete);
  auto confirm = h.Shown("Delete Dispatcher?");
  ASSERT_TRUE(confirm);
  h.cache->Hold();
  h.Choose(*confirm, "Delete");
  EXPECT_TRUE(pending("the deletion of the agent \u201cDispatcher\u201d"));
  h.cache->Release();
  ASSERT_TRUE(frameUntil([&] {
    for (const ChatAgentRow& row : h.Page().Rows())
      if (row.Id == "a1" && !row.Note.empty()) return true;
    return false;
  }));
  EXPECT_EQ(h.Row("a1").Note, "Not deleted: " + held);
  EXPECT_EQ(h.Stored("a1").Id, "a1");
  h.Frame();
  h.surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/chat-agents-not-deleted.png");

  ChatProjectsWiring::ShowProjects(h.state);
  ChatProjectsWiring::OpenProject(h.state, "p2");
  auto project = h.Shown("Project \u2014 Antwerp depot");
  ASSERT_TRUE(project);
  h.cache->Hold();
  project->LeftButtons().at(0)->Clicked.Invoke();  // Delete project
  EXPECT_TRUE(pending("the deletion of the project \u201cAntwerp depot\u201d"));
  h.cache->Release();
  const auto projectNoted = [&] {
    bool noted = false;
    std::function<void(const tirsane::UiElement&)> look = [&](const tirsane::UiElement& element) {
      if (const auto* block = dynamic_cast<const tirsane::TextBlock*>(&element))
        noted = noted || block->Text() == "Not deleted: " + held;
      for (const auto& child : element.Children()) look(*child);
    };
    look(*h.state->Shell->ProjectsHost()->Content());
    return noted;
  };
  EXPECT_TRUE(frameUntil(projectNoted));
  EXPECT_EQ(h.Projects().size(), 2u);
  h.Frame();
  h.surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/chat-projects-not-deleted.png");

  h.cache->RefuseDeletions(std::nullopt);
  const std::vector<application::PendingWork::Failure> failures = h.state->Work->Failures();
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_EQ(failures[0].What, "the deletion of the agent \u201cDispatcher\u201d");
  EXPECT_EQ(failures[1].What, "the deletion of the project \u201cAntwerp depot\u201d");
}

}  // namespace
}  // namespace modules::chat
