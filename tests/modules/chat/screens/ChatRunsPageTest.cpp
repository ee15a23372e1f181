/*
 * Drives the runs page without an application around it: rows go in through SetRuns, Rebuild turns
 * them into labels, rows or the empty card, and a layout pass gives them bounds. Tests then read
 * the list's children, invoke the buttons' events directly, or put the page in a UiScene where
 * keys, popups and drawing are needed. Settings are made before Rebuild and bounds are read after
 * a layout. A filter change needs no Rebuild of its own, as the list and the count follow it at
 * once.
 */
#include "modules/chat/screens/ChatRunsPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "markup/frames/MainViewFrame.h"
#include "modules/chat/screens/ChatActivityBlock.h"
#include "modules/chat/screens/RunRowView.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/MenuItem.h"
#include "tirsane/controls/MenuPopup.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/WindowedStack.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/icons/Icon.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {
namespace {

using tirsane::gfx::Rect;
using namespace std::chrono_literals;

// Stands in for a scene's layout pass: Place gives the page its rectangle and Layout passes it on
// to the children. Bounds read before this, or after a change without a new call, do not describe
// the current state.
void LayRunsPage(ChatRunsPage& page, float width, float height = 700) {
  tirsane::UiElement::Place(page, Rect::FromXYWH(0, 0, width, height));
  page.Layout();
}

// An empty origin or runner means that the row gets no chip for it. The session flag is separate
// from the origin's text, so a test must keep the two in agreement itself.
ChatRunRow RunRowOf(std::string id, std::string agent, ChatRunOutcome outcome, std::string origin = "",
                    bool session = false, std::string runner = "") {
  ChatRunRow row{
      .Id = std::move(id), .AgentName = std::move(agent), .Verb = "Plans the day", .Outcome = outcome};
  row.Origin = std::move(origin);
  row.OriginIsSession = session;
  row.Runner = std::move(runner);
  return row;
}

// What the list shows, one entry per child: a section label's text, "card" or a row's id.
std::vector<std::string> RunsListEntries(const ChatRunsPage& page) {
  // A child of another type adds no entry, so a position here equals the child's index only while
  // the list holds just these three kinds.
  std::vector<std::string> entries;
  for (const auto& child : page.List()->Children()) {
    if (auto label = std::dynamic_pointer_cast<tirsane::TextBlock>(child))
      entries.push_back(label->Text());
    else if (std::dynamic_pointer_cast<ChatRunsPage::EmptyActiveCard>(child))
      entries.push_back("card");
    else if (auto row = std::dynamic_pointer_cast<RunRowView>(child))
      entries.push_back(row->Row().Id);
  }
  return entries;
}

// The index counts section labels as well: with one active and two finished runs the rows are at
// 1, 3 and 4, as 0 is the ACTIVE label and 2 the HISTORY label. The reference cast throws when the
// child is not a row, so a wrong index fails the test.
RunRowView& RunsRowAt(const ChatRunsPage& page, std::size_t index) {
  return dynamic_cast<RunRowView&>(*page.List()->Children().at(index));
}

TEST(ChatRunFilter, PassesByAgentRunnerAndTheProjectWordOfTheOrigin) {
  const std::vector<ChatRunRow> runs{
      RunRowOf("r1", "Dispatcher", ChatRunOutcome::Running, "Rotterdam · from a chat", true, "This machine"),
      RunRowOf("r2", "Auditor", ChatRunOutcome::Done, "Nightly · no session", false, "Build box"),
      RunRowOf("r3", "Dispatcher", ChatRunOutcome::Failed, "Chat · from a chat", true, "Build box"),
      RunRowOf("r4", "Dispatcher", ChatRunOutcome::Done, "Rotterdamlane · from a chat", true, "")};
  struct Case {
    ChatRunFilter Filter;
    std::vector<std::string> Ids;
  };
  // Set fields must all match: "Dispatcher" passes r1, r3 and r4, "Build box" passes r2 and r3,
  // and both together leave r3. Agent names compare with case. The project is compared as a whole
  // word, so "Rotterdam" passes r1 but not r4, whose origin starts with "Rotterdamlane".
  const std::vector<Case> cases{
      {ChatRunFilter::Empty, {"r1", "r2", "r3", "r4"}},
      {{.Agent = "Dispatcher"}, {"r1", "r3", "r4"}},
      {{.Agent = "dispatcher"}, {}},
      {{.Runner = "Build box"}, {"r2", "r3"}},
      {{.Project = "Rotterdam"}, {"r1"}},
      {{.Agent = "Dispatcher", .Runner = "Build box"}, {"r3"}},
      {{.Project = ""}, {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> ids;
    // Apply keeps the order of the runs, which the comparison of the id lists relies on.
    for (const ChatRunRow& run : c.Filter.Apply(runs)) ids.push_back(run.Id);
    EXPECT_EQ(ids, c.Ids) << c.Filter.ToString();
  }
  EXPECT_TRUE(ChatRunFilter::Empty.IsEmpty());
  // An empty string is a set value that matches no project here, unlike an unset field, which
  // passes every run. Code that clears a filter must therefore store nullopt and not "".
  EXPECT_FALSE((ChatRunFilter{.Project = ""}).IsEmpty());
  EXPECT_EQ((ChatRunFilter{.Agent = "A"}).ToString(),
            "ChatRunFilter { Agent = A, Project = , Runner = , IsEmpty = False }");
}

TEST(ChatRunsPage, MenusJoinsAndTheEmptyStateTexts) {
  const std::vector<ChatRunRow> runs{
      RunRowOf("r1", "Dispatcher", ChatRunOutcome::Running, "Rotterdam lane · from a chat", true,
               "This machine"),
      RunRowOf("r2", "auditor", ChatRunOutcome::Done, "Nightly · no session", false, ""),
      RunRowOf("r3", "Dispatcher", ChatRunOutcome::Failed, "Chat · from a chat", true, "Build box")};
  // The project's value is the first word of a session's origin: "Rotterdam lane" is offered as
  // "Rotterdam", the same word the filter compares. "Nightly" is left out because its run has no
  // session, so a schedule's name does not turn up as a project.
  EXPECT_EQ(ChatRunsPage::FilterValues(runs, "Project"), (std::vector<std::string>{"Chat", "Rotterdam"}));
  // The order ignores case: by character code "Dispatcher" would come before "auditor". Two runs
  // of one agent give one value.
  EXPECT_EQ(ChatRunsPage::FilterValues(runs, "Agent"), (std::vector<std::string>{"auditor", "Dispatcher"}));
  // The run with an empty runner adds no value, so the menu has no blank entry.
  EXPECT_EQ(ChatRunsPage::FilterValues(runs, "Runner"),
            (std::vector<std::string>{"Build box", "This machine"}));

  EXPECT_EQ(ChatRunsPage::Join({}), "");
  EXPECT_EQ(ChatRunsPage::Join({"A"}), "A");
  EXPECT_EQ(ChatRunsPage::Join({"A", "B"}), "A and B");
  EXPECT_EQ(ChatRunsPage::Join({"A", "B", "C"}), "A, B and C");

  using Texts = std::pair<std::string, std::string>;
  // Expected holds the title and then the body. The cases differ in how many runners are down, up
  // or unknown, since these numbers choose the title, the sentences and the singular or plural.
  struct Case {
    std::vector<ChatRunnerHealthRow> Runners;
    Texts Expected;
  };
  // The title says that nothing can run when there are runners and every one of them is down; one
  // that is up or unknown keeps the plain title. The body names the down runners first, then the
  // idle ones. In the last case two are down, giving "they come back", and one is up, giving "is
  // idle". "This machine" takes no article and is written small inside a sentence.
  const std::vector<Case> cases{
      {{}, {"Nothing is running.", "No agent has work in flight right now."}},
      {{{"R1", "up", true}}, {"Nothing is running.", "No agent has work in flight right now."}},
      // Something can run while a runner is up, so the title does not say nothing can.
      {{{"R1", "down", false}, {"R2", "up", true}, {"R3", "up", true}},
       {"Nothing is running.",
        "Agents assigned to the R1 will start when it comes back. The R2 and R3 are idle and available."}},
      // A runner not contacted yet is not down: it may be running work.
      {{{"R1", "unknown", false}, {"R2", "down", false}, {"R3", "up", true}},
       {"Nothing is running.",
        "Agents assigned to the R2 will start when it comes back. The R3 is idle and available."}},
      {{{"This machine", "unknown", false}},
       {"Nothing is running.", "No agent has work in flight right now."}},
      {{{"R1", "down", false}, {"This machine", "unknown", false}},
       {"Nothing is running.", "Agents assigned to the R1 will start when it comes back."}},
      {{{"R1", "down", false}},
       {"Nothing is running, because nothing can.",
        "Agents assigned to the R1 will start when it comes back."}},
      {{{"This machine", "down", false}, {"R2", "up", true}},
       {"Nothing is running.",
        "Agents assigned to this machine will start when it comes back. The R2 is idle and available."}},
      {{{"R1", "down", false}, {"This machine", "down", false}, {"This machine", "up", true}},
       {"Nothing is running.",
        "Agents assigned to the R1 and this machine will start when they come back. This machine is idle "
        "and available."}},
  };
  for (const Case& c : cases) EXPECT_EQ(ChatRunsPage::EmptyTexts(c.Runners), c.Expected);

  const std::string body = "Agents assigned to the R1 will start when it comes back.";
  EXPECT_EQ(ChatRunsPage::EmptyActiveCard::FitBody(body, 1000), body);
  // The width is measured text, so the exact place of the cut depends on the font. What is tested
  // is the form: a beginning of the body followed by an ellipsis.
  const std::string cut = ChatRunsPage::EmptyActiveCard::FitBody(body, 120);
  // Has to hold before the next line, which takes 3 from the size: the ellipsis is three bytes in
  // UTF-8, and a shorter string would make the unsigned size wrap around.
  ASSERT_TRUE(cut.ends_with("\u2026")) << cut;
  EXPECT_TRUE(body.starts_with(cut.substr(0, cut.size() - 3))) << cut;
  // With no room at all the result is empty and not a lone ellipsis.
  EXPECT_EQ(ChatRunsPage::EmptyActiveCard::FitBody(body, 0), "");
}

// One run is counted as one run, also when a filter shows it out of the whole.
TEST(ChatRunsPage, OneRunIsCountedInTheSingular) {
  ChatRunsPage page;
  page.SetRuns({RunRowOf("r0", "Auditor", ChatRunOutcome::Done, "Rotterdam · from a chat", true)});
  // The filter passes the single run. A set filter makes the page write "1 of 1" itself, without a
  // count line having been given.
  page.SetFilter("Agent", "Auditor");
  EXPECT_EQ(page.CountText(), "1 of 1 run");
}

TEST(ChatRunsPage, SectionsFiltersAndCounts) {
  ChatRunsPage page;
  // The count line is shown as given while no filter is set, which is why the caller has to renew
  // it together with the runs.
  page.SetCountLine("0 runs");
  page.Rebuild();
  EXPECT_EQ(RunsListEntries(page), (std::vector<std::string>{"ACTIVE  0", "card"}));
  EXPECT_EQ(page.CountText(), "0 runs");
  ASSERT_NE(page.EmptyCard(), nullptr);
  EXPECT_EQ(page.EmptyCard()->Title(), "Nothing is running.");

  std::vector<ChatRunRow> runs;
  // Runs 0 and 1 are running and the other ten done. The odd numbers belong to Auditor, six of the
  // twelve, one of them running.
  for (int i = 0; i < 12; ++i)
    runs.push_back(RunRowOf("r" + std::to_string(i), i % 2 ? "Auditor" : "Dispatcher",
                            i < 2 ? ChatRunOutcome::Running : ChatRunOutcome::Done, "Rotterdam · from a chat",
                            true));
  page.SetRuns(runs);
  page.SetCountLine("12 runs");
  page.Rebuild();
  const std::vector<std::string> all = RunsListEntries(page);
  // Two labels, two active rows and ten finished ones make 14. The HISTORY label is at 3, after
  // the ACTIVE label and its two rows.
  ASSERT_EQ(all.size(), 14u);
  EXPECT_EQ(all[0], "ACTIVE  2");
  EXPECT_EQ(all[3], "HISTORY");
  // The card exists only while the active section is empty, so EmptyCard has to be tested for null
  // before use.
  EXPECT_EQ(page.EmptyCard(), nullptr);

  page.SetFilter("Agent", "Auditor");
  EXPECT_EQ(page.CountText(), "6 of 12 runs");
  EXPECT_EQ(page.FilterButton("Agent")->Text(), "Agent  Auditor");
  // A value that no run has is accepted. It joins the agent filter still set, so nothing passes
  // and the list falls back to the empty card although there are twelve runs.
  page.SetFilter("Project", "Antwerp");
  EXPECT_EQ(page.CountText(), "0 of 12 runs");
  EXPECT_EQ(RunsListEntries(page), (std::vector<std::string>{"ACTIVE  0", "card"}));
  page.SetFilter("Project", std::nullopt);
  EXPECT_EQ(page.FilterButton("Project")->Text(), "Project  Any");
  // With the last field unset the filter is empty again, and the count returns from "x of 12 runs"
  // to the given line.
  page.SetFilter("Agent", std::nullopt);
  EXPECT_EQ(page.CountText(), "12 runs");
  EXPECT_TRUE(page.Filter().IsEmpty());

  // Any other dimension name filters the runner.
  page.SetFilter("Machine", "Build box");
  EXPECT_EQ(page.Filter().Runner, "Build box");
  page.ClearFilters();
  EXPECT_EQ(page.Filter(), ChatRunFilter::Empty);
  EXPECT_EQ(page.FilterButton("Runner")->Text(), "Runner  Any");
  EXPECT_EQ(page.CountText(), "12 runs");
}

TEST(ChatRunsPage, RowsRaiseThePageEventsWithTheirIds) {
  ChatRunsPage page;
  // The three runs cover the possible ends of a row: a running one with a stop button, a failed
  // one that can be retried, and a done one with neither.
  ChatRunRow running =
      RunRowOf("r1", "Dispatcher", ChatRunOutcome::Running, "Chat · from a chat", true, "This machine");
  running.Elapsed = 65s;
  running.LiveLine = "Reading the bookings";
  ChatRunRow skipped =
      RunRowOf("r2", "Auditor", ChatRunOutcome::Failed, "Nightly · no session", false, "Build box");
  skipped.Finished = "May 4 02:00";
  skipped.Retryable = true;
  ChatRunRow done = RunRowOf("r3", "Auditor", ChatRunOutcome::Done);
  done.Finished = "May 4 03:00";
  page.SetRuns({running, skipped, done});
  // Without this the running row would start unfolded, and the click at the end of the test would
  // fold it instead of opening it.
  page.SetExpandActivityWhileRunning(false);
  page.SetReduceMotion(true);
  page.Rebuild();
  LayRunsPage(page, 1100);

  // Collects the events in the order they are raised. Subscribing after Rebuild is enough, since
  // the rows raise them through the page and not through handlers taken when they were built.
  std::vector<std::string> raised;
  page.StopRequested.Subscribe([&](const std::string& id) { raised.push_back("stop " + id); });
  page.RetryRequested.Subscribe([&](const std::string& id) { raised.push_back("retry " + id); });
  page.OpenSessionRequested.Subscribe([&](const std::string& id) { raised.push_back("open " + id); });
  int scheduled = 0;
  page.ScheduleRequested.Subscribe([&] { ++scheduled; });

  RunRowView& live = RunsRowAt(page, 1);
  EXPECT_FALSE(live.Block()->Expanded);
  EXPECT_TRUE(live.Block()->ReduceMotion);
  EXPECT_TRUE(live.Block()->Running);
  EXPECT_EQ(live.Block()->Elapsed(), 65s);
  EXPECT_EQ(live.RetryButton(), nullptr);
  ASSERT_NE(live.StopButton(), nullptr);
  const Rect row = live.Bounds();
  // The controls at the right end stop 38 short of the row's edge. The stop button is 62 wide and
  // 24 high and starts 8 below the row's top.
  const float limit = row.Right - 38;
  EXPECT_EQ(live.StopButton()->Bounds(), Rect::FromLTRB(limit - 62, row.Top + 8, limit, row.Top + 32));
  // The block keeps 72 free on its right, the button's 62 and 10 more, so its summary does not run
  // under the button.
  EXPECT_FLOAT_EQ(live.Block()->RightReserve, 72);
  ASSERT_FALSE(live.OriginTarget()->Bounds().IsEmpty());
  // The click target follows the end of the summary by 12, so it moves when the summary's text
  // changes.
  EXPECT_FLOAT_EQ(live.OriginTarget()->Bounds().Left, live.Block()->SummaryEndX() + 12);
  live.StopButton()->Clicked.Invoke();
  live.OriginTarget()->OnClick();

  RunRowView& window = RunsRowAt(page, 3);
  EXPECT_EQ(window.Row().Id, "r2");
  EXPECT_TRUE(window.Block()->Failed);
  EXPECT_EQ(window.StopButton(), nullptr);
  ASSERT_NE(window.RetryButton(), nullptr);
  const Rect retry = window.RetryButton()->Bounds();
  EXPECT_FLOAT_EQ(retry.Width(), 86);
  // With a retry button the finish time ends 8 to the left of it; without one, as in the last row,
  // it moves out to the limit of 38 from the edge.
  EXPECT_FLOAT_EQ(window.FinishedText()->Bounds().Right, retry.Left - 8);
  // A schedule's origin is a chip to read, not to click.
  EXPECT_TRUE(window.OriginTarget()->Bounds().IsEmpty());
  const std::vector<RunRowView::Chip> chips = window.Chips();
  // One chip for the origin and one for the runner, in that order and 8 apart.
  ASSERT_EQ(chips.size(), 2u);
  EXPECT_EQ(chips[0].Text, "Nightly · no session");
  EXPECT_FALSE(chips[0].Session);
  EXPECT_FLOAT_EQ(chips[1].Bounds.Left, chips[0].Bounds.Right + 8);
  window.RetryButton()->Clicked.Invoke();

  RunRowView& finished = RunsRowAt(page, 4);
  EXPECT_EQ(finished.RetryButton(), nullptr);
  EXPECT_FLOAT_EQ(finished.FinishedText()->Bounds().Right, finished.Bounds().Right - 38);
  EXPECT_TRUE(finished.Chips().empty());

  // The frame's primary button asks for a schedule. It concerns no single run, so its event
  // carries no id and is counted apart from the list.
  page.Frame()->PrimaryButton()->Clicked.Invoke();
  EXPECT_EQ(raised, (std::vector<std::string>{"stop r1", "open r1", "retry r2"}));
  EXPECT_EQ(scheduled, 1);

  // A click on the block folds or unfolds it; the row follows the block's height.
  live.Block()->OnClick();
  // The click changes the state of the block; the row takes the new height in this layout. The
  // same row object is still in use, as folding does not rebuild the list.
  LayRunsPage(page, 1100);
  EXPECT_TRUE(live.Block()->Expanded);
  EXPECT_GT(live.Bounds().Height(), 46);
  EXPECT_FLOAT_EQ(live.Bounds().Height(), live.Block()->BlockHeight());
}

// A run's block with tasks is a Tab stop: Enter or Space on it folds or unfolds it, as a click does. A
// run with nothing under the fold offers no fold: no chevron, no Tab stop, and Enter or a click on it
// changes nothing.
TEST(ChatRunsPage, TabReachesARunsBlockAndEnterOrSpaceFoldsItWhenItHasTasks) {
  struct Case {
    const char* name;
    std::vector<ChatActivityTask> tasks;
    bool foldable;
  };
  const Case cases[] = {
      {"a run with tasks", {{"Read the lanes", 2, 1200, true, false}}, true},
      {"a run with no tasks", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // SetRoot takes a shared pointer, so the page cannot live on the stack as in the tests without
    // a scene.
    auto page = std::make_shared<ChatRunsPage>();
    ChatRunRow done = RunRowOf("r1", "Auditor", ChatRunOutcome::Done);
    done.Finished = "May 4 03:00";
    done.Tasks = c.tasks;
    page->SetRuns({done});
    page->Rebuild();
    tirsane::UiScene scene;
    scene.SetRoot(page);
    auto surface = tirsane::gfx::Surface::Create(1024, 700);
    LayRunsPage(*page, 1024);
    scene.Render(surface->Canvas(), 0.016f);
    // A plain pointer into the row's block, valid while the page keeps that row; nothing below
    // rebuilds the list.
    ChatActivityBlock* block = nullptr;
    for (const auto& child : page->List()->Children())
      if (auto row = std::dynamic_pointer_cast<RunRowView>(child)) block = row->Block().get();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->HasDetail(), c.foldable);
    bool chevron = false;
    // An icon with empty bounds counts as no chevron, so an icon that is kept but given no room
    // does not mislead the test. This needs the layout above to have run.
    for (const auto& child : block->Children())
      if (std::dynamic_pointer_cast<tirsane::Icon>(child)) chevron = !child->Bounds().IsEmpty();
    EXPECT_EQ(chevron, c.foldable);
    const bool folded = block->Expanded;
    bool reached = false;
    // The limit of 40 ends the search when the block is no Tab stop; without it the second case
    // would go round for ever.
    for (int i = 0; i < 40 && !reached; ++i) {
      scene.KeyDown({tirsane::Key::Tab});
      reached = scene.Focused() == block;
    }
    EXPECT_EQ(reached, c.foldable);
    // Asks for the focus directly, so the keys are also tried on the block that Tab did not reach.
    scene.SetFocusByKeyboard(block);
    scene.KeyDown({tirsane::Key::Enter});
    // A foldable block changes with Enter, returns with Space and changes again with the click.
    // For the other one the same comparisons demand that the state stays as it was throughout.
    EXPECT_EQ(block->Expanded != folded, c.foldable);
    scene.KeyDown({tirsane::Key::Space});
    EXPECT_EQ(block->Expanded, folded);
    block->OnClick();
    EXPECT_EQ(block->Expanded != folded, c.foldable);
  }
}

TEST(ChatRunsPage, ChipsAndFilterButtonsHideFromTheFirstThatDoesNotFit) {
  ChatRunsPage page;
  ChatRunRow run = RunRowOf("r1", "Dispatcher", ChatRunOutcome::Running,
                            "A very long project name · from a chat", true, "M");
  page.SetRuns({run});
  page.SetRunners({{"Workstation under the desk in the back office", "down", false}, {"B", "up", true}});
  // The health chips are built from the runners here, apart from Rebuild, which makes the list.
  page.BuildHealth();
  page.Rebuild();

  LayRunsPage(page, 1100);
  // The same buttons and chips are read after every layout below: a layout shows or hides them and
  // does not replace them.
  const auto& buttons = page.FilterRow()->Children();
  for (const auto& button : buttons) EXPECT_TRUE(button->IsVisible());
  EXPECT_FLOAT_EQ(page.FilterRow()->Bounds().Height(), 30);
  const auto& chips = page.HealthRow()->Children();
  ASSERT_EQ(chips.size(), 2u);
  EXPECT_TRUE(chips[0]->IsVisible());
  EXPECT_TRUE(chips[1]->IsVisible());
  EXPECT_FLOAT_EQ(page.HealthRow()->Bounds().Height(), 18);
  // The health row shares its line with the primary button and has to end before it.
  EXPECT_LT(page.HealthRow()->Bounds().Right, page.Frame()->PrimaryButton()->Bounds().Left);

  // 118 + 10 + 118 fits in 270 less the 12 of each side, the third button does not.
  LayRunsPage(page, 270);
  // 270 less 24 is 246, exactly the 118 + 10 + 118 of the first two, so a button that just fills
  // the room still counts as fitting.
  EXPECT_TRUE(buttons[0]->IsVisible());
  EXPECT_TRUE(buttons[1]->IsVisible());
  EXPECT_FALSE(buttons[2]->IsVisible());
  LayRunsPage(page, 120);
  // 120 less 24 leaves 96, under the 118 of the first button, so every later one goes with it.
  EXPECT_FALSE(buttons[0]->IsVisible());
  EXPECT_FALSE(buttons[1]->IsVisible());

  // The wide first chip no longer fits beside the title; "B" would, but follows it out.
  LayRunsPage(page, 420);
  EXPECT_FALSE(chips[0]->IsVisible());
  EXPECT_FALSE(chips[1]->IsVisible());
  // With no chip left the row gives up its space instead of keeping an empty strip.
  EXPECT_TRUE(page.HealthRow()->Bounds().IsEmpty());

  // A narrow row keeps its runner chip out and, without room for the origin, its click target too.
  LayRunsPage(page, 380);
  RunRowView& row = RunsRowAt(page, 1);
  EXPECT_TRUE(row.OriginTarget()->Bounds().IsEmpty());
  // Chips returns the ones that found room, so a narrow row has none although both its origin and
  // its runner are set.
  EXPECT_TRUE(row.Chips().empty());
}

// The dot and the state word of a health chip: only a runner that did not answer reads as a fault; one
// not contacted yet is drawn in the neutral tone, as a badge with nothing known is.
TEST(ChatRunsPage, ARunnerChipIsRedOnlyWhenItsRunnerIsDown) {
  const auto& colors = tirsane::Theme::Current()->Colors;
  struct Case {
    // Dot is the colour expected at one pixel; AnyRed covers the whole chip and so the state word
    // too.
    ChatRunnerHealthRow Row;
    tirsane::gfx::Color Dot;
    bool AnyRed;
  };
  const Case cases[] = {
      {{"This machine", "up", true}, colors.StatusPassText, false},
      {{"This machine", "down", false}, colors.StatusFail, true},
      {{"This machine", "unknown", false}, colors.TextMuted, false},
  };
  for (const Case& c : cases) {
    ChatRunsPage::RunnerChip chip(c.Row);
    // The chip is 18 high from y 10, so its middle is at 19. The pixel read at x 13 is 3 inside
    // its left edge, within the dot.
    tirsane::UiElement::Place(chip, Rect::FromXYWH(10, 10, ChatRunsPage::RunnerChip::WidthOf(c.Row), 18));
    auto surface = tirsane::gfx::Surface::Create(200, 40);
    surface->Canvas().Clear(colors.AppBackground);
    chip.Draw(surface->Canvas());
    EXPECT_EQ(surface->ReadPixel(13, 19), c.Dot) << c.Row.State;
    const std::vector<uint32_t> pixels = surface->ReadPixels();
    // Looks for the exact fault colour, so blended edge pixels do not count. For a runner that is
    // up or unknown this shows that the word is not red either, which the single dot pixel could
    // not.
    const bool red = std::find(pixels.begin(), pixels.end(), colors.StatusFail.Argb) != pixels.end();
    EXPECT_EQ(red, c.AnyRed) << c.Row.State;
  }
}

TEST(ChatRunsPage, AFilterMenuOffersAnyThenTheValuesOfEveryRun) {
  auto page = std::make_shared<ChatRunsPage>();
  page->SetRuns({RunRowOf("r1", "Dispatcher", ChatRunOutcome::Running, "Rotterdam lane · from a chat", true),
                 RunRowOf("r2", "Auditor", ChatRunOutcome::Done, "Nightly · no session"),
                 RunRowOf("r3", "Auditor", ChatRunOutcome::Done, "Chat · from a chat", true)});
  page->SetCountLine("3 runs");
  page->Rebuild();
  // Outside a scene the button opens nothing.
  page->FilterButton("Project")->Clicked.Invoke();

  tirsane::UiScene scene;
  scene.SetRoot(page);
  tirsane::UiElement::Place(*page, Rect::FromXYWH(0, 0, 1100, 500));
  auto surface = tirsane::gfx::Surface::Create(1100, 500);
  scene.Render(surface->Canvas(), 0.016f);
  // Shows that the click made before the page had a scene was dropped and not kept for later.
  EXPECT_TRUE(scene.Popups().empty());
  page->FilterButton("Project")->Clicked.Invoke();
  // Opening adds the popup; this frame lays it out, which the bounds compared below need.
  scene.Render(surface->Canvas(), 0.016f);
  ASSERT_EQ(scene.Popups().size(), 1u);
  auto menu = std::dynamic_pointer_cast<tirsane::MenuPopup>(scene.Popups().back().Element);
  ASSERT_TRUE(menu);
  std::vector<std::string> offered;
  // Holds shared pointers, so the entries can still be clicked further down even if choosing one
  // closes the menu.
  std::vector<std::shared_ptr<tirsane::MenuItem>> items;
  for (std::size_t i = 0; i < menu->ItemCount(); ++i) items.push_back(menu->ItemAt(i));
  for (const auto& item : items) offered.push_back(item->Text);
  EXPECT_EQ(offered, (std::vector<std::string>{"Any", "Chat", "Rotterdam"}));
  const Rect button = page->FilterButton("Project")->Bounds();
  // The menu hangs from its own button: left edges in line, 4 below it.
  EXPECT_FLOAT_EQ(menu->Bounds().Left, button.Left);
  EXPECT_FLOAT_EQ(menu->Bounds().Top, button.Bottom + 4);

  // The filter keeps listing every run's values, not only the passing ones.
  items.at(2)->Clicked.Invoke();
  EXPECT_EQ(page->Filter().Project, "Rotterdam");
  EXPECT_EQ(page->CountText(), "1 of 3 runs");
  // Runs gives the whole set and not the filtered one. Values taken from the passing rows would
  // leave "Rotterdam" alone in the menu and no direct way to "Chat".
  EXPECT_EQ(ChatRunsPage::FilterValues(page->Runs(), "Project").size(), 2u);
  // "Any" unsets the field rather than filtering by that word, so the given count line is back.
  items.at(0)->Clicked.Invoke();
  EXPECT_EQ(page->CountText(), "3 runs");
}

TEST(ChatRunsPage, DrawsARunningAndAFailedRunWithTheirRunners) {
  auto page = std::make_shared<ChatRunsPage>();
  ChatRunRow running = RunRowOf("r1", "Dispatcher", ChatRunOutcome::Running, "Rotterdam lane · from a chat",
                                true, "This machine");
  running.Verb = "Plans tomorrow's container moves";
  running.Tasks = {{"Read the bookings", 3, 1200, true, false}, {"Draft the plan", 1, 800, false, false}};
  running.ToolUses = 4;
  running.Tokens = 2000;
  running.Elapsed = 95s;
  // The live line, paths and tasks lie under the fold and give the running block the height that
  // pushes the history down.
  running.LiveLine = "Checking terminal slots";
  running.LivePaths = {"plans/2026-05-05.md"};
  ChatRunRow failed =
      RunRowOf("r2", "Auditor", ChatRunOutcome::Failed, "Nightly audit · no session", false, "Build box");
  failed.Verb = "Audits yesterday's invoices";
  failed.ToolUses = 2;
  failed.Tokens = 12400;
  failed.Elapsed = 42s;
  failed.Finished = "May 4 02:00";
  failed.Retryable = true;
  page->SetRunners({{"This machine", "up", true}, {"Build box", "down", false}});
  page->BuildHealth();
  page->SetRuns({running, failed});
  page->SetCountLine("2 runs");
  // Reduced motion keeps animation from making the saved picture depend on the moment it was
  // drawn.
  page->SetReduceMotion(true);
  page->Rebuild();
  tirsane::UiScene scene;
  scene.SetRoot(page);
  scene.SetClearColor(tirsane::Theme::Current()->Colors.AppBackground);
  tirsane::UiElement::Place(*page, Rect::FromXYWH(0, 0, 1100, 560));
  auto surface = tirsane::gfx::Surface::Create(1100, 560);
  scene.Render(surface->Canvas(), 0.016f);
  EXPECT_TRUE(RunsRowAt(*page, 1).Block()->Expanded);
  // The expanded block's height has moved the history below it on the first frame already.
  const Rect history = page->List()->Children().at(2)->Bounds();
  // The list leaves 10 between neighbours: child 1 is the running row, 2 the HISTORY label and 3
  // the failed row. A height taken up one frame late would make these two rows overlap.
  EXPECT_FLOAT_EQ(history.Top, RunsRowAt(*page, 1).Bounds().Bottom + 10);
  EXPECT_FLOAT_EQ(RunsRowAt(*page, 3).Bounds().Top, history.Bottom + 10);
  scene.Render(surface->Canvas(), 0.016f);
  // The output folder comes from a macro set by the build. The picture is for looking at; the test
  // itself compares only the positions above.
  surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/chat-runs-page.png");
}

}  // namespace
}  // namespace modules::chat
