/*
 * Builds a MainViewFrame from three plain labels and checks the frame on its own, with no
 * contract, records or list behind it. Build places the elements and yields the grid rows, split
 * and named components that the first tests read back. The Show methods then change the header,
 * and FitRows carries the new row heights up into the root grid's first row. The last tests raise
 * control events by hand to see them forwarded with their keys, and check the host's answers and
 * the glyph lookup.
 */
#include "markup/frames/MainViewFrame.h"

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "markup/components/ComponentInstance.h"
#include "markup/frames/BladeSummary.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/CommandBar.h"
#include "tirsane/controls/CommandBarItem.h"
#include "tirsane/controls/Label.h"
#include "tirsane/data/ListView.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/layout/PageHost.h"
#include "tirsane/layout/SplitPane.h"

namespace markup {
namespace {

using tirsane::GridLength;
using tirsane::GridUnitType;

std::shared_ptr<tirsane::Label> Element() {
  return std::make_shared<tirsane::Label>();
}

std::shared_ptr<MainViewFrame> Built() {
  return MainViewFrame::Build(Element(), Element(), Element());
}

GridLength PixelRow(float value) {
  return {value, GridUnitType::Pixel};
}

// The header component's content comes back null when it is not a Grid, while a component map
// without a "header" entry throws from at().
std::shared_ptr<tirsane::Grid> HeaderGrid(const MainViewFrame& view) {
  return std::dynamic_pointer_cast<tirsane::Grid>(view.Frame()->Components().at("header")->Content());
}

// Joins each item's key and text with a bar, so one vector comparison checks keys, captions and
// their order together.
std::vector<std::string> Keys(const tirsane::CommandBar& bar) {
  std::vector<std::string> keys;
  for (const auto& item : bar.PrimaryItems()) keys.push_back(item->Key() + "|" + item->Text);
  return keys;
}

TEST(MainViewFrameTest, BuildNamesTheFirstMissingElement) {
  struct Case {
    bool list, foot, filter;
    const char* named;
  };
  // Several elements are left out at once to pin the order of the checks: list, then foot, then
  // filter. With foot and filter both null the error names foot, and with all three null it names
  // list.
  for (const Case& c : {Case{true, false, false, "foot"}, Case{false, false, false, "list"},
                        Case{true, true, false, "filter"}}) {
    try {
      MainViewFrame::Build(c.list ? Element() : nullptr, c.foot ? Element() : nullptr,
                           c.filter ? Element() : nullptr);
      // Reached when Build returns without throwing. The failure is recorded without ending the
      // test, so the remaining cases still run.
      ADD_FAILURE() << c.named;
    } catch (const base::ArgumentNullException& e) {
      // The quotes are part of the search, so the name must appear in the message as a quoted
      // argument and not merely as part of another word.
      EXPECT_NE(std::string(e.what()).find(std::string("'") + c.named + "'"), std::string::npos) << e.what();
    }
  }
}

TEST(MainViewFrameTest, BuildLaysOutRulesSplitAndMeasures) {
  auto list = Element();
  auto filter = Element();
  auto foot = Element();
  auto view = MainViewFrame::Build(list, foot, filter);
  const auto& frame = *view->Frame();
  EXPECT_TRUE(frame.Problems().empty());
  EXPECT_EQ(frame.Slots().at("list")->Content(), list);
  EXPECT_EQ(frame.Mounts().at("filter"), filter);
  EXPECT_EQ(frame.Mounts().at("foot"), foot);

  // Header band, its rule, filter band, its rule, the list row, the foot.
  const auto& rows = frame.Root()->Rows();
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[1], PixelRow(1));
  EXPECT_EQ(rows[3], PixelRow(1));

  auto split = view->Split();
  ASSERT_TRUE(split);
  EXPECT_EQ(split->SecondSize(), 340);
  EXPECT_EQ(split->SecondMinSize(), 260);
  EXPECT_EQ(split->SecondMaxSize(), 560);
  EXPECT_EQ(split->SplitterThickness(), 5);
  // Moves the divider off its starting place first, so that the reset has something to undo before
  // 340 is expected again.
  split->SetFraction(0.2f);
  split->ResetSecondSize();
  EXPECT_EQ(split->SecondSize(), 340);

