// The chat module's dialogs and workflow canvas as a keyboard user meets them: the New workflow dialog
// made by Tab, the arrows and Enter; an empty name keeps New workflow, New project and New skill open
// with a sentence saying what is missing; the menu key and Shift+F10 open the canvas's step menu. Keys
// and typed characters go through the scene's own entries, as the window sends them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../ChatWiringFixture.h"
#include "modules/chat/screens/ChatAppShell.h"
#include "modules/chat/screens/ChatCompositionState.h"
#include "modules/chat/screens/ChatProjectsWiring.h"
#include "modules/chat/screens/ChatSkillsWiring.h"
#include "modules/chat/screens/ChatWorkflowsWiring.h"
#include "modules/chat/screens/settings/ChatSettingsPage.h"
#include "modules/chat/screens/workflows/ChatWorkflowsPage.h"
#include "modules/chat/screens/workflows/WorkflowCanvas.h"
#include "modules/chat/screens/workflows/WorkflowLibraryPanel.h"
#include "modules/chat/screens/workflows/WorkflowNewDialogBody.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/controls/MenuPopup.h"
#include "tirsane/controls/RadioButton.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/gfx/FrameWork.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/layout/PageHost.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/shell/NavigationView.h"

namespace modules::chat {
namespace {

using tirsane::Key;
using tirsane::KeyModifiers;

class ChatDialogsKeyboardTest : public wiring_test::WiredModuleTest {
 protected:
  tirsane::UiScene& Scene() { return *host_.app.Scene; }
  void Frame() { wiring_test::Render(*state_, Scene()); }
  void Press(tirsane::Key key, KeyModifiers modifiers = KeyModifiers::None) {
    Scene().KeyDown({key, modifiers});
    Scene().KeyUp({key, modifiers});
    wiring_test::Settle(*state_);
    Frame();
  }
  // Typed as the window hands characters to the focused element.
  void Type(const std::string& text) {
    for (char c : text) Scene().Focused()->OnTextInput(static_cast<char16_t>(c));
    Frame();
  }
  std::shared_ptr<tirsane::Dialog> TopDialog() {
    if (Scene().Dialogs().empty()) return nullptr;
    return std::dynamic_pointer_cast<tirsane::Dialog>(Scene().Dialogs().back().Element);
  }
  void ShowWorkflows() {
    state_->Shell->ShowPage(state_->Shell->WorkflowsHost());
    Frame();
  }
  // The library's New button, the one a wide page shows, focused by the keyboard and pressed with Enter.
  WorkflowNewDialogBody& OpenNewWorkflowByKeyboard() {
    auto& page = *state_->WorkflowsPage;
    Scene().SetFocusByKeyboard(page.Library()->NewButton().get());
    Press(Key::Enter);
    auto dialog = TopDialog();
    EXPECT_NE(dialog, nullptr);
    return *std::dynamic_pointer_cast<WorkflowNewDialogBody>(dialog->Content());
  }
  // The module built, its Workflows page shown with a new Blank workflow open: its canvas.
  WorkflowCanvas& OpenBlankWorkflow() {
    Build();
    ShowWorkflows();
    state_->Work->Track(ChatWorkflowsWiring::CreateWorkflowAsync(state_, "Blank", false));
    wiring_test::Settle(*state_);
    Frame();
    return *state_->WorkflowsPage->Canvas();
  }
  std::vector<std::string> LibraryNames() {
    std::vector<std::string> names;
    for (const auto& row : state_->WorkflowsPage->Library()->Rows()) names.push_back(row.first.Name);
    return names;
  }
};

TEST_F(ChatDialogsKeyboardTest, TheNewWorkflowDialogIsDoneByTabTheArrowsAndEnter) {
  struct Case {
    const char* name;
    std::string typed;
    std::vector<tirsane::Key> keys;  // after typing, the last one the key that ends the dialog
    bool created;
    std::size_t steps;  // of the workflow opened
  };
  const Case cases[] = {
      {"Enter in the name box creates a blank workflow", "Flow", {Key::Enter}, true, 0},
      {"Tab to Blank, Down to From sample, Enter creates the sample's copy",
       "Triage",
       {Key::Tab, Key::Down, Key::Enter},
       true,
       10},
      {"Tab to Blank, Tab to From sample, Space, Enter",
       "Triage two",
       {Key::Tab, Key::Tab, Key::Space, Key::Enter},
       true,
       10},
      {"Escape makes nothing", "Nothing", {Key::Escape}, false, 0},
  };
  Build();
  ShowWorkflows();
  for (const Case& c : cases) {
    auto& page = *state_->WorkflowsPage;
    const auto before = LibraryNames();
    auto& body = OpenNewWorkflowByKeyboard();
    ASSERT_EQ(Scene().Focused(), body.NameBox().get()) << c.name;
    Type(c.typed);
    for (tirsane::Key key : c.keys) Press(key);
    EXPECT_TRUE(Scene().Dialogs().empty()) << c.name;
    const auto after = LibraryNames();
    EXPECT_EQ(after.size(), before.size() + (c.created ? 1 : 0)) << c.name;
    if (c.created) {
      EXPECT_EQ(page.Name(), c.typed) << c.name;
      EXPECT_EQ(page.Canvas()->Graph().Nodes.size(), c.steps) << c.name;
    }
    // Focus is back on the button that opened the dialog, ringed as the keyboard left it.
    EXPECT_EQ(Scene().Focused(), page.Library()->NewButton().get()) << c.name;
    EXPECT_TRUE(Scene().IsFocusRingShown()) << c.name;
  }
  // A library row is opened by Enter, and focus stays on that workflow's row when the rows are made
  // anew; the menu key opens the row's menu.
  const auto rowOf = [this](const std::string& name) -> tirsane::UiElement* {
    for (const auto& [row, view] : state_->WorkflowsPage->Library()->Rows())
      if (row.Name == name) return view.get();
    return nullptr;
  };
  ASSERT_NE(rowOf("Flow"), nullptr);
  Scene().SetFocusByKeyboard(rowOf("Flow"));
  Press(Key::Enter);
  EXPECT_EQ(state_->WorkflowsPage->Name(), "Flow");
  EXPECT_EQ(Scene().Focused(), rowOf("Flow"));
  EXPECT_TRUE(Scene().IsFocusRingShown());
  Press(Key::Menu);
  ASSERT_EQ(Scene().Popups().size(), 1u);
  Press(Key::Escape);

  // The dialog's Tab stops take in both choices.
  auto& body = OpenNewWorkflowByKeyboard();
  std::vector<tirsane::UiElement*> stops;
  for (int i = 0; i < 8; ++i) {
    Press(Key::Tab);
    stops.push_back(Scene().Focused());
  }
  EXPECT_NE(std::find(stops.begin(), stops.end(), body.BlankChoice().get()), stops.end());
  EXPECT_NE(std::find(stops.begin(), stops.end(), body.SampleChoice().get()), stops.end());
  wiring_test::Render(*state_, Scene(), "chat-workflows-new-dialog-sample-focused.png");
  Press(Key::Escape);
}

TEST_F(ChatDialogsKeyboardTest, AnEmptyNameKeepsTheDialogOpenAndSaysWhatIsMissing) {
  struct Case {
    const char* name;
    std::function<void()> open;
    std::string sentence;
    bool byEnter;  // else the primary button is clicked
  };
  Build();
  const Case cases[] = {
      {"New workflow, Create clicked", [this] { state_->WorkflowsPage->NewWorkflowRequested.Invoke(); },
       "Give the workflow a name.", false},
      {"New workflow, Enter in the empty box",
       [this] { state_->WorkflowsPage->NewWorkflowRequested.Invoke(); }, "Give the workflow a name.", true},
      {"New project, Save clicked", [this] { ChatProjectsWiring::OpenProject(state_, std::nullopt); },
       "Give the project a name.", false},
      {"New skill, Create with only the example shown",
       [this] {
         state_->Rail->SetSelectedIndex(state_->RailIndex("Settings"));
         Frame();
         ChatSkillsWiring::RequestNew(state_);
       },
       "Give the skill a name \u2014 \u201crelease-checklist\u201d is only an example.", false},
  };
  for (const Case& c : cases) {
    ShowWorkflows();
    c.open();
    Frame();
    auto dialog = TopDialog();
    ASSERT_NE(dialog, nullptr) << c.name;
    const float height = dialog->Bounds().Height();
    auto* box = [&]() -> tirsane::UiElement* {
      std::function<tirsane::UiElement*(tirsane::UiElement&)> find =
          [&](tirsane::UiElement& e) -> tirsane::UiElement* {
        if (dynamic_cast<tirsane::TextBox*>(&e)) return &e;
        for (const auto& child : e.Children())
          if (auto* found = find(*child)) return found;
        return nullptr;
      };
      return find(*dialog->Content());
    }();
    ASSERT_NE(box, nullptr) << c.name;
    if (c.byEnter) {
      Scene().SetFocus(box);
      Press(Key::Enter);
    } else {
      const auto& primary = *dialog->Buttons().back();
      const tirsane::gfx::Point at{primary.Bounds().MidX(), primary.Bounds().MidY()};
      Scene().PointerMove(at);
      Scene().PointerDown({at});
      Scene().PointerUp({at});
      Frame();
    }
    ASSERT_EQ(TopDialog(), dialog) << c.name << ": the dialog stays open";
    EXPECT_EQ(dialog->Problem(), c.sentence) << c.name;
    EXPECT_GT(dialog->Bounds().Height(), height) << c.name << ": the sentence has room of its own";
    EXPECT_EQ(Scene().Focused(), box) << c.name << ": the empty box takes focus";
    wiring_test::Render(*state_, Scene(),
                        std::string("chat-dialog-empty-name-") + std::to_string(&c - cases) + ".png");
    Press(Key::Escape);
    EXPECT_EQ(TopDialog(), nullptr) << c.name;
  }
  EXPECT_TRUE(LibraryNames().empty());
}

TEST_F(ChatDialogsKeyboardTest, TheMenuKeyAndShiftF10OpenTheCanvasStepMenuAtTheSelectedStepOrTheCentre) {
  auto& canvas = OpenBlankWorkflow();
  struct Case {
    const char* name;
    tirsane::KeyEvent key;
    bool stepSelected;
    std::vector<tirsane::Key> walk;  // then, in the menu
    std::size_t steps;               // the graph's steps after the walk
  };
  const Case cases[] = {
      {"menu key, no step: Add node, the first kind",
       {Key::Menu},
       false,
       {Key::Down, Key::Enter, Key::Enter},
       1},
      {"Shift+F10 at the selected step: Add node beside it",
       {Key::F10, KeyModifiers::Shift},
       true,
       {Key::Down, Key::Right, Key::End, Key::Enter},
       2},
      {"Shift+F10 at the selected step, Duplicate",
       {Key::F10, KeyModifiers::Shift},
       true,
       {Key::Down, Key::Down, Key::Down, Key::Down, Key::Enter},
       3},
      {"Escape closes the menu, nothing added", {Key::Menu}, false, {Key::Escape}, 3},
  };
  for (const Case& c : cases) {
    if (!c.stepSelected) canvas.SetSelection(WorkflowSelection::Empty());
    Scene().SetFocusByKeyboard(&canvas);
    Frame();
    Scene().KeyDown(c.key);
    Frame();
    ASSERT_EQ(Scene().Popups().size(), 1u) << c.name;
    const auto* menu = dynamic_cast<const tirsane::MenuPopup*>(Scene().Popups().back().Element.get());
    ASSERT_NE(menu, nullptr) << c.name;
    const tirsane::gfx::Rect view = canvas.Bounds();
    const tirsane::gfx::Rect at = menu->Bounds();
    if (!c.stepSelected) {
      EXPECT_NEAR(at.Left, view.MidX(), 1) << c.name << ": the menu opens at the canvas's centre";
      EXPECT_NEAR(at.Top, view.MidY(), 1) << c.name;
    } else {
      ASSERT_FALSE(canvas.SelectedNodeIds().empty()) << c.name;
      const auto step = canvas.Graph().Node(canvas.SelectedNodeIds().front());
      ASSERT_NE(step, nullptr) << c.name;
      const auto card = canvas.ToScreen({step->X, step->Y});
      EXPECT_GE(at.Left, card.X) << c.name << ": the menu opens on the selected step's card";
      EXPECT_GE(at.Top, card.Y) << c.name;
      EXPECT_LE(at.Left, card.X + 140 * canvas.Zoom()) << c.name;
    }
    for (tirsane::Key key : c.walk) {
      Scene().KeyDown({key});
      Frame();
    }
    EXPECT_TRUE(Scene().Popups().empty()) << c.name;
    EXPECT_EQ(canvas.Graph().Nodes.size(), c.steps) << c.name;
    EXPECT_EQ(Scene().Focused(), &canvas) << c.name << ": focus stays on the canvas";
  }
}

// Blank, then Agent and Output added, joined and parted again by keys alone: the arrows select a step,
// its menu's "Connect to…" draws the connection to the step the arrows pick, Enter makes it; the
// other end's "Remove connection" takes it away.
TEST_F(ChatDialogsKeyboardTest, TwoStepsAreConnectedAndPartedByKeysAlone) {
  auto& canvas = OpenBlankWorkflow();
  Scene().SetFocusByKeyboard(&canvas);
  const auto walk = [&](tirsane::KeyEvent open, std::vector<Key> keys) {
    Press(open.Key, open.Modifiers);
    ASSERT_EQ(Scene().Popups().size(), 1u);
    for (Key key : keys) Press(key);
  };
  walk({Key::Menu}, {Key::Down, Key::Enter, Key::Enter});                                // Add node, Agent
  walk({Key::F10, KeyModifiers::Shift}, {Key::Down, Key::Right, Key::End, Key::Enter});  // Output beside it
  ASSERT_EQ(canvas.Graph().Nodes.size(), 2u);
  const auto agent = canvas.Graph().Nodes[0];
  const auto output = canvas.Graph().Nodes[1];
  EXPECT_EQ(canvas.SelectedNodeIds(), std::vector<std::string>{output->Id});
  Press(Key::Left);
  EXPECT_EQ(canvas.SelectedNodeIds(), std::vector<std::string>{agent->Id}) << "the arrows select a step";

  // Add node, Cut, Copy, Duplicate, Connect to…
  walk({Key::F10, KeyModifiers::Shift}, {Key::Down, Key::Down, Key::Down, Key::Down, Key::Down, Key::Enter});
  EXPECT_TRUE(Scene().Popups().empty());
  ASSERT_TRUE(canvas.IsConnectingByKeys());
  EXPECT_TRUE(canvas.Graph().Edges.empty()) << "nothing is joined before Enter";
  wiring_test::Render(*state_, Scene(), "workflow-connect-by-keys.png");
  Press(Key::Enter);
  EXPECT_FALSE(canvas.IsConnectingByKeys());
  ASSERT_EQ(canvas.Graph().Edges.size(), 1u);
  EXPECT_EQ(canvas.Graph().Edges[0]->From.NodeId, agent->Id);
  EXPECT_EQ(canvas.Graph().Edges[0]->To.NodeId, output->Id);
  EXPECT_EQ(Scene().Focused(), &canvas);

  Press(Key::Right);
  EXPECT_EQ(canvas.SelectedNodeIds(), std::vector<std::string>{output->Id});
  // Add node, Cut, Copy, Duplicate, Remove connection ▸ Agent → Output
  walk({Key::F10, KeyModifiers::Shift},
       {Key::Down, Key::Down, Key::Down, Key::Down, Key::Down, Key::Right, Key::Enter});
  EXPECT_TRUE(canvas.Graph().Edges.empty());
  EXPECT_EQ(Scene().Focused(), &canvas);
}

// The New workflow dialog standing still over its page: it stays where it is frame after frame, and a
// frame lays the page back from its copy rather than drawing it again, so the frame measures fewer text
// runs than the page drawn whole with the dialog over it.
TEST_F(ChatDialogsKeyboardTest, TheNewWorkflowDialogStandsStillAndItsPageIsLaidBack) {
  Build();
  ShowWorkflows();
  auto target = tirsane::gfx::Surface::Create(1280, 820);
  const auto settle = [&] {
    for (int i = 0; i < 6; ++i) Scene().Render(target->Canvas(), 0.5f);
  };
  settle();
  const tirsane::gfx::FrameWork page = Scene().LastFrameWork();
  state_->WorkflowsPage->NewWorkflowRequested.Invoke();
  settle();
  auto dialog = TopDialog();
  ASSERT_NE(dialog, nullptr);
  tirsane::gfx::FrameWork::Take();
  dialog->Draw(target->Canvas());
  const tirsane::gfx::FrameWork own = tirsane::gfx::FrameWork::Take();
  for (int frame = 0; frame < 4; ++frame) {
    const tirsane::gfx::Rect before = dialog->Bounds();
    Scene().Render(target->Canvas(), 0.0f);
    EXPECT_EQ(dialog->Bounds(), before) << "frame " << frame;
    EXPECT_LT(Scene().LastFrameWork().TextRuns, page.TextRuns + own.TextRuns) << "frame " << frame;
  }
}

}  // namespace
}  // namespace modules::chat
