#include "modules/chat/screens/ChatAgentsWiring.h"

#include <gtest/gtest.h>

#include "ChatModuleFixture.h"
#include "application/PendingWork.h"
#include "modules/chat/contracts/ChatProjectData.h"
#include "modules/chat/contracts/IChatStore.h"
#include "modules/chat/contracts/StoredRecords.h"
#include "modules/chat/screens/ChatAgentCards.h"
#include "modules/chat/screens/ChatAgentEditor.h"
#include "modules/chat/screens/ChatAgentsPage.h"
#include "modules/chat/screens/ChatAppShell.h"
#include "modules/chat/screens/ChatCompositionState.h"
#include "modules/chat/screens/ChatScheduleEditor.h"
#include "modules/chat/screens/ChatSchedulesWiring.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/CheckBox.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/controls/ToggleSwitch.h"
#include "tirsane/editor/TextArea.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/layout/PageHost.h"
#include "tirsane/layout/StackPanel.h"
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
  explicit AgentsHost(std::vector<ChatAgentData> agents) : host(folder.Path(), Utc(6)) {
    auto store = host.Provider().GetRequiredService<IChatStore>();
    for (auto project : {ChatProjectData::Create("p1", "Rotterdam lane", Utc(1)),
                         ChatProjectData::Create("p2", "Antwerp depot", Utc(1))})
      store->SaveProjectAsync(project, {}).Wait();
    for (const ChatAgentData& agent : agents) store->SaveAgentAsync(agent, {}).Wait();
    state = host.Build();
    state->Shell->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 820));
    state->Rail->SetSelectedIndex(state->RailIndex("Agents"));
    Frame();
  }
  void Frame() { host.app.Scene->Render(surface->Canvas(), 0.016f); }
  ChatAgentsPage& Page() {
    return *std::dynamic_pointer_cast<ChatAgentsPage>(state->Shell->AgentsHost()->Content());
  }
  const std::vector<tirsane::UiScene::DialogEntry>& Dialogs() { return host.app.Scene->Dialogs(); }
  std::shared_ptr<tirsane::Dialog> DialogAt(std::size_t index) {
    return std::dynamic_pointer_cast<tirsane::Dialog>(Dialogs().at(index).Element);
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
    for (const ChatAgentProjectTick& tick : Page().ProjectTicks())
      if (tick.Id == projectId) return tick.Ticked;
    return false;
  }
  // Clicks the check box of that project in the scope panel.
  void Tick(const std::string& projectId) {
    std::size_t row = 0;
    while (row < Page().ProjectTicks().size() && Page().ProjectTicks()[row].Id != projectId) ++row;
    auto& tick = static_cast<ChatAgentsPage::ProjectTickRow&>(*Page().TickList()->Children().at(row));
    tick.Check()->OnClick();
    Frame();
  }

  ChatFolder folder;
  ChatHost host;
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
  ASSERT_EQ(h.Page().ProjectTicks().size(), 2u);
  EXPECT_TRUE(h.Ticked("p1"));
  EXPECT_FALSE(h.Ticked("p2"));
  auto surface = tirsane::gfx::Surface::Create(1280, 820);
  h.host.app.Scene->Render(surface->Canvas(), 0.016f);
  surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/chat-agents-wired.png");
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

TEST(ChatAgentsWiring, SavingAnAgentInTwoProjectsLeavesTheDefaultsAlone) {
  AgentsHost h({Writer("a1", "Dispatcher", {"p1", "p2"})});
  auto dialog = ChatAgentsWiring::OpenAgentEditor(h.state, "a1");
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
  EXPECT_EQ(h.Row("a1").Name, "Night dispatcher");
}

TEST(ChatAgentsWiring, ANamelessAgentStaysInTheEditor) {
  AgentsHost h({});
  h.Page().NewAgentButton()->Clicked.Invoke();
  ASSERT_EQ(h.Dialogs().size(), 1u);
  auto dialog = h.DialogAt(0);
  EXPECT_EQ(dialog->Title(), "New agent");
  h.Choose(*dialog, "Save");
  ASSERT_EQ(h.Dialogs().size(), 1u);
  auto editor = std::dynamic_pointer_cast<ChatAgentEditor>(dialog->Content());
  EXPECT_EQ(editor->NameError()->Text(), "Give the agent a name before saving.");
}

TEST(ChatAgentsWiring, ScheduleFromTheAgentEditorPreselectsTheAgent) {
  AgentsHost h({Writer("a1", "Dispatcher", {"p1"}), Writer("a2", "Auditor", {})});
  auto dialog = ChatAgentsWiring::OpenAgentEditor(h.state, "a2");
  ASSERT_NE(dialog, nullptr);
  h.Frame();
  for (const auto& button : dialog->LeftButtons())
    if (button->Text() == "Schedule\u2026") button->Clicked.Invoke();
  h.Frame();
  ASSERT_EQ(h.Dialogs().size(), 1u);
  auto schedule = h.DialogAt(0);
  EXPECT_EQ(schedule->Title(), "Schedule a run");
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

}  // namespace
}  // namespace modules::chat
