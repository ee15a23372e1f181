// Where the keys go once the user has said where to go next: a new chat is typed into at once, and every
// row Home's Pick up shows is reached by Tab and opened by Enter. Keys, presses and typed text go through
// the scene's own entries, as the window sends them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ChatWiringFixture.h"
#include "modules/chat/contracts/ChatAgentData.h"
#include "modules/chat/contracts/ChatApproval.h"
#include "modules/chat/contracts/ChatProjectData.h"
#include "modules/chat/contracts/IChatStore.h"
#include "modules/chat/screens/ApprovalView.h"
#include "modules/chat/screens/BubbleRow.h"
#include "modules/chat/screens/ChatAgentCards.h"
#include "modules/chat/screens/ChatAgentsPage.h"
#include "modules/chat/screens/ChatAppShell.h"
#include "modules/chat/screens/ChatCompositionState.h"
#include "modules/chat/screens/ChatHomePage.h"
#include "modules/chat/screens/ChatPaneFixture.h"
#include "modules/chat/screens/ChatPanel.h"
#include "modules/chat/screens/ChatRunRow.h"
#include "modules/chat/screens/ChatWorkbench.h"
#include "modules/chat/screens/HomeListRow.h"
#include "modules/chat/screens/settings/ChatAccountsSettings.h"
#include "modules/chat/screens/settings/ChatSettingsPage.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/HyperlinkButton.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/WindowedStack.h"
#include "tirsane/editor/TextArea.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/layout/PageHost.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/shell/NavigationView.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {
namespace {

using tirsane::Key;
using tirsane::gfx::Rect;

class ChatNewChatFocusTest : public wiring_test::WiredModuleTest {
 protected:
  tirsane::UiScene& Scene() { return *host_.app.Scene; }
  void Frame() { wiring_test::Render(*state_, Scene()); }
  void Press(Key key) {
    Scene().KeyDown({key});
    Scene().KeyUp({key});
    Frame();
  }
  void Click(const tirsane::UiElement& element) {
    const Rect b = element.Bounds();
    const tirsane::gfx::Point at{b.MidX(), b.MidY()};
    Scene().PointerMove(at);
    Scene().PointerDown({at, tirsane::PointerButton::Left, tirsane::KeyModifiers::None});
    Scene().PointerUp({at, tirsane::PointerButton::Left, tirsane::KeyModifiers::None});
    Frame();
  }
  void Select(const std::string& entry) {
    state_->Rail->SetSelectedIndex(state_->RailIndex(entry));
    Frame();
  }
};

TEST_F(ChatNewChatFocusTest, ANewChatIsTypedIntoAtOnceHoweverItWasStarted) {
  enum class Road { RailKey, RailPress, ButtonKey, ButtonPress };
  struct Case {
    const char* Name;
    Road Way;
    Key With;
  };
  const Case cases[] = {
      {"the rail's New Chat by Enter", Road::RailKey, Key::Enter},
      {"the rail's New Chat by Space", Road::RailKey, Key::Space},
      {"the rail's New Chat pressed", Road::RailPress, Key::Enter},
      {"the sidebar's New chat by Enter", Road::ButtonKey, Key::Enter},
      {"the sidebar's New chat by Space", Road::ButtonKey, Key::Space},
      {"the sidebar's New chat pressed", Road::ButtonPress, Key::Enter},
  };
  Build();
  Frame();
  auto& rail = *state_->Rail;
  const auto newChat = state_->RailIndex("New Chat");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    switch (c.Way) {
      case Road::RailKey:
        Select("Home");
        Scene().SetFocusByKeyboard(&rail);
        for (int i = 0; i < 20 && rail.KeyboardIndex() != newChat; ++i) Press(Key::Up);
        ASSERT_EQ(rail.KeyboardIndex(), newChat);
        Press(c.With);
        break;
      case Road::RailPress:
        Select("Home");
        Click(*rail.RowOf(newChat));
        break;
      case Road::ButtonKey:
        Select("Chats");
        Scene().SetFocusByKeyboard(state_->Workbench->NewChatButton().get());
        Press(c.With);
        break;
      case Road::ButtonPress:
        Select("Chats");
        Click(*state_->Workbench->NewChatButton());
        break;
    }
    EXPECT_EQ(rail.SelectedIndex(), state_->RailIndex("Chats"));
    const auto& composer = state_->Workbench->ActivePane()->Composer();
    ASSERT_EQ(Scene().Focused(), composer.get());
    Scene().TypeText(u"hi");
    Frame();
    EXPECT_EQ(composer->Text(), "hi");
    composer->SetText("");
  }
}

