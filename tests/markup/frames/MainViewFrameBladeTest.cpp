/*
 * Checks the blade of a main view, the pane that shows the selected record or an empty state. The
 * fixture builds a whole view, and the tests call its Show methods, then look up the blade's named
 * parts with Find or read the rows of its grid. Parts that come and go, such as the rule note and
 * the figure, take a grid row of their own while shown, so several checks compare row counts and
 * positions before and after.
 */
#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "markup/components/ComponentInstance.h"
#include "markup/frames/BladeEmptyState.h"
#include "markup/frames/BladeSummary.h"
#include "markup/frames/MainViewFrame.h"
#include "tirsane/controls/Badge.h"
#include "tirsane/controls/CommandBar.h"
#include "tirsane/controls/CommandBarItem.h"
#include "tirsane/controls/Expander.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/KeyValueGrid.h"
#include "tirsane/data/ListView.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/layout/StackPanel.h"

namespace markup {
namespace {

using tirsane::GridLength;
using tirsane::GridUnitType;

class MainViewFrameBladeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Bare labels fill the three arguments of Build; the tests look at the blade alone.
    view_ = MainViewFrame::Build(std::make_shared<tirsane::Label>(), std::make_shared<tirsane::Label>(),
                                 std::make_shared<tirsane::Label>());
    // A plain pointer into the view's components, valid because view_ is held by the fixture for
    // the whole test.
    blade_ = view_->Frame()->Components().at("blade").get();
    grid_ = std::dynamic_pointer_cast<tirsane::Grid>(blade_->Content());
  }

  // Looks a part up by its name within the blade's component, as the type the test expects.
  template <class T>
  std::shared_ptr<T> Find(std::string_view name) const {
    return blade_->Component().Find<T>(name);
  }

  std::shared_ptr<MainViewFrame> view_;
  ComponentInstance* blade_ = nullptr;
  std::shared_ptr<tirsane::Grid> grid_;
};

TEST_F(MainViewFrameBladeTest, EmptyStateAndIdentitySwap) {
  // An empty badge text hides the badge in the same way as having none.
  view_->ShowBlade("Order ORD-1042", std::string(""), std::string("Vos Logistics · Released"));
  EXPECT_FALSE(Find<tirsane::Badge>("badge")->IsVisible());
  EXPECT_EQ(Find<tirsane::Label>("identLabel")->Text(), "Order ORD-1042");
  EXPECT_EQ(view_->Summary()->Text(), "Vos Logistics · Released");

  view_->ShowEmpty(std::string("40 orders open"), std::string("40 orders"), std::string("Pick an order."));
  auto empty = view_->EmptyState();
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->IsVisible());
  EXPECT_EQ(empty->Title()->Text(), "40 orders open");
  EXPECT_EQ(empty->Count()->Text(), "40 orders");
  for (const char* name : {"identLabel", "actionBar", "sectionsGrid", "linksList", "bodyTitle"})
    EXPECT_FALSE(Find<tirsane::UiElement>(name)->IsVisible()) << name;
  // The notice bar is the page's, not the selection's: closed, it takes no room; a notice set while
  // empty (what a header verb did) is shown above the empty state.
  auto notice = Find<tirsane::InfoBar>("noticeBar");
  EXPECT_FALSE(notice->IsOpen());
  view_->ShowNotice(std::nullopt, std::string("Exported 40 messages to log.csv"),
                    tirsane::InfoBarSeverity::Success);
  EXPECT_TRUE(notice->IsVisible());
  EXPECT_TRUE(notice->IsOpen());
  EXPECT_TRUE(empty->IsVisible());
  // Showing the empty state a second time must not close the notice; that takes ShowNotice without
  // a title and message, as below.
  view_->ShowEmpty(std::string("40 orders open"), std::string("40 orders"), std::string("Pick an order."));
  EXPECT_TRUE(notice->IsVisible() && notice->IsOpen());
  view_->ShowNotice(std::nullopt, std::nullopt);
  // The summary and the badge describe a selection, so they go with it.
  EXPECT_FALSE(view_->Summary()->IsVisible());
  EXPECT_FALSE(Find<tirsane::Badge>("badge")->IsVisible());
  // Content shown while empty stays hidden.
  const std::vector<MainViewFrame::Link> links{{"Customer", "c-1"}};
  view_->ShowLinks(&links);
  view_->ShowBody(std::string("Notes"), std::string("Fragile."));
  EXPECT_FALSE(Find<tirsane::ListView>("linksList")->IsVisible());
  EXPECT_FALSE(Find<tirsane::TextBlock>("bodyText")->IsVisible());

  // Leaving the empty state brings out the links and the body handed over while it was shown, so
  // the view has to remember them. noticeBar is visible here although its notice was cleared:
  // visible and open are separate states.
  view_->ShowBlade("Order ORD-1043", std::string("LATE"), std::nullopt);
  EXPECT_FALSE(empty->IsVisible());
  for (const char* name : {"identLabel", "actionBar", "noticeBar", "sectionsGrid", "linksList", "bodyTitle",
                           "bodyText", "badge"})
    EXPECT_TRUE(Find<tirsane::UiElement>(name)->IsVisible()) << name;

  // The title and the last text are required and throw when missing.
  EXPECT_THROW(view_->ShowEmpty(std::nullopt, std::nullopt, std::string("b")), base::ArgumentNullException);
  EXPECT_THROW(view_->ShowEmpty(std::string("t"), std::nullopt, std::nullopt), base::ArgumentNullException);
}

