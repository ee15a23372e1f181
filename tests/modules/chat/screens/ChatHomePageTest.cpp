/*
 * Exercises the chat's home page mostly on its own, without an app behind it: how it lays out at
 * different sizes, what its pickers choose, how dictation joins text and when the composer sends.
 * Fill loads sample rows and options and ends with RebuildContent, which turns the row fields into
 * elements. Tests that read only bounds or labels call Lay, while those that need focus, keys or
 * popups put the page in a UiScene and render between steps. Lay, Draw and TextFaults each place
 * the page anew, so later reads see the size of the last call.
 */
#include "modules/chat/screens/ChatHomePage.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "modules/chat/screens/ChatAppShell.h"
#include "modules/chat/screens/ChatRunRow.h"
#include "modules/chat/screens/ChatWorkbench.h"
#include "modules/chat/screens/HoldButton.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/HyperlinkButton.h"
#include "tirsane/controls/Label.h"
#include "tirsane/editor/TextArea.h"
#include "tirsane/gfx/DrawRecorder.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/gfx/TextCheck.h"
#include "tirsane/layout/PageHost.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {
namespace {

using tirsane::gfx::Rect;

// Places and lays out the page directly, with no scene or surface. Labels and bounds that the page
// settles in Layout are stale until this runs, so it is called after a change and before reading
// them.
void Lay(ChatHomePage& page, float width, float height) {
  tirsane::UiElement::Place(page, Rect::FromXYWH(0, 0, width, height));
  page.Layout();
}

void Draw(const std::shared_ptr<ChatHomePage>& page, int width, int height, const std::string& name) {
  tirsane::UiScene scene;
  scene.SetRoot(page);
  scene.SetClearColor(tirsane::Theme::Current()->Colors.AppBackground);
  tirsane::UiElement::Place(*page,
                            Rect::FromXYWH(0, 0, static_cast<float>(width), static_cast<float>(height)));
  auto surface = tirsane::gfx::Surface::Create(width, height);
  // Several short frames, so that what needs more than one pass to settle is in the picture.
  for (int i = 0; i < 3; ++i) scene.Render(surface->Canvas(), 0.016f);
  surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/" + name);
}

// What the walk's text check finds in a frame of the page: text cut, spilled or drawn over other text.
std::vector<std::string> TextFaults(const std::shared_ptr<ChatHomePage>& page, int width, int height) {
  tirsane::UiScene scene;
  scene.SetRoot(page);
  tirsane::UiElement::Place(*page,
                            Rect::FromXYWH(0, 0, static_cast<float>(width), static_cast<float>(height)));
  auto surface = tirsane::gfx::Surface::Create(width, height);
  // Two half-second steps give short animations time to finish before the frame that is checked.
  for (int i = 0; i < 2; ++i) scene.Render(surface->Canvas(), 0.5f);
  tirsane::gfx::DrawRecorder recorder;
  // Only the next frame is recorded, and with no time passing, so the findings describe a page at
  // rest.
  surface->Canvas().SetRecorder(&recorder);
  scene.Render(surface->Canvas(), 0);
  // The surface outlives the recorder, being declared first, so the canvas must let go of the
  // pointer before the recorder is destroyed.
  surface->Canvas().SetRecorder(nullptr);
  return tirsane::gfx::TextCheck::Findings(
      recorder, Rect::FromXYWH(0, 0, static_cast<float>(width), static_cast<float>(height)));
}

// Gives two chats, one project and two agents. The row fields are plain data, so a test that
// changes them afterwards has to call RebuildContent again.
void Fill(ChatHomePage& page) {
  page.PickUpRows = {{"s1", "Quarterly invoices", "2 h ago"}, {"s2", "Terminal slots", "yesterday"}};
  page.ProjectRows = {{"p1", "Rotterdam lane", "3 chats"}};
  page.AgentChips = {{"g1", "Dispatcher"}, {"g2", "Auditor"}};
  // The pickers' options are handed over separately from the rows and chips, but use the same ids.
  page.ShowScopeOptions({{"p1", "Rotterdam lane"}}, {{"g1", "Dispatcher"}, {"g2", "Auditor"}});
  page.RebuildContent();
}

TEST(ChatHomePage, ANewPageInvitesAndCentresItsComposer) {
  auto page = std::make_shared<ChatHomePage>();
  Lay(*page, 1100, 800);
  EXPECT_EQ(page->RunnerLabel()->Text(), "No runner");
  EXPECT_TRUE(page->Shows(*page->SetUpLink()));
  EXPECT_TRUE(page->Shows(*page->IntroHint()));
  EXPECT_TRUE(page->Shows(*page->EmptyHint()));
  EXPECT_FALSE(page->HasContent());
  EXPECT_FALSE(page->Shows(*page->PickUpList()));
  // The pickers have been given no options yet, so there is nothing to choose from.
  EXPECT_FALSE(page->ProjectButton()->IsEnabled());
  EXPECT_FALSE(page->AgentButton()->IsEnabled());
  // An empty page puts the composer well down its 800 units of height; once there is content it
  // moves up to 114, as checked below.
  EXPECT_GT(page->Composer()->Bounds().Top, 250);
  Draw(page, 1100, 800, "chat-home-empty.png");

  auto full = std::make_shared<ChatHomePage>();
  full->HasRunner = true;
  full->RunnerName = "local · up";
  // The runner fields take effect through this call, which replaces the set-up link with the
  // runner's name.
  full->ApplyRunner();
  Fill(*full);
  Lay(*full, 1100, 800);
  EXPECT_TRUE(full->HasContent());
  EXPECT_FALSE(full->Shows(*full->IntroHint()));
  EXPECT_FALSE(full->Shows(*full->SetUpLink()));
  EXPECT_EQ(full->Composer()->Bounds().Top, 70 + 44);
  EXPECT_TRUE(full->ProjectButton()->IsEnabled());
  Draw(full, 1100, 800, "chat-home-content.png");
}

TEST(ChatHomePage, SendingTrimsAndEmptiesTheComposer) {
  ChatHomePage page;
  std::vector<std::string> sent;
  page.Submitted.Subscribe([&](const std::string& text) { sent.push_back(text); });
  // Text that is empty once trimmed raises no Submitted at all, rather than an empty one.
  page.Composer()->SetText(" \n ");
  page.Send();
  EXPECT_TRUE(sent.empty());
  page.Composer()->SetText("  ship it\n");
  page.Send();
  EXPECT_EQ(sent, std::vector<std::string>{"ship it"});
  EXPECT_EQ(page.Composer()->Text(), "");
}

// The composer sends on the chord the settings name, as the conversation pane's does; the other chord
// breaks the line.
TEST(ChatHomePage, TheComposerSendsOnTheSettingsChord) {
  using tirsane::Key;
  using tirsane::KeyModifiers;
  struct Case {
    std::optional<std::string> SendKey;
    tirsane::KeyEvent Chord;
    bool Sends;
  };
  // No setting behaves as plain Enter. With cmdEnter the roles change: Enter alone keeps the text
  // in the composer, and Enter with Control sends it.
  const Case cases[] = {
      {std::nullopt, {Key::Enter}, true},
      {"enter", {Key::Enter, KeyModifiers::Shift}, false},
      {"cmdEnter", {Key::Enter}, false},
      {"cmdEnter", {Key::Enter, KeyModifiers::Control}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.SendKey.value_or("(none)") +
                 (c.Chord.Modifiers == KeyModifiers::None ? " Enter" : " chord"));
    auto page = std::make_shared<ChatHomePage>();
    page->SetSendKey(c.SendKey);
    std::vector<std::string> sent;
    page->Submitted.Subscribe([&](const std::string& text) { sent.push_back(text); });
    tirsane::UiScene scene;
    scene.SetRoot(page);
    tirsane::UiElement::Place(*page, Rect::FromXYWH(0, 0, 1280, 820));
    auto surface = tirsane::gfx::Surface::Create(1280, 820);
    scene.Render(surface->Canvas(), 0.016f);
    // Keys go to the focused element, so without this the chord would never reach the composer.
    scene.SetFocusByKeyboard(page->Composer().get());
    page->Composer()->SetText("ship it");
    scene.KeyDown(c.Chord);
    EXPECT_EQ(sent, c.Sends ? std::vector<std::string>{"ship it"} : std::vector<std::string>{});
    // A sent text leaves the composer empty; a chord that does not send must leave text behind.
    EXPECT_EQ(page->Composer()->Text().empty(), c.Sends) << page->Composer()->Text();
  }
}

TEST(ChatHomePage, ScopesAttachmentsAndDictation) {
  ChatHomePage page;
  Fill(page);
  page.ScopeToProject("p1");
  EXPECT_EQ(page.ProjectButton()->Text(), "Rotterdam lane");
  EXPECT_TRUE(page.Shows(*page.LinkFoldersButton()));
  page.ScopeToProject(std::nullopt);
  EXPECT_EQ(page.ProjectButton()->Text(), "No project");
  EXPECT_FALSE(page.Shows(*page.LinkFoldersButton()));
  EXPECT_EQ(page.ScopeToAgent("g2"), "Auditor");
  // An unknown id returns nothing and also drops the earlier pick: the button goes from Auditor
  // back to No agent.
  EXPECT_EQ(page.ScopeToAgent("gone"), std::nullopt);
  EXPECT_EQ(page.AgentButton()->Text(), "No agent");

  page.ShowAttachments({{"a.txt", false}, {"b.png", true}});
  EXPECT_EQ(page.AddButton()->Text(), "Add · 2");
  page.ShowAttachments({});
  EXPECT_EQ(page.AddButton()->Text(), "Add");

  struct Case {
    const char* before;
    const char* after;
  };
  // Dictated words are set off by one space, unless the composer is empty or already ends in
  // whitespace: "one" gives "one word", while "one\n" gives "one\nword" with no space added.
  for (const Case& c :
       {Case{"", "word"}, Case{"one", "one word"}, Case{"one ", "one word"}, Case{"one\n", "one\nword"}}) {
    page.Composer()->SetText(c.before);
    page.AcceptDictation("word", false);
    EXPECT_EQ(page.Composer()->Text(), c.after) << c.before;
  }
  std::vector<std::string> sent;
  page.Submitted.Subscribe([&](const std::string& text) { sent.push_back(text); });
  // Continues from the last case above, whose text "one\nword" is still in the composer. The true
  // flag sends the joined text at once.
  page.AcceptDictation("now", true);
  EXPECT_EQ(sent, std::vector<std::string>{"one\nword now"});
  // The notice is shown as the composer's placeholder, so the draft itself is untouched. It is
  // applied by the layout that follows.
  page.ShowDictationNotice("Nothing was heard.");
  Lay(page, 900, 700);
  EXPECT_EQ(page.Composer()->Placeholder(), "Nothing was heard.");
  page.SetDictation(IDictationSurface::DictationState::Transcribing);
  Lay(page, 900, 700);
  // While a recording is being transcribed the button says so and cannot be pressed.
  EXPECT_EQ(page.DictateButton()->Text(), "Transcribing…");
  EXPECT_FALSE(page.DictateButton()->IsEnabled());
}

// A page too short for its lists shows the rows that fit whole and hides the others: a row squeezed
// out of its list's room would draw over the agents below it, or over the footer.
// The agent picker names the agent a new chat would run with: a scoped project's default agent while
// the user has picked none, the user's own pick once there is one.
TEST(ChatHomePage, TheAgentPickerShowsTheProjectsDefaultAgent) {
  // Picked is applied before Project, so a row with both tests that scoping to a project does not
  // override the user's choice.
  struct Case {
    const char* Name;
    std::optional<std::string> Picked;  // the user's pick before the project, if any
    std::optional<std::string> Project;
    std::string Shown;
    std::optional<std::string> Scoped;
  };
  const Case cases[] = {
      {"a project with a default", std::nullopt, "p1", "Dispatcher", "g1"},
      {"a project without one", std::nullopt, "p2", "No agent", std::nullopt},
      {"a default the picker does not offer", std::nullopt, "p3", "No agent", std::nullopt},
      {"no project", std::nullopt, std::nullopt, "No agent", std::nullopt},
      {"the user's pick stays", "g2", "p1", "Auditor", "g2"},
  };
  for (const Case& c : cases) {
    ChatHomePage page;
    page.ShowScopeOptions({{"p1", "Rotterdam lane"}, {"p2", "Antwerp"}, {"p3", "Hamburg"}},
                          {{"g1", "Dispatcher"}, {"g2", "Auditor"}});
    // p2 has no entry and p3 names an agent missing from the options. Both have to end as No
    // agent, with no scoped id, so an id that cannot be shown is not passed on silently.
    page.ProjectDefaultAgents = {{"p1", "g1"}, {"p3", "retired"}};
    if (c.Picked) page.ScopeToAgent(c.Picked);
    page.ScopeToProject(c.Project);
    EXPECT_EQ(page.AgentButton()->Text(), c.Shown) << c.Name;
    EXPECT_EQ(page.ScopedAgentId(), c.Scoped) << c.Name;
  }
  // A project's default gives way to the next project's.
  ChatHomePage page;
  page.ShowScopeOptions({{"p1", "Rotterdam lane"}, {"p2", "Antwerp"}}, {{"g1", "Dispatcher"}});
  page.ProjectDefaultAgents = {{"p1", "g1"}};
  page.ScopeToProject("p1");
  // p2 has no default, so g1 must go: an agent that came from a project's default is not kept as
  // if the user had picked it.
  page.ScopeToProject("p2");
  EXPECT_EQ(page.AgentButton()->Text(), "No agent");
  EXPECT_EQ(page.ScopedAgentId(), std::nullopt);
}

TEST(ChatHomePage, AShortPageHidesTheRowsItHasNoRoomFor) {
  auto page = std::make_shared<ChatHomePage>();
  Fill(*page);
  // Replaces the single project from Fill with two, so that the list can be shown in part. The
  // five runs below take up room above it.
  page->ProjectRows = {{"p1", "Rotterdam lane", "3 chats"}, {"p2", "Depot", "0 chats"}};
  for (int i = 0; i < 5; ++i) {
    ChatRunRow run;
    run.Id = "r" + std::to_string(i);
    run.Verb = "Ran";
    page->AwayRuns.push_back(run);
  }
  page->RebuildContent();
  // Rows without room stay in the list as hidden children, so counting children would not tell how
  // many are shown.
  const auto shown = [](const tirsane::StackPanel& list) {
    int count = 0;
    for (const auto& row : list.Children()) count += row->IsVisible() ? 1 : 0;
    return count;
  };
  const auto inside = [](const tirsane::UiElement& row, const tirsane::UiElement& list) {
    // Half a unit of slack absorbs rounding in the layout.
    return row.Bounds().Bottom <= list.Bounds().Bottom + 0.5f;
  };
  // The order shrinks the page and then grows it, so rows hidden by one layout have to be
  // reconsidered by the next.
  for (const float height : {700.0f, 620.0f, 1000.0f}) {
    SCOPED_TRACE(height);
    Lay(*page, 760, height);
    for (const auto* list : {page->PickUpList().get(), page->ProjectList().get()}) {
      for (const auto& row : list->Children()) {
        if (row->IsVisible()) {
          EXPECT_TRUE(inside(*row, *list));
        }
      }
    }
    // Guards the index below, which would be minus one with no row shown. Taking count minus one
    // as the last visible row relies on hidden rows coming after the shown ones.
    if (shown(*page->ProjectList()) > 0) {
      const auto& last = page->ProjectList()->Children()[shown(*page->ProjectList()) - 1];
      EXPECT_LT(last->Bounds().Bottom, page->AgentChipsPanel()->Bounds().Top);
    }
  }
  // Nothing drawn over the footer, however little room the runs leave.
  for (const int height : {560, 620, 700, 800})
    EXPECT_EQ(TextFaults(page, 760, height), std::vector<std::string>{}) << height;
  // The same page, last laid out at 800: rows hidden earlier return without a rebuild.
  Lay(*page, 760, 1200);
  EXPECT_EQ(shown(*page->ProjectList()), 2) << "with room, every row comes back";
  Lay(*page, 760, 700);
  EXPECT_LT(shown(*page->ProjectList()), 2);
  Draw(page, 760, 700, "chat-home-short.png");
}

// Every element in the page's tree: what each frame lays out and may draw.
std::size_t ElementsUnder(const tirsane::UiElement& element) {
  // Starts at one for the element itself, so a leaf counts as 1 and hidden elements are counted as
  // well.
  std::size_t count = 1;
  for (const auto& child : element.Children()) count += ElementsUnder(*child);
  return count;
}

// However many projects, chats and agents are stored, a frame of Home lays out and draws the rows in
// its columns' views and the chips its one line can hold: its elements do not grow with them.
TEST(ChatHomePage, ManyProjectsAndAgentsBuildOnlyWhatIsShown) {
  // Builds a page with the given number of chats, projects and agents each, renders it so that its
  // lists create the rows they show, and returns the size of its tree.
  const auto elements = [](int count) {
    auto page = std::make_shared<ChatHomePage>();
    for (int i = 0; i < count; ++i) {
      const std::string n = std::to_string(i);
      page->PickUpRows.push_back({"s" + n, "Chat " + n, "2 h ago"});
      page->ProjectRows.push_back({"p" + n, "Project " + n, "1 chat"});
      page->AgentChips.push_back({"g" + n, "Agent " + n});
    }
    page->RebuildContent();
    tirsane::UiScene scene;
    scene.SetRoot(page);
    tirsane::UiElement::Place(*page, Rect::FromXYWH(0, 0, 1280, 820));
    auto surface = tirsane::gfx::Surface::Create(1280, 820);
    for (int i = 0; i < 3; ++i) scene.Render(surface->Canvas(), 0.016f);
    return ElementsUnder(*page);
  };
  const std::size_t thousand = elements(1000);
  const std::size_t tenThousand = elements(10000);
  // Ten times the data may add at most a tenth to the tree. The slack allows for small
  // differences, while one element per stored item would multiply the count by about ten.
  EXPECT_LE(tenThousand, thousand + thousand / 10) << thousand;
  // The first bound alone would pass if both counts were equally large. With 3000 items stored,
  // fewer than 1000 elements shows that most have none.
  EXPECT_LT(thousand, 1000u);
}

// A page not shown is not laid out, whatever changes on it: the scene lays it out once it is shown again.
TEST(ChatHomePage, APageNotShownIsNotLaidOut) {
  auto shell = std::make_shared<ChatAppShell>();
  ChatHomePage& page = *shell->HomePage();
  Fill(page);
  tirsane::UiScene scene;
  scene.SetRoot(shell);
  tirsane::UiElement::Place(*shell, Rect::FromXYWH(0, 0, 1280, 820));
  auto surface = tirsane::gfx::Surface::Create(1280, 820);
  const auto frame = [&] {
    for (int i = 0; i < 2; ++i) scene.Render(surface->Canvas(), 0.016f);
  };
  shell->ShowPage(shell->HomeHost());
  frame();
  // A copy taken while the page is shown, to compare with once it is hidden.
  const Rect composer = page.Composer()->Bounds();
  ASSERT_GT(composer.Width(), 0.0f);

  shell->ShowPage(shell->Workbench());
  frame();
  // Where a layout would move the composer to.
  tirsane::UiElement::Place(page, Rect::FromXYWH(0, 0, 700, 500));
  page.ScopeToProject("p1");
  page.ShowAttachments({{"a.txt", false}, {"b.png", true}});
  page.SetDictation(IDictationSurface::DictationState::Listening);
  page.AcceptDictation("word", false);
  // Set again after the dictated word, so the page is left in Listening whatever accepting the
  // word did to the state.
  page.SetDictation(IDictationSurface::DictationState::Listening);
  // Placing the page changed its own bounds, but the composer moves only when the page is laid
  // out, and that has not happened. The dictate button keeps its old label for the same reason.
  EXPECT_EQ(page.Composer()->Bounds(), composer);
  EXPECT_EQ(page.DictateButton()->Text(), "Dictate");

  shell->ShowPage(shell->HomeHost());
  // The changes made while hidden were kept, and the first frames after showing the page apply
  // them all.
  frame();
  EXPECT_EQ(page.DictateButton()->Text(), "Listening…");
  EXPECT_EQ(page.AddButton()->Text(), "Add · 2");
}

TEST(ChatHomePage, ANarrowPageDropsFooterLinksFromTheFirstThatDoesNotFit) {
  ChatHomePage page;
  page.StatusText()->SetText("ludrin.example");
  // At 120 units the first link fits and the next does not; the status text is then given no width
  // at all.
  Lay(page, 120, 700);
  EXPECT_TRUE(page.Shows(*page.ProbeLink()));
  EXPECT_FALSE(page.Shows(*page.ModeLink()));
  EXPECT_EQ(page.StatusText()->Bounds().Width(), 0);
  // The same page laid out wide again, so dropping a link is undone by the next layout with room.
  Lay(page, 900, 700);
  EXPECT_TRUE(page.Shows(*page.ModeLink()));
  EXPECT_GT(page.StatusText()->Bounds().Width(), 0);
}

// The agent picker by the keyboard alone: Tab reaches it, Enter, Space or Alt+Down opens its menu, the
// arrows walk it and Enter chooses; Escape leaves the choice and the focus where they were.
TEST(ChatHomePage, TheAgentPickerIsChosenFromByTheKeys) {
  using tirsane::Key;
  using tirsane::KeyModifiers;
  struct Case {
    const char* Name;
    tirsane::KeyEvent Opener;
    std::vector<Key> Keys;
    std::optional<std::string> Scoped;
  };
  // In the first case it is the second Down that lands on g1, so the first Down stops on a row
  // ahead of the agents. End goes to g2, the last agent in Fill's list.
  const Case cases[] = {
      {"Enter, Down twice, Enter: the first agent", {Key::Enter}, {Key::Down, Key::Down, Key::Enter}, "g1"},
      {"Alt+Down, End, Enter: the last", {Key::Down, KeyModifiers::Alt}, {Key::End, Key::Enter}, "g2"},
      {"Space, Escape: no change", {Key::Space}, {Key::Escape}, std::nullopt},
  };
  for (const Case& c : cases) {
    auto page = std::make_shared<ChatHomePage>();
    Fill(*page);
    tirsane::UiScene scene;
    scene.SetRoot(page);
    tirsane::UiElement::Place(*page, Rect::FromXYWH(0, 0, 1280, 820));
    auto surface = tirsane::gfx::Surface::Create(1280, 820);
    scene.Render(surface->Canvas(), 0.016f);
    // Tabs until the picker has focus rather than counting stops, so other controls can come and
    // go. The limit of 40 keeps a picker that Tab cannot reach from looping forever; the check
    // below then fails.
    for (int i = 0; i < 40 && scene.Focused() != page->AgentButton().get(); ++i) scene.KeyDown({Key::Tab});
    ASSERT_EQ(scene.Focused(), page->AgentButton().get()) << c.Name;
    scene.KeyDown(c.Opener);
    scene.Render(surface->Canvas(), 0.016f);
    ASSERT_EQ(scene.Popups().size(), 1u) << c.Name;
    for (Key key : c.Keys) {
      scene.KeyDown({key});
      // Each key gets a frame before the next one, as it would in use, so the menu can react in
      // between.
      scene.Render(surface->Canvas(), 0.016f);
    }
    EXPECT_TRUE(scene.Popups().empty()) << c.Name;
    EXPECT_EQ(page->ScopedAgentId(), c.Scoped) << c.Name;
    // Closing the menu hands focus back to its button, after a choice as well as after Escape.
    EXPECT_EQ(scene.Focused(), page->AgentButton().get()) << c.Name;
    EXPECT_TRUE(scene.IsFocusRingShown()) << c.Name;
  }
}

// A user's hundred thousand projects: the menu reaches the last by End, one by its typed name, and "No
// project" at the top, each choosing what its row says.
TEST(ChatHomePage, TheProjectMenuOverManyProjectsChoosesWhatItsRowSays) {
  using tirsane::Key;
  // Built once and shared by the cases. Ids count from zero, so the last of the 100000 is p99999.
  std::vector<ChatHomePage::Option> projects;
  for (int i = 0; i < 100000; ++i)
    projects.emplace_back("p" + std::to_string(i), "Lane " + std::to_string(i));
  struct Case {
    const char* Name;
    std::function<void(tirsane::UiScene&)> Keys;
    std::optional<std::string> Scoped;
  };
  // The typed text is lower case while the rows say Lane, so case must not matter. It also begins
  // the names Lane 42420 to Lane 42429, and the earlier, exact row p4242 has to win.
  const Case cases[] = {
      {"End", [](tirsane::UiScene& s) { s.KeyDown({Key::End}); }, "p99999"},
      {"typed", [](tirsane::UiScene& s) { s.TypeText(u"lane 4242"); }, "p4242"},
      {"Home", [](tirsane::UiScene& s) { s.KeyDown({Key::Home}); }, std::nullopt},
  };
  for (const Case& c : cases) {
    auto page = std::make_shared<ChatHomePage>();
    page->ShowScopeOptions(projects, {});
    // Starts from a chosen project, so that ending with none in the Home case is a real change and
    // not the initial state.
    page->ScopeToProject("p1");
    tirsane::UiScene scene;
    scene.SetRoot(page);
    tirsane::UiElement::Place(*page, Rect::FromXYWH(0, 0, 1280, 820));
    auto surface = tirsane::gfx::Surface::Create(1280, 820);
    scene.Render(surface->Canvas(), 0.016f);
    page->ProjectButton()->Clicked.Invoke();
    scene.Render(surface->Canvas(), 0.016f);
    ASSERT_EQ(scene.Popups().size(), 1u) << c.Name;
    c.Keys(scene);
    // Lets the menu settle on the row the keys moved to before Enter chooses it.
    scene.Render(surface->Canvas(), 0.016f);
    scene.KeyDown({Key::Enter});
    EXPECT_TRUE(scene.Popups().empty()) << c.Name;
    EXPECT_EQ(page->ScopedProjectId(), c.Scoped) << c.Name;
  }
}

}  // namespace
}  // namespace modules::chat