// A link on Home that opens another page takes the keys there: to the control it names ("add one": the
// Accounts category's Add account) or to the page's first control, ringed as Enter left it, and Tab goes
// on through that page rather than starting again at the rail.
TEST_F(ChatNewChatFocusTest, ALinkThatOpensAPageTakesTheKeysThere) {
  Build();
  struct Case {
    const char* Name;
    std::function<tirsane::HyperlinkButton*()> Link;
    std::function<const tirsane::UiElement*()> Page;
    std::function<const tirsane::UiElement*()> Named;  // none: the page's first Tab stop
  };
  ChatCompositionState& s = *state_;
  const auto settingsPage = [&s] { return s.Shell->SettingsHost().get(); };
  const Case cases[] = {
      {"no account yet \u00b7 add one", [&s] { return s.Shell->HomePage()->ProbeLink().get(); }, settingsPage,
       [&s] { return s.SettingsPage->AccountsCategory().AddAccountButton().get(); }},
      {"settings", [&s] { return s.Shell->HomePage()->SettingsLink().get(); }, settingsPage, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Select("Home");
    ASSERT_EQ(c.Link()->Text(), c.Name);
    Scene().SetFocusByKeyboard(c.Link());
    Press(Key::Enter);
    Frame();
    const tirsane::UiElement* focused = Scene().Focused();
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(tirsane::UiScene::IsInSubtree(c.Page(), focused));
    if (c.Named) {
      EXPECT_EQ(focused, c.Named());
    }
    EXPECT_TRUE(Scene().IsFocusRingShown());
    Press(Key::Tab);
    EXPECT_TRUE(tirsane::UiScene::IsInSubtree(c.Page(), Scene().Focused()));
    EXPECT_NE(Scene().Focused(), state_->Rail.get());
  }
}

// The Agents page's cards and the Projects page's rows are stops of their own: Tab from the button above
// reaches the first, Down, End and Home move the keys between them, ringed and in view, and Enter on an
// agent's card selects it with the keys kept there.
TEST_F(ChatNewChatFocusTest, TheAgentsAndProjectsListsTakeTheListKeys) {
  auto store = host_.Provider().GetRequiredService<IChatStore>();
  for (const char* name : {"Dispatcher", "Auditor", "Planner"}) {
    store->SaveAgentAsync(ChatAgentData::Create(std::string("a-") + name, name, module_test::Utc(1)), {})
        .Wait();
    store->SaveProjectAsync(ChatProjectData::Create(std::string("p-") + name, name, module_test::Utc(1)), {})
        .Wait();
  }
  Build();
  Frame();
  // What the list's row that holds the keys shows, by name; none when the keys are elsewhere.
  const auto agentOf = [&]() -> std::string {
    const auto* card = dynamic_cast<const ChatAgentsPage::AgentCard*>(Scene().Focused());
    return card ? card->Row().Name : std::string();
  };
  const auto projectOf = [&]() -> std::string {
    const tirsane::UiElement* row = Scene().Focused();
    if (!row || row->Parent() != state_->Shell->ProjectsList().get() || row->Children().empty()) return {};
    const auto* name = dynamic_cast<const tirsane::TextBlock*>(row->Children().front().get());
    return name ? name->Text() : std::string();
  };
  struct Case {
    const char* Page;
    std::function<tirsane::UiElement*()> Above;
    std::function<std::string()> Focused;
    std::function<bool()> Landed;
  };
  ChatCompositionState& s = *state_;
  const auto agentsPage = [&s] {
    return std::dynamic_pointer_cast<ChatAgentsPage>(s.Shell->AgentsHost()->Content());
  };
  const Case cases[] = {
      {"Agents", [&] { return agentsPage()->NewAgentButton().get(); }, agentOf,
       [&] { return agentsPage()->Rows().size() == 3; }},
      {"Projects",
       [&]() -> tirsane::UiElement* {
         for (const auto& child : s.Shell->ProjectsList()->Children())
           if (auto* button = dynamic_cast<tirsane::Button*>(child.get());
               button && button->Text() == "New project")
             return button;
         return nullptr;
       },
       projectOf, [&] { return s.Shell->ProjectsList()->ItemCount() == 3; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Page);
    Select(c.Page);
    ASSERT_TRUE(wiring_test::ModuleFramesUntil(s, [&] {
      Frame();
      return c.Landed();
    }));
    Frame();
    ASSERT_TRUE(c.Above());
    Scene().SetFocusByKeyboard(c.Above());
    Press(Key::Tab);
    const std::string first = c.Focused();
    ASSERT_FALSE(first.empty());
    Press(Key::Down);
    const std::string second = c.Focused();
    EXPECT_FALSE(second.empty());
    EXPECT_NE(second, first);
    Press(Key::End);
    const std::string last = c.Focused();
    EXPECT_FALSE(last.empty());
    EXPECT_NE(last, second);
    EXPECT_NE(last, first);
    EXPECT_TRUE(Scene().IsFocusRingShown());
    wiring_test::Render(s, Scene(), std::string("list-keys-") + c.Page + ".png");
    Press(Key::Home);
    EXPECT_EQ(c.Focused(), first);
  }
  // Enter selects the card the keys are on, and they stay there.
  Select("Agents");
  Scene().SetFocusByKeyboard(agentsPage()->NewAgentButton().get());
  Press(Key::Tab);
  Press(Key::End);
  const std::string chosen = agentOf();
  Press(Key::Enter);
  ASSERT_TRUE(agentsPage()->SelectedAgentId());
  EXPECT_EQ(*agentsPage()->SelectedAgentId(), "a-" + chosen);
  EXPECT_EQ(agentOf(), chosen);
}

// An approval card answered by a press or by the keys (Tab from the composer reaches it at once): the
// buttons go, and the keys go back to the composer rather than nowhere, so what is typed next lands there
// (ringed when they came by keyboard).
TEST(ChatApprovalKeys, AnAnsweredCardHandsTheKeysBackToTheComposer) {
  struct Case {
    const char* Name;
    bool ByKeys;
    bool Deny;
  };
  const Case cases[] = {
      {"Deny pressed", false, true},
      {"Approve pressed", false, false},
      {"Deny by the keys", true, true},
      {"Approve by the keys", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    auto pane = std::make_shared<ChatPanel>();
    tirsane::UiScene scene;
    scene.SetRoot(pane);
    tirsane::UiElement::Place(*pane, Rect::FromXYWH(0, 0, 900, 700));
    auto surface = tirsane::gfx::Surface::Create(900, 700);
    auto approval = std::make_shared<ChatApproval>("Writes plan.md \u2014 allow write_file?");
    pane->SetStreamer(pane_test::ScriptedStreamer{{pane_test::Ask(approval)}}.AsStreamer());
    pane->Send("go");
    ASSERT_TRUE(pane_test::FramesUntilIdle(*pane));
    scene.Render(surface->Canvas(), 0.016f);
    scene.Render(surface->Canvas(), 0.016f);
    std::shared_ptr<ApprovalView> card;
    for (const auto& child : pane->Rows().back()->Body()->Children())
      if (auto view = std::dynamic_pointer_cast<ApprovalView>(child)) card = view;
    ASSERT_TRUE(card);
    tirsane::Button& button = c.Deny ? *card->DenyButton() : *card->ApproveButton();
    if (c.ByKeys) {
      // Tab from the composer, as the card's tooltip says, reaches Approve, and Tab again Deny.
      scene.SetFocusByKeyboard(pane->Composer().get());
      scene.KeyDown({Key::Tab});
      scene.Render(surface->Canvas(), 0.016f);
      EXPECT_EQ(scene.Focused(), card->ApproveButton().get());
      if (c.Deny) {
        scene.KeyDown({Key::Tab});
        scene.Render(surface->Canvas(), 0.016f);
      }
      ASSERT_EQ(scene.Focused(), &button);
      scene.KeyDown({Key::Enter});
      scene.KeyUp({Key::Enter});
    } else {
      const tirsane::gfx::Point at{button.Bounds().MidX(), button.Bounds().MidY()};
      scene.PointerMove(at);
      scene.PointerDown({at, tirsane::PointerButton::Left, tirsane::KeyModifiers::None});
      scene.PointerUp({at, tirsane::PointerButton::Left, tirsane::KeyModifiers::None});
    }
    ASSERT_TRUE(approval->Decided());
    EXPECT_EQ(approval->Approved(), !c.Deny);
    EXPECT_EQ(scene.Focused(), pane->Composer().get());
    EXPECT_EQ(scene.IsFocusRingShown(), c.ByKeys);
    scene.TypeText(u"next step");
    scene.Render(surface->Canvas(), 0.016f);
    EXPECT_EQ(pane->Composer()->Text(), "next step");
  }
}

// The page at the size the smallest window gives it, with more chats than Pick up has room for under
// two runs that happened while the user was away.
std::shared_ptr<ChatHomePage> CrowdedHome() {
  auto page = std::make_shared<ChatHomePage>();
  for (int i = 1; i <= 6; ++i)
    page->PickUpRows.push_back(
        {"s" + std::to_string(i), "Chat " + std::to_string(i), std::to_string(i) + " h ago"});
  page->ProjectRows = {{"p1", "Rotterdam lane", "3 chats"}};
  for (int i = 0; i < 2; ++i) {
    ChatRunRow run;
    run.Id = "r" + std::to_string(i);
    run.AgentName = "Dispatcher";
    run.Verb = "Ran";
    run.Outcome = ChatRunOutcome::Done;
    page->AwayRuns.push_back(run);
  }
  page->RebuildContent();
  return page;
}

// Every Pick up row drawn is a Tab stop, ringed, whole inside its list, and Enter on it opens its chat; a row
// left out for want of room is no stop. "All chats", which reaches the rest, is read on the column's
// header line just before the rows: only the projects column's link shares that line.
TEST(ChatHomeKeyboard, EveryPickUpRowShownIsReachedByTabAndOpenedByEnter) {
  struct Case {
    float Height;
    bool EveryChatShown;
  };
  for (const Case& c : {Case{626, false}, Case{560, false}, Case{1000, true}}) {
    SCOPED_TRACE(c.Height);
    auto page = CrowdedHome();
    std::vector<std::string> opened;
    page->SessionRequested.Subscribe([&](const std::string& id) { opened.push_back(id); });
    tirsane::UiScene scene;
    scene.SetRoot(page);
    tirsane::UiElement::Place(*page, Rect::FromXYWH(0, 0, 780, c.Height));
    auto surface = tirsane::gfx::Surface::Create(780, static_cast<int>(c.Height));
    scene.Render(surface->Canvas(), 0.016f);

    std::vector<const tirsane::UiElement*> shown;
    const Rect list = page->PickUpList()->Bounds();
    for (const auto& row : page->PickUpList()->Children())
      if (row->IsVisible()) {
        shown.push_back(row.get());
        EXPECT_GE(row->Bounds().Top, list.Top - 0.5f);
        EXPECT_LE(row->Bounds().Bottom, list.Bottom + 0.5f);
      }
    ASSERT_GE(shown.size(), 1u);
    EXPECT_EQ(shown.size() == page->PickUpRows.size(), c.EveryChatShown);

    // Each row reached is ringed: 2 px outside its left edge, halfway down it.
    const auto accent = tirsane::Theme::Current()->Colors.Accent;
    std::vector<const tirsane::UiElement*> stops;
    for (int i = 0; i < 60; ++i) {
      scene.KeyDown({Key::Tab});
      const tirsane::UiElement* focused = scene.Focused();
      if (!stops.empty() && focused == stops.front()) break;
      stops.push_back(focused);
      if (focused && focused->Parent() == page->PickUpList().get()) {
        scene.Render(surface->Canvas(), 0.016f);
        const Rect b = focused->Bounds();
        EXPECT_EQ(surface->ReadPixel(static_cast<int>(b.Left) - 2, static_cast<int>(b.MidY())), accent);
      }
    }
    std::vector<std::size_t> rowStops;
    for (const auto& row : page->PickUpList()->Children()) {
      const auto at = std::find(stops.begin(), stops.end(), row.get());
      EXPECT_EQ(at != stops.end(), row->IsVisible());
      if (at != stops.end()) rowStops.push_back(static_cast<std::size_t>(at - stops.begin()));
    }
    ASSERT_EQ(rowStops.size(), shown.size());
    for (std::size_t i = 1; i < rowStops.size(); ++i) EXPECT_EQ(rowStops[i], rowStops[i - 1] + 1);
    const auto link = std::find(stops.begin(), stops.end(), page->AllChatsLink().get());
    ASSERT_NE(link, stops.end());
    const auto linkAt = static_cast<std::size_t>(link - stops.begin());
    ASSERT_LT(linkAt, rowStops.front());
    for (std::size_t i = linkAt + 1; i < rowStops.front(); ++i) {
      const auto* between = dynamic_cast<const tirsane::HyperlinkButton*>(stops[i]);
      EXPECT_TRUE(between && between->Text() == "Manage") << i;
    }

    scene.SetFocusByKeyboard(const_cast<tirsane::UiElement*>(shown.back()));
    scene.KeyDown({Key::Enter});
    EXPECT_EQ(opened, std::vector<std::string>{"s" + std::to_string(shown.size())});
  }
}

// Home in the smallest window, under more runs since the last visit than the window holds: each
// section (the away runs, Pick up, Projects, Agents and the footer) comes into view by the wheel alone,
// and every control of it is a Tab stop that is in view when the keys reach it.
TEST(ChatHomeKeyboard, EverySectionOfAShortHomeIsReachedByTheWheelAndByTab) {
  auto shell = std::make_shared<ChatAppShell>();
  shell->ShowPage(shell->HomeHost());
  ChatHomePage& page = *shell->HomePage();
  for (int i = 1; i <= 3; ++i)
    page.PickUpRows.push_back({"s" + std::to_string(i), "Chat " + std::to_string(i), "1 h ago"});
  page.ProjectRows = {{"p1", "Rotterdam lane", "3 chats"}, {"p2", "Depot", "0 chats"}};
  page.AgentChips = {{"g1", "Dispatcher"}, {"g2", "Auditor"}};
  for (int i = 0; i < 11; ++i) {
    ChatRunRow run;
    run.Id = "r" + std::to_string(i);
    run.AgentName = "Dispatcher";
    run.Verb = "Ran";
    page.AwayRuns.push_back(run);
  }
  page.RebuildContent();
  tirsane::UiScene scene;
  scene.SetRoot(shell);
  // The chat module's part of a 1024 x 700 window, below the app bar and beside the window's rail.
  tirsane::UiElement::Place(*shell, Rect::FromXYWH(0, 0, 975, 625));
  auto surface = tirsane::gfx::Surface::Create(975, 625);
  const auto frame = [&] {
    for (int i = 0; i < 2; ++i) scene.Render(surface->Canvas(), 0.016f);
  };
  frame();
  const Rect view = shell->HomeHost()->Bounds();
  ASSERT_GT(view.Width(), 0);
  const auto inView = [&](const tirsane::UiElement& e) {
    const Rect b = e.Bounds();
    if (!tirsane::UiScene::IsShown(e, true)) return false;
    return b.Top >= view.Top - 0.5f && b.Bottom <= view.Bottom + 0.5f;
  };
  const auto& away = page.AwayList()->Children();
  ASSERT_EQ(away.size(), 11u);
  struct Target {
    const char* Name;
    const tirsane::UiElement* Element;
  };
  const std::vector<Target> targets{
      {"the last run", away.back().get()},
      {"Pick up's last row", page.PickUpList()->Children().back().get()},
      {"the last project", page.ProjectList()->Children().back().get()},
      {"the last agent chip", page.AgentChipsPanel()->Children().back().get()},
      {"the settings link", page.SettingsLink().get()},
  };

  // The wheel over the page's margin, where no control takes it.
  const tirsane::gfx::Point margin{view.Left + 6, view.MidY()};
  for (int i = 0; i < 40; ++i) scene.PointerScroll(margin, 1, 0, tirsane::KeyModifiers::None);
  frame();
  for (const Target& target : targets) {
    SCOPED_TRACE(target.Name);
    bool reached = inView(*target.Element);
    for (int i = 0; i < 60 && !reached; ++i) {
      scene.PointerScroll(margin, -1, 0, tirsane::KeyModifiers::None);
      frame();
      reached = inView(*target.Element);
    }
    EXPECT_TRUE(reached);
  }

  // Tab from the composer goes through every control of the page, each in view as it is reached.
  for (int i = 0; i < 40; ++i) scene.PointerScroll(margin, 1, 0, tirsane::KeyModifiers::None);
  frame();
  scene.SetFocusByKeyboard(page.Composer().get());
  std::vector<const tirsane::UiElement*> stops;
  for (int i = 0; i < 80; ++i) {
    scene.KeyDown({Key::Tab});
    frame();
    const tirsane::UiElement* focused = scene.Focused();
    if (!focused || focused == page.Composer().get()) break;
    if (!tirsane::UiScene::IsInSubtree(&page, focused)) continue;
    stops.push_back(focused);
    EXPECT_TRUE(inView(*focused)) << stops.size();
  }
  const auto stopped = [&](const tirsane::UiElement* element) {
    return std::find(stops.begin(), stops.end(), element) != stops.end();
  };
  for (const tirsane::UiElement* list : std::initializer_list<const tirsane::UiElement*>{
           page.PickUpList().get(), page.ProjectList().get(), page.AgentChipsPanel().get()})
    for (const auto& row : list->Children()) EXPECT_TRUE(stopped(row.get()));
  for (const Target& target : targets)
    if (target.Element->IsFocusable()) {
      EXPECT_TRUE(stopped(target.Element)) << target.Name;
    }
}

}  // namespace
}  // namespace modules::chat