TEST_F(MainViewFrameBladeTest, RuleNoteFollowsTheFirstRefusedAction) {
  auto bar = view_->BladeActions();
  // Kept to show that the note adds exactly one row and that removing it puts the grid back as it
  // was.
  const std::size_t rows = grid_->Rows().size();
  const std::int32_t sectionsRow = Find<tirsane::KeyValueGrid>("sectionsGrid")->GridRow();
  const std::vector<BladeAction> refused{
      {"edit", "Edit", true, std::nullopt, tirsane::IconGlyph::Edit},
      {"release", "Release", false, "Released orders cannot be released again.", tirsane::IconGlyph::None}};
  view_->ShowActions(&refused);
  ASSERT_TRUE(view_->RuleNote());
  EXPECT_EQ(view_->RuleNote()->Text(), "Released orders cannot be released again.");
  // The note sits directly below the action bar, and the parts under it move down by one row.
  EXPECT_EQ(view_->RuleNote()->GridRow(), bar->GridRow() + 1);
  EXPECT_EQ(grid_->Rows().size(), rows + 1);
  EXPECT_EQ(Find<tirsane::KeyValueGrid>("sectionsGrid")->GridRow(), sectionsRow + 1);
  ASSERT_EQ(bar->PrimaryItems().size(), 2u);
  EXPECT_EQ(bar->PrimaryItems()[0]->Glyph, tirsane::IconGlyph::Edit);
  // The reason given for the refused action serves twice, as the note's text and as the tooltip of
  // its disabled button.
  EXPECT_EQ(bar->PrimaryItems()[1]->Tooltip, "Released orders cannot be released again.");
  EXPECT_FALSE(bar->PrimaryItems()[1]->IsEnabled);

  // A note that is already there gets the new text in place, without a second row.
  view_->ShowRuleNote(std::string("The store refused the delete."));
  EXPECT_EQ(grid_->Rows().size(), rows + 1);
  EXPECT_EQ(view_->RuleNote()->Text(), "The store refused the delete.");

  // These commands carry no reason, so the note and its row go, the sections move back up and the
  // old tooltip is cleared.
  const std::vector<MainViewFrame::Command> plain{{"edit", "Edit", true}};
  view_->ShowActions(&plain);
  EXPECT_FALSE(view_->RuleNote());
  EXPECT_EQ(grid_->Rows().size(), rows);
  EXPECT_EQ(Find<tirsane::KeyValueGrid>("sectionsGrid")->GridRow(), sectionsRow);
  EXPECT_EQ(bar->PrimaryItems()[0]->Tooltip, "");

  // Overflow items raise the action by name.
  std::vector<std::string> raised;
  view_->ActionInvoked.Subscribe([&](const std::string& name) { raised.push_back(name); });
  const std::vector<MainViewFrame::RuledCommand> main{{"edit", "Edit", std::nullopt, true}};
  const std::vector<MainViewFrame::Command> more{{"archive", "Archive", true}};
  view_->ShowActions(&main, &more);
  ASSERT_EQ(bar->SecondaryItems().size(), 1u);
  // An overflow click takes the same way out as a primary action: the name is raised through
  // ActionInvoked and kept in LastAction.
  bar->SecondaryItems()[0]->Clicked.Invoke();
  EXPECT_EQ(raised, (std::vector<std::string>{"archive"}));
  EXPECT_EQ(view_->LastAction(), "archive");
  // Leaving the overflow list out is fine, but passing null for it throws. The cast gives the null
  // its element type, which a bare nullptr does not have.
  EXPECT_THROW(view_->ShowActions(&main, static_cast<const std::vector<MainViewFrame::Command>*>(nullptr)),
               base::ArgumentNullException);
}