  // Without a subhead the header holds two rows, 22 and 18. The subhead test inserts a third
  // between them.
  EXPECT_EQ(HeaderGrid(*view)->Rows(), (std::vector<GridLength>{PixelRow(22), PixelRow(18)}));
  auto blade = view->Frame()->Components().at("blade");
  auto bladeGrid = std::dynamic_pointer_cast<tirsane::Grid>(blade->Content());
  EXPECT_EQ(bladeGrid->Padding(), 16);
  EXPECT_FALSE(blade->Component().Find<tirsane::ListView>("linksList")->IsVisible());
  auto ident = blade->Component().Find<tirsane::Label>("identLabel");
  EXPECT_EQ(ident->FontSize(), 15);
  EXPECT_TRUE(ident->FixedPitch());
  auto meta = blade->Component().Find<tirsane::Label>("metaLabel");
  EXPECT_FALSE(meta->IsVisible());
  ASSERT_TRUE(view->Summary());
  // The summary takes the grid row of the metaLabel, which stays hidden, and spans two columns.
  EXPECT_EQ(view->Summary()->GridRow(), meta->GridRow());
  EXPECT_EQ(view->Summary()->GridColumnSpan(), 2);
}

TEST(MainViewFrameTest, HeaderBandFitsTitleAndSubhead) {
  auto view = Built();
  const auto& rootRows = view->Frame()->Root()->Rows();
  // 16 + 22 + 2 + 18 + 16 = 74 exactly; the band never goes lower.
  view->FitRows();
  EXPECT_EQ(rootRows[0], PixelRow(74));
  EXPECT_FALSE(view->FitRows());

  auto grid = HeaderGrid(*view);
  view->ShowSubhead("Active orders");
  // A second subhead replaces the text of the first. If it inserted another row, the grid would
  // have four rows instead of three.
  view->ShowSubhead("Active orders this week");
  EXPECT_EQ(grid->Rows(), (std::vector<GridLength>{PixelRow(22), PixelRow(16), PixelRow(18)}));
  auto counts = view->Frame()->Components().at("header")->Component().Find<tirsane::Label>("countsLabel");
  auto bar = view->HeaderCommands();
  // The inserted row pushes the counts from row 1 to row 2, and the command bar has to span three
  // rows to keep covering the header's full height.
  EXPECT_EQ(counts->GridRow(), 2);
  EXPECT_EQ(bar->GridRowSpan(), 3);
  EXPECT_EQ(view->Subhead()->Text(), "Active orders this week");
  EXPECT_EQ(rootRows[0], PixelRow(92));  // 16 + 22 + 2 + 16 + 2 + 18 + 16

  // A subhead laid out on two lines takes a row of 32 and the band grows with it.
  view->Subhead()->Layout();  // no width: one line
  // Puts the subhead row back to one line by hand, so the growth to 32 below can come from nothing
  // but FitRows.
  grid->Rows()[1] = PixelRow(16);
  // The run of 200 letters offers no place to break, so the one space splits the text into exactly
  // two lines at a width of 60.
  view->Subhead()->SetText(std::string(200, 'x') + " tail");
  tirsane::UiElement::Place(*view->Subhead(), tirsane::gfx::Rect::FromXYWH(0, 0, 60, 16));
  view->Subhead()->Layout();
  ASSERT_EQ(view->Subhead()->Lines().size(), 2u);
  EXPECT_TRUE(view->FitRows());
  EXPECT_EQ(grid->Rows()[1], PixelRow(32));
  // The band adds up as 16 + 22 + 2 + 32 + 2 + 18 + 16 = 108, which is 16 more than with a
  // one-line subhead.
  EXPECT_EQ(rootRows[0], PixelRow(108));

  // An empty text removes the subhead element together with its row, and undoes the shifted counts
  // row and the longer bar span. The child count shows that no leftover label stays in the grid.
  view->ShowSubhead("");
  EXPECT_FALSE(view->Subhead());
  EXPECT_EQ(grid->Rows(), (std::vector<GridLength>{PixelRow(22), PixelRow(18)}));
  EXPECT_EQ(counts->GridRow(), 1);
  EXPECT_EQ(bar->GridRowSpan(), 2);
  EXPECT_EQ(grid->Children().size(), 4u);
  EXPECT_EQ(rootRows[0], PixelRow(74));
}

TEST(MainViewFrameTest, HeaderActionsPrimaryAndCommands) {
  auto view = Built();
  auto button = view->PrimaryButton();
  auto bar = view->HeaderCommands();
  // The action marked "Primary" goes to the button and the other to the command bar, where its key
  // is the lower-case form of its label: "Export" becomes "export".
  const std::vector<MainViewHeaderAction> actions{{"New order", "Edit", "Primary"}, {"Export", std::nullopt}};
  view->ShowHeaderActions(&actions, true);
  EXPECT_TRUE(button->IsVisible());
  EXPECT_EQ(button->Text(), "New order");
  EXPECT_NE(button->Glyph(), tirsane::IconGlyph::None);
  EXPECT_EQ(Keys(*bar), (std::vector<std::string>{"export|Export"}));

  view->ShowHeaderActions(&actions, false);
  EXPECT_FALSE(button->IsVisible());
  EXPECT_EQ(button->Text(), "");

  // The page's own create verb is withheld when creating is not allowed.
  const std::vector<MainViewHeaderAction> padded{{" New order ", std::nullopt, "Primary"}};
  // The label is padded with spaces while the create verb passed as third argument is not, so the
  // two calls check that padding does not upset how the action is shown or withheld.
  view->ShowHeaderActions(&padded, false, std::string("New order"));
  EXPECT_FALSE(button->IsVisible());
  view->ShowHeaderActions(&padded, true, std::string("New order"));
  EXPECT_TRUE(button->IsVisible());

  // Hiding the primary outlasts a later ShowHeader, even one that names a primary label.
  // ShowHeaderActions brings the button back.
  view->HidePrimary();
  view->ShowHeader("Orders", "40 orders", "New order");
  EXPECT_FALSE(button->IsVisible());
  EXPECT_EQ(view->Frame()->Components().at("header")->Component().Find<tirsane::Label>("titleLabel")->Text(),
            "Orders");
  view->ShowHeaderActions(&actions, true);
  EXPECT_TRUE(button->IsVisible());

  const std::vector<MainViewFrame::Command> commands{{"refresh", "Refresh", true}, {"purge", "Purge", false}};
  // The given commands replace what the bar held, so "export" is gone. A command whose flag is
  // false stays listed but disabled.
  view->ShowCommands(&commands);
  EXPECT_EQ(Keys(*bar), (std::vector<std::string>{"refresh|Refresh", "purge|Purge"}));
  EXPECT_FALSE(bar->PrimaryItems()[1]->IsEnabled);

  // A null list is an error in both methods and is not treated as an empty one.
  EXPECT_THROW(view->ShowHeaderActions(nullptr, true), base::ArgumentNullException);
  EXPECT_THROW(view->ShowCommands(nullptr), base::ArgumentNullException);
}

TEST(MainViewFrameTest, EventsCarryKeys) {
  auto view = Built();
  std::vector<std::string> seen;
  view->PrimaryInvoked.Subscribe([&] { seen.push_back("primary"); });
  view->CommandInvoked.Subscribe([&](const std::string& key) { seen.push_back("command " + key); });
  view->ActionInvoked.Subscribe([&](const std::string& key) { seen.push_back("action " + key); });
  // The controls' own events are invoked directly, so no layout or pointer input is needed to test
  // the forwarding.
  view->PrimaryButton()->Clicked.Invoke();
  view->HeaderCommands()->ItemInvoked.Invoke("export");
  auto blade = view->Frame()->Components().at("blade");
  blade->Component().Find<tirsane::CommandBar>("actionBar")->ItemInvoked.Invoke("edit");
  EXPECT_EQ(seen, (std::vector<std::string>{"primary", "command export", "action edit"}));
  // The blade's action key is remembered here, not the header command "export" that was raised
  // before it.
  EXPECT_EQ(view->LastAction(), "edit");
}

TEST(MainViewFrameTest, HostAndGlyphs) {
  MainViewFrame::MainViewHost host;
  // The header commands resolve to an empty list, whereas a path the host does not supply resolves
  // to an empty value. The two results are different kinds of HostValue.
  EXPECT_EQ(host.Resolve("{entity.commands.header}"), HostValue(std::vector<HostCommand>{}));
  EXPECT_EQ(host.Resolve("{view.title}"), HostValue());
  EXPECT_EQ(MainViewFrame::GlyphOf(std::nullopt), tirsane::IconGlyph::None);
  EXPECT_EQ(MainViewFrame::GlyphOf(""), tirsane::IconGlyph::None);
  // An unknown icon name falls back to None instead of throwing, and the last case shows that
  // spaces around a known name are ignored.
  EXPECT_EQ(MainViewFrame::GlyphOf("NoSuchIcon"), tirsane::IconGlyph::None);
  EXPECT_NE(MainViewFrame::GlyphOf(" Edit "), tirsane::IconGlyph::None);
}

}  // namespace
}  // namespace markup
