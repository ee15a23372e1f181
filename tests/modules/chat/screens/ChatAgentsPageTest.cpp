/*
 * Tests the agents page and the text helpers behind its cards. The page gets its rows and project
 * ticks through setters, is laid out at a chosen size, and is then read back through its bounds
 * and its events. Selection ties the parts together: the scope panel shows the projects of the
 * selected agent, and a tick there is reported for that agent. Bounds mean something only after
 * `LayAgents`, so tests lay the page out again after changing its size.
 */
#include "modules/chat/screens/ChatAgentsPage.h"

#include <gtest/gtest.h>

#include "modules/chat/screens/ChatAgentCards.h"
#include "tirsane/controls/CheckBox.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/WindowedStack.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {
namespace {

using tirsane::gfx::Rect;

void LayAgents(ChatAgentsPage& page, float width, float height) {
  tirsane::UiElement::Place(page, Rect::FromXYWH(0, 0, width, height));
  page.Layout();
}

// The two rows differ on purpose: the second has no description, which makes its card shorter, and
// is disabled, which gives it the "off" chip.
std::vector<ChatAgentRow> TwoAgents() {
  return {
      {"a1", "Dispatcher", "Plans the day's container moves.", "gpt-4o · 4 of 6 tools", "1 project", true},
      {"a2", "Auditor", "", "session model · 2 tools · read-only", "global", false}};
}

// The limit is 110 characters, with the ellipsis counted as one. Runs of spaces, tabs and line
// breaks first shrink to a single space, and the ends are trimmed.
TEST(AgentCardText, SummaryCutsAtAWordWithinTheLimit) {
  EXPECT_EQ(AgentCardText::Summary(std::nullopt), "");
  EXPECT_EQ(AgentCardText::Summary(std::string(" \t\n ")), "");
  EXPECT_EQ(AgentCardText::Summary(std::string("  Plans\n\n the   day ")), "Plans the day");
  // Exactly 110 characters fit and stay whole. With 300 and no space to cut at, 109 are kept and
  // the ellipsis is the 110th.
  EXPECT_EQ(AgentCardText::Summary(std::string(110, 'a')), std::string(110, 'a'));
  EXPECT_EQ(AgentCardText::Summary(std::string(300, 'a')), std::string(109, 'a') + "\u2026");
  // The space sits right after 109 letters, so the cut falls there and the ellipsis still fits. In
  // the next case the only space comes after 50 letters, so the whole long second word goes,
  // although part of it would have fitted.
  const std::string spaced = std::string(109, 'b') + " " + std::string(40, 'c');
  EXPECT_EQ(AgentCardText::Summary(spaced), std::string(109, 'b') + "\u2026");
  const std::string words = std::string(50, 'd') + " " + std::string(80, 'e');
  EXPECT_EQ(AgentCardText::Summary(words), std::string(50, 'd') + "\u2026");
}

TEST(AgentCardText, ScopeAndMeta) {
  EXPECT_EQ(AgentCardText::Scope(0), "global");
  // A count below zero reads like none at all.
  EXPECT_EQ(AgentCardText::Scope(-1), "global");
  EXPECT_EQ(AgentCardText::Scope(1), "1 project");
  EXPECT_EQ(AgentCardText::Scope(3), "3 projects");

  using Grants = std::optional<std::vector<std::string>>;
  struct Case {
    std::optional<std::string> Model;
    Grants Names;
    bool Solution;
    bool Folders;
    std::string Expected;
  };
  // A blank or absent model reads "session model", and other names are trimmed. Unknown tools are
  // not counted, so "read_file" with "no_such_tool" gives 1. Sets that only read say "read-only"
  // and leave out the total, while a set that writes reads "2 of 6 tools". No grant list means the
  // defaults, 4 of 6, whereas an empty list gives "0 tools".
  const std::vector<Case> cases{
      {"", std::nullopt, false, false, "session model · 4 of 6 tools"},
      {"  ", Grants{{"read_file", "list_files"}}, false, false, "session model · 2 tools · read-only"},
      {std::nullopt, Grants{std::vector<std::string>{}}, false, false, "session model · 0 tools"},
      {" gpt-4o ", Grants{{"read_file", "no_such_tool"}}, true, false,
       "gpt-4o · 1 tool · read-only · solution"},
      {"m", Grants{{"read_file", "write_file"}}, true, true, "m · 2 of 6 tools · solution + folders"},
      {"m", Grants{{"no_such_tool"}}, false, true, "m · 0 tools · folders"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AgentCardText::Meta(c.Model, c.Names, c.Solution, c.Folders, {}), c.Expected) << c.Expected;

  const std::vector<ChatToolGrant> contributed{
      {"post_invoice", "writes the books", true, false, "accounting", {}}};
  // A contributed tool adds to the total, so six built-in ones and this one make 7. It writes, so
  // the text takes the form with the total.
  EXPECT_EQ(AgentCardText::Meta("", Grants{{"post_invoice"}}, false, false, contributed),
            "session model · 1 of 7 tools");
}

TEST(ChatAgentsPage, NoRowsShowsZeroAndTheCentredEmptyTexts) {
  ChatAgentsPage page;
  LayAgents(page, 1200, 800);
  EXPECT_EQ(page.Count()->Text(), "0");
  EXPECT_FALSE(page.ScopeMounted());
  EXPECT_TRUE(page.List()->Bounds().IsEmpty());
  const Rect text = page.EmptyText()->Bounds();
  const Rect caption = page.EmptyCaption()->Bounds();
  EXPECT_FLOAT_EQ(text.Width(), 440);
  // The content has a margin of 28 on both sides, so its centre is 28 + 1144 / 2 = 600, and the
  // text of width 440 starts at 380.
  EXPECT_FLOAT_EQ(text.Left + text.Width() / 2, 28 + (1200 - 56) / 2.0f);
  EXPECT_GE(caption.Top, text.Top + 44 + 8);
  EXPECT_FLOAT_EQ(caption.Left, text.Left);
  // The pair sits in the middle of what is left below the header, not at its top.
  EXPECT_GT(text.Top, 300);
  EXPECT_LT(caption.Bottom, 540);

  // At a height of 140 there is no room for both texts, so the caption gives way and the main text
  // stays.
  LayAgents(page, 1200, 140);
  EXPECT_FALSE(page.EmptyText()->Bounds().IsEmpty());
  EXPECT_TRUE(page.EmptyCaption()->Bounds().IsEmpty());
}

TEST(ChatAgentsPage, ScopePanelFoldsUnderTheListBelow900) {
  ChatAgentsPage page;
  page.SetProjectTicks({{"p1", "Rotterdam lane", 3, true}, {"p2", "Antwerp", 1, false}});
  page.SetRows(TwoAgents());
  ASSERT_TRUE(page.ScopeMounted());

  // 900 is the narrowest width that still keeps the panel beside the list. The list runs from 28
  // to 512 and the panel starts at 532, which leaves a gap of 20: that is the 360 taken off for a
  // panel of 340.
  LayAgents(page, 900, 800);
  EXPECT_FALSE(page.ScopeFolded());
  EXPECT_FLOAT_EQ(page.ScopeHeading()->Bounds().Left, 900 - 28 - 340);
  EXPECT_FLOAT_EQ(page.ScopeHeading()->Bounds().Width(), 340);
  EXPECT_FLOAT_EQ(page.ScopeHeading()->Bounds().Top, 60);
  EXPECT_FLOAT_EQ(page.List()->Bounds().Width(), 900 - 56 - 360);
  EXPECT_FLOAT_EQ(page.List()->Bounds().Bottom, 780);
  EXPECT_FLOAT_EQ(page.TickSurface()->Bounds().Height(), 72);

  // One unit narrower and the panel moves below. The list now takes the full 843 and ends after
  // its two rows, at 60 + 148 = 208, and the heading follows 14 lower, at 222.
  LayAgents(page, 899, 800);
  EXPECT_TRUE(page.ScopeFolded());
  EXPECT_FLOAT_EQ(page.List()->Bounds().Width(), 899 - 56);
  EXPECT_FLOAT_EQ(page.List()->Bounds().Bottom, 60 + 74 * 2);
  EXPECT_FLOAT_EQ(page.ScopeHeading()->Bounds().Left, 28);
  EXPECT_FLOAT_EQ(page.ScopeHeading()->Bounds().Top, 60 + 74 * 2 + 14);
}

// The scope panel does not scroll: of 10,000 projects it makes the rows the page's height can show, and
// more once the page is taller.
TEST(ChatAgentsPage, ManyProjectsMakeOnlyTheTickRowsThePageCanShow) {
  ChatAgentsPage page;
  std::vector<ChatAgentProjectTick> ticks;
  for (int i = 0; i < 10000; ++i)
    ticks.push_back({"p" + std::to_string(i), "Lane " + std::to_string(i), 0, false});
  page.SetProjectTicks(std::move(ticks));
  page.SetRows(TwoAgents());
  LayAgents(page, 1280, 820);
  // At this height the page falls back on its minimum number of rows. The surface still has the
  // height of all 10,000 projects, 30 for each plus 12, although most rows are never made.
  EXPECT_EQ(page.TickList()->Children().size(), ChatAgentsPage::MinTickRows);
  EXPECT_FLOAT_EQ(page.TickSurface()->Bounds().Height(), 30 * 10000 + 12);
  LayAgents(page, 1280, 4000);
  // The taller page can show 4000 / 30 = 133 whole rows, and two more are made, so 135.
  EXPECT_EQ(page.TickList()->Children().size(), 4000 / 30 + 2u);
}

TEST(ChatAgentsPage, SelectionSurvivesOnlyWhileItsRowDoes) {
  ChatAgentsPage page;
  std::vector<std::string> selected;
  page.AgentSelected.Subscribe([&](std::string id) { selected.push_back(id); });
  page.SetRows(TwoAgents());
  // With nothing selected before, the first row is taken.
  EXPECT_EQ(page.SelectedAgentId(), "a1");
  page.SetSelectedAgentId("a2");
  EXPECT_EQ(page.ScopeHeading()->Text(), "PROJECTS · AUDITOR");
  page.SetRows(TwoAgents());
  EXPECT_EQ(page.SelectedAgentId(), "a2");
  // "a2" is gone, so the selection falls to the new first row, "a3", and not to "a1", which is
  // still in the list.
  page.SetRows({{"a3", "Planner", "", "m", "global", true}, TwoAgents()[0]});
  EXPECT_EQ(page.SelectedAgentId(), "a3");
  page.SetRows({});
  EXPECT_EQ(page.SelectedAgentId(), std::nullopt);
  EXPECT_FALSE(page.ScopeMounted());
  // Without rows the heading is taken out of the tree and not merely hidden.
  EXPECT_EQ(page.ScopeHeading()->Parent(), nullptr);
  // Selections made by code or by new rows raise no event, so a subscriber that answers the event
  // by setting rows is not called again for it.
  EXPECT_TRUE(selected.empty());
}

TEST(ChatAgentsPage, CardsAndTicksRaiseThePageEvents) {
  ChatAgentsPage page;
  std::vector<std::string> selected;
  std::vector<std::pair<std::string, ChatAgentAction>> actions;
  std::vector<std::tuple<std::string, std::string, bool>> assignments;
  page.AgentSelected.Subscribe([&](std::string id) { selected.push_back(id); });
  page.AgentActionRequested.Subscribe(
      [&](std::string id, ChatAgentAction action) { actions.emplace_back(id, action); });
  page.ProjectAssignmentChanged.Subscribe([&](std::string agent, std::string project, bool ticked) {
    assignments.emplace_back(agent, project, ticked);
  });
  page.SetProjectTicks({{"p1", "Rotterdam lane", 3, false}});
  page.SetRows(TwoAgents());
  // The press below is placed from the card's bounds, so the layout has to come first.
  LayAgents(page, 1200, 800);

  auto& second = static_cast<ChatAgentsPage::AgentCard&>(*page.Cards()->Children()[1]);
  tirsane::PointerEvent press;
  press.Position = {second.Bounds().Left + 60, second.Bounds().Top + 20};
  second.OnPointerDown(press);
  EXPECT_EQ(selected, std::vector<std::string>{"a2"});
  EXPECT_EQ(page.SelectedAgentId(), "a2");

  // Cards were rebuilt by the selection: the disabled one carries the "off" chip.
  auto& off = static_cast<ChatAgentsPage::AgentCard&>(*page.Cards()->Children()[1]);
  EXPECT_TRUE(off.Selected());
  ASSERT_NE(off.OffChip(), nullptr);
  off.OffChip()->OnClick();
  EXPECT_EQ(ChatAgentsPage::AgentCard::OverflowItems(off.Row())[2].first, "Turn on");
  EXPECT_EQ(ChatAgentsPage::AgentCard::OverflowItems(TwoAgents()[0])[2].first, "Turn off");
  auto& on = static_cast<ChatAgentsPage::AgentCard&>(*page.Cards()->Children()[0]);
  EXPECT_EQ(on.OffChip(), nullptr);
  // The description takes 18: a card with one is 72 high, and a card without one is 54.
  EXPECT_FLOAT_EQ(on.CardHeight(), 72);
  EXPECT_FLOAT_EQ(off.CardHeight(), 54);

  // The tick is reported for "a2", the agent selected by the press above, and not for the first
  // row. The project started unticked, so the click reports true.
  auto& tick = static_cast<ChatAgentsPage::ProjectTickRow&>(*page.TickList()->Children()[0]);
  tick.Check()->OnClick();
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0], std::make_pair(std::string("a2"), ChatAgentAction::ToggleEnabled));
  ASSERT_EQ(assignments.size(), 1u);
  EXPECT_EQ(assignments[0], std::make_tuple(std::string("a2"), std::string("p1"), true));
}

TEST(ChatAgentsPage, DrawsTwoAgentsWithTheScopePanel) {
  auto page = std::make_shared<ChatAgentsPage>();
  page->SetProjectTicks({{"p1", "Rotterdam lane", 3, true}, {"p2", "Antwerp depot", 1, false}});
  page->SetRows(TwoAgents());
  tirsane::UiScene scene;
  scene.SetRoot(page);
  scene.SetClearColor(tirsane::Theme::Current()->Colors.AppBackground);
  tirsane::UiElement::Place(*page, Rect::FromXYWH(0, 0, 1200, 700));
  auto surface = tirsane::gfx::Surface::Create(1200, 700);
  // Renders three frames before the picture is saved. No assertion compares the picture; the test
  // itself only requires that the first card was given a place.
  for (int i = 0; i < 3; ++i) scene.Render(surface->Canvas(), 0.016f);
  surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/chat-agents-page.png");
  EXPECT_FALSE(page->Cards()->Children()[0]->Bounds().IsEmpty());
}

}  // namespace
}  // namespace modules::chat