TEST_F(MainViewFrameBladeTest, FigureRowUnderTheMetaLine) {
  const std::size_t rows = grid_->Rows().size();
  const std::int32_t meta = view_->Summary()->GridRow();
  auto first = std::make_shared<tirsane::Label>();
  view_->ShowBladeFigure(first);
  ASSERT_TRUE(view_->FigureHost());
  // The figure gets a row of 180 pixels right below the summary.
  EXPECT_EQ(view_->FigureHost()->GridRow(), meta + 1);
  EXPECT_EQ(grid_->Rows()[meta + 1], (GridLength{180, GridUnitType::Pixel}));
  auto second = std::make_shared<tirsane::Label>();
  // A second figure replaces the first inside the same host, so the grid does not grow again.
  view_->ShowBladeFigure(second);
  EXPECT_EQ(grid_->Rows().size(), rows + 1);
  EXPECT_EQ(view_->FigureHost()->Figure(), second);
  EXPECT_EQ(view_->FigureHost()->Children().size(), 1u);
  // Edge to edge across the padded pane.
  tirsane::UiElement::Place(*grid_, tirsane::gfx::Rect::FromXYWH(0, 0, 340, 900));
  grid_->Layout();
  const auto& host = view_->FigureHost()->Bounds();
  EXPECT_EQ(host.Left, 0);
  EXPECT_EQ(host.Right, 340);
  EXPECT_EQ(host.Height(), 180);
  EXPECT_EQ(second->Bounds(), host);
  // Null takes away the host together with its row.
  view_->ShowBladeFigure(nullptr);
  EXPECT_FALSE(view_->FigureHost());
  EXPECT_EQ(grid_->Rows().size(), rows);
}

TEST_F(MainViewFrameBladeTest, SectionsReplaceTheKeyValueGrid) {
  auto facts = Find<tirsane::KeyValueGrid>("sectionsGrid");
  const std::vector<BladeSection> none;
  // An empty list of sections builds no stack and leaves the key-value grid showing.
  view_->ShowSections(&none);
  EXPECT_FALSE(view_->SectionsStack());
  EXPECT_TRUE(facts->IsVisible());

  // No sections drawn: the incomplete line has nothing to sit above.
  view_->ShowIncomplete(std::string("Missing for dispatch: seal"));
  EXPECT_FALSE(view_->IncompleteLine());

  // The last value of a section says whether it starts open: Remark has false and is expected
  // collapsed.
  const std::vector<BladeSection> three{{"Details", BladeSectionKind::Pairs, true},
                                        {"Remark", BladeSectionKind::Note, false},
                                        {"History", BladeSectionKind::Stanzas, true}};
  view_->ShowSections(&three);
  auto stack = view_->SectionsStack();
  ASSERT_TRUE(stack);
  EXPECT_FALSE(facts->IsVisible());
  EXPECT_TRUE(stack->IsVisible());
  // The stack shares the grid row of the key-value grid, so one has to be hidden while the other
  // shows.
  EXPECT_EQ(stack->GridRow(), facts->GridRow());
  ASSERT_EQ(stack->Children().size(), 3u);
  auto remark = std::dynamic_pointer_cast<tirsane::Expander>(stack->Children()[1]);
  EXPECT_EQ(remark->Header(), "Remark");
  EXPECT_FALSE(remark->IsExpanded());
  EXPECT_FALSE(remark->Frame());

  view_->ShowIncomplete(std::string("Missing for dispatch: seal"));
  ASSERT_TRUE(view_->IncompleteLine());
  // The line becomes the first child of the stack and pushes the sections down by one index;
  // clearing it brings the count back to three.
  EXPECT_EQ(stack->Children().front(), view_->IncompleteLine());
  view_->ShowIncomplete(std::nullopt);
  EXPECT_EQ(stack->Children().size(), 3u);

  const std::vector<MainViewFrame::Fact> plain{{"Customer", "Vos"}};
  // A list of facts switches back to the key-value grid. The stack is hidden, and the facts' row
  // is locked against editing.
  view_->ShowSections(&plain);
  EXPECT_FALSE(stack->IsVisible());
  EXPECT_TRUE(facts->IsVisible());
  ASSERT_EQ(facts->Rows().size(), 1u);
  EXPECT_TRUE(facts->Rows()[0]->IsLocked);
}

TEST_F(MainViewFrameBladeTest, NoticeLinksAndBody) {
  auto bar = Find<tirsane::InfoBar>("noticeBar");
  view_->ShowNotice(std::string("Customs"), std::string("Hold possible."), tirsane::InfoBarSeverity::Error);
  EXPECT_TRUE(bar->IsOpen());
  EXPECT_EQ(bar->Severity(), tirsane::InfoBarSeverity::Error);
  // No severity is passed, so the bar keeps Error from the call before.
  view_->ShowNotice(std::nullopt, std::string("Still possible."));
  EXPECT_EQ(bar->Severity(), tirsane::InfoBarSeverity::Error);
  // A title alone does not keep the notice open: an empty message closes it.
  view_->ShowNotice(std::string("Customs"), std::string(""));
  EXPECT_FALSE(bar->IsOpen());

  std::vector<std::string> raised;
  view_->LinkInvoked.Subscribe([&](const std::string& id) { raised.push_back(id); });
  auto list = Find<tirsane::ListView>("linksList");
  const std::vector<MainViewFrame::Link> three{{"Customer", "c-1"}, {"Invoice", "i-7"}, {"Leg", "l-2"}};
  view_->ShowLinks(&three);
  EXPECT_TRUE(list->IsVisible());
  list->ItemInvoked.Invoke(2);
  const std::vector<MainViewFrame::Link> two{{"Customer", "c-1"}, {"Invoice", "i-7"}};
  view_->ShowLinks(&two);
  // The list has shrunk to two links, so index 2 points past its end and must raise nothing. The
  // single "l-2" comes from the first call.
  list->ItemInvoked.Invoke(2);
  EXPECT_EQ(raised, (std::vector<std::string>{"l-2"}));
  const std::vector<MainViewFrame::Link> none;
  view_->ShowLinks(&none);
  EXPECT_FALSE(list->IsVisible());

  // Without body text the title is hidden as well, so no heading stands over nothing.
  view_->ShowBody(std::string("Notes"), std::string(""));
  EXPECT_FALSE(Find<tirsane::Label>("bodyTitle")->IsVisible());
  EXPECT_FALSE(Find<tirsane::TextBlock>("bodyText")->IsVisible());
  view_->ShowBody(std::string("Notes"), std::string("Fragile."));
  EXPECT_TRUE(Find<tirsane::TextBlock>("bodyText")->IsVisible());
  EXPECT_EQ(Find<tirsane::TextBlock>("bodyText")->Text(), "Fragile.");
}

}  // namespace
}  // namespace markup
