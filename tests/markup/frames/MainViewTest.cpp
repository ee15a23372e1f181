/*
 * Drives a whole MainView from a contract and a fake record source, then reads the result back
 * from its list, strip, foot and blade. A test usually constructs the view, calls Show with rows
 * and selects one, which fills the blade. Filtering, searching, narrowing the page or swapping
 * components afterwards must keep those parts in step with each other. Two tests look at lifetime
 * instead: a dropped view must release its frame, and a handler that replaces itself must survive
 * until it returns.
 */
#include "markup/frames/MainView.h"

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "markup/components/ComponentInstance.h"
#include "markup/frames/BladeComponentFactory.h"
#include "markup/frames/BladeEmptyState.h"
#include "markup/frames/BladeSummary.h"
#include "markup/frames/FakeOrderRecords.h"
#include "markup/frames/MainViewFrame.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/CommandBar.h"
#include "tirsane/controls/CommandBarItem.h"
#include "tirsane/controls/Expander.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/SearchBox.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/FilterStrip.h"
#include "tirsane/data/FootStrip.h"
#include "tirsane/data/KeyValueGrid.h"
#include "tirsane/layout/StackPanel.h"

namespace markup {
namespace {

using fixtures::OrderOf;
using fixtures::OrderRecords;
using fixtures::OrderRows;

// Parsed once and shared by the tests that call it. The pointee is const, so no test can alter the
// contract for the next one.
std::shared_ptr<const MainViewContract> Orders() {
  static const auto contract = std::make_shared<const MainViewContract>(
      MainViewContract::Parse(fixtures::ReadOrdersContract(QX_MARKUP_TEST_DIR)));
  return contract;
}

std::shared_ptr<const MainViewContract> Parsed(const std::string& json) {
  return std::make_shared<const MainViewContract>(MainViewContract::Parse(json));
}

std::vector<std::string> Identifiers(const std::vector<tirsane::Item>& rows) {
  std::vector<std::string> ids;
  for (const auto& row : rows) ids.push_back(OrderOf(row).Field("number"));
  return ids;
}

const BladeEmptyState& Empty(const MainView& view) {
  return *view.Frame()->EmptyState();
}

// Children of the stack that are not expanders are skipped, so an index into the result counts
// drawn sections and can differ from the section's index in the contract.
std::vector<std::shared_ptr<tirsane::Expander>> Sections(const MainView& view) {
  std::vector<std::shared_ptr<tirsane::Expander>> sections;
  for (const auto& child : view.Frame()->SectionsStack()->Children())
    if (auto expander = std::dynamic_pointer_cast<tirsane::Expander>(child)) sections.push_back(expander);
  return sections;
}

// A kept column of floor 200, then droppable ones of floor 150 from the given list widths.
std::shared_ptr<const MainViewContract> Columns(int fromB, int fromC, bool ticks) {
  // The raw strings need the json delimiter because the text itself contains a closing parenthesis
  // followed by a quote, as in "minmax(150px, 1fr)", which would end a plain raw string early.
  auto column = [](const char* key, int from) {
    return std::string(R"json({ "key": ")json") + key +
           R"json(", "width": "minmax(150px, 1fr)", "from": )json" + std::to_string(from) + "}";
  };
  return Parsed(R"json({"columns": [{ "key": "a", "width": "minmax(200px, 1fr)", "keep": true }, )json" +
                column("b", fromB) + ", " + column("c", fromC) + "]" +
                (ticks ? R"json(, "ticks": {})json" : "") + "}");
}

TEST(MainViewTest, DroppableColumnsFitTheListWidth) {
  struct Case {
    bool ticks;
    float width;
    std::vector<std::string> shown;
  };
  // The floors add up to 200 + 150 + 150 = 500, so 520 holds all three columns. With ticks the
  // same 520 loses c although its From of 400 is met, because the tick column needs room too. At
  // 380 a and b fit with 350, and at 250 a stands alone. At 150 even a is below its floor but
  // stays, since it is marked keep.
  for (const Case& c : {Case{false, 520, {"a", "b", "c"}}, Case{true, 520, {"a", "b"}},
                        Case{false, 380, {"a", "b"}}, Case{false, 250, {"a"}}, Case{true, 150, {"a"}}}) {
    MainView view(Columns(300, 400, c.ticks), std::make_shared<OrderRecords>());
    view.ApplyColumnWidths(c.width);
    EXPECT_EQ(view.VisibleColumns(), c.shown) << c.width << (c.ticks ? " ticked" : "");
  }

  // Two droppable columns of one From drop in contract order.
  MainView view(Columns(300, 300, false), std::make_shared<OrderRecords>());
  // Both From widths of 300 are met at 400, so the floors decide: 500 is too wide, and dropping b
  // alone brings the sum to 350.
  view.ApplyColumnWidths(400);
  EXPECT_EQ(view.VisibleColumns(), (std::vector<std::string>{"a", "c"}));
}

TEST(MainViewTest, ShowFiltersByKindAndSearchAndKeepsTheSelection) {
  MainView view(Orders(), std::make_shared<OrderRecords>());
  const auto rows = OrderRows(6);
  view.Show(&rows);
  EXPECT_EQ(view.List()->Items().size(), 6u);  // "All" is selected first
  EXPECT_EQ(view.Counts(), "6 orders \u00b7 5 open");
  EXPECT_EQ(view.FootLine(), "6 shown \u00b7 3 late");
  EXPECT_EQ(view.Foot()->Text(), view.FootLine());

  view.List()->SetSelectedItem(rows[3]);
  EXPECT_EQ(view.Frame()->Summary()->Text(), OrderRecords().Summary(rows[3]));
  // Row 3 is an Import order as well, so it is still listed after the filter and the selection
  // survives.
  view.Strip()->Segments()->SetSelectedIndex(1);  // Import: rows 0 and 3
  EXPECT_EQ(Identifiers(view.List()->Items()), (std::vector<std::string>{"ORD-1040", "ORD-1043"}));
  EXPECT_EQ(view.Selected(), rows[3]);
  EXPECT_FALSE(Empty(view).IsVisible());

  view.Strip()->Search()->SetText("1040");
  // Setting the text and raising the search are separate steps here: the event is invoked by hand,
  // as the box would do on a request.
  view.Strip()->Search()->SearchRequested.Invoke("1040");
  EXPECT_EQ(Identifiers(view.List()->Items()), (std::vector<std::string>{"ORD-1040"}));
  // The search leaves row 0 alone, so the selected row 3 is no longer listed. The selection is
  // cleared and the blade falls back to its empty state.
  EXPECT_TRUE(view.Selected().IsNull());
  EXPECT_TRUE(Empty(view).IsVisible());
  // The contract's empty title states its own count, so no count line.
  EXPECT_EQ(Empty(view).Title()->Text(), "6 orders open");
  EXPECT_EQ(Empty(view).Count()->Text(), "");
  EXPECT_EQ(Empty(view).Body()->Text(), "Pick an order on the left to read it.");
  // The shown count follows the search, while the late count stays at 3 because it covers the full
  // set given to Show.
  EXPECT_EQ(view.FootLine(), "1 shown \u00b7 3 late");

  EXPECT_THROW(view.Show(nullptr), base::ArgumentNullException);
  EXPECT_THROW(MainView(nullptr, std::make_shared<OrderRecords>()), base::ArgumentNullException);
  EXPECT_THROW(MainView(Orders(), nullptr), base::ArgumentNullException);
}

TEST(MainViewTest, ASettledPageChangesNothingOnTheNextLayout) {
  MainView view(Orders(), std::make_shared<OrderRecords>());
  const auto rows = OrderRows(40);
  view.Show(&rows);
  view.List()->SetSelectedItem(rows[3]);
  tirsane::UiElement::Place(view, tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 800));
  view.Layout();
  // The page gets a second pass before the version is read, since the first one may change columns
  // or row heights that the next has to lay out.
  view.Layout();
  const auto version = view.List()->ViewVersion();
  view.Layout();
  // An unchanged version means the third pass did not rebuild the list's view. A layout that kept
  // changing the list would never settle.
  EXPECT_EQ(view.List()->ViewVersion(), version);
  EXPECT_FALSE(view.Frame()->FitRows());
  // At the frame's defaults, a second pane of 340 and a splitter of 5 leave 1280 - 345 = 935 for
  // the first pane.
  EXPECT_GE(view.List()->Bounds().Width(), 900);
  EXPECT_EQ(view.VisibleColumns(),
            (std::vector<std::string>{"number", "customer", "status", "eta", "notes"}));
  // Narrowed below the notes column's From, the view drops it on its own next layout.
  tirsane::UiElement::Place(view, tirsane::gfx::Rect::FromXYWH(0, 0, 1100, 800));
  view.Layout();
  EXPECT_EQ(view.VisibleColumns(), (std::vector<std::string>{"number", "customer", "status", "eta"}));
}

TEST(MainViewTest, NothingKeepsTheViewAliveOnceThePageDropsIt) {
  std::weak_ptr<PatternFrameV2> pattern;
  std::weak_ptr<MainViewFrame> frame;
  {
    auto view = std::make_shared<MainView>(Orders(), std::make_shared<OrderRecords>());
    const auto rows = OrderRows(3);
    view->Show(&rows);
    view->List()->SetSelectedItem(rows[1]);
    // Selecting and then clearing takes the view through a filled blade and the empty state, so
    // whatever handlers those set up are in place before the view is dropped.
    view->List()->SetSelectedItem({});
    ASSERT_TRUE(view->Frame()->EmptyState());
    pattern = view->Frame()->Frame();
    frame = view->Frame();
  }
  // A handler holding a shared pointer back to its owner would form a cycle, and these weak
  // pointers would then still be alive after the scope ends.
  EXPECT_TRUE(pattern.expired());
  EXPECT_TRUE(frame.expired());
}

TEST(MainViewTest, CountsReadTheRecordSourceAndThePluralChoice) {
  auto records = std::make_shared<OrderRecords>();
  MainView view(Parsed(R"({"plural": "Orders", "footLeft": "{count} {order|orders}"})"), records);
  // The braces in footLeft offer a singular and a plural: a count of 1 takes the first word and 2
  // takes the second.
  for (const auto& [count, text] :
       std::vector<std::pair<int, std::string>>{{1, "1 order"}, {2, "2 orders"}}) {
    const auto rows = OrderRows(count);
    view.Show(&rows);
    EXPECT_EQ(view.Counts(), text);
  }
  records->CountText = "forty";
  // Once the contract declares a derived count, {count} is filled with the record source's text.
  // Two rows are shown, yet the line reads "forty in the yard".
  MainView derived(
      Parsed(R"({"derived": {"count": "orders in the yard"}, "footLeft": "{count} in the yard"})"), records);
  const auto rows = OrderRows(2);
  derived.Show(&rows);
  EXPECT_EQ(derived.SourceCount(), "forty");
  EXPECT_EQ(derived.Counts(), "forty in the yard");
}

TEST(MainViewTest, BladeReadsTheSelectedOrderThroughTheContract) {
  MainView view(Orders(), std::make_shared<OrderRecords>());
  auto rows = OrderRows(8);
  // A white-space reference shows a dash.
  auto blank = std::make_shared<fixtures::OrderRow>(OrderOf(rows[7]));
  blank->Fields["reference"] = "  ";
  rows[7] = tirsane::Item::Of(std::shared_ptr<const fixtures::OrderRow>(blank));
  view.Show(&rows);
  view.List()->SetSelectedItem(rows[7]);

  auto blade = view.Frame()->Frame()->Components().at("blade");
  EXPECT_EQ(blade->Component().Find<tirsane::Label>("identLabel")->Text(), "Order ORD-1047");
  // "group" is not drawn; the other five kinds are.
  const auto sections = Sections(view);
  ASSERT_EQ(sections.size(), 5u);
  EXPECT_EQ(sections[1]->Header(), "Legs (0)");
  auto details = std::dynamic_pointer_cast<tirsane::KeyValueGrid>(sections[0]->Content());
  ASSERT_EQ(details->Rows().size(), 4u);
  EXPECT_EQ(details->Rows()[1]->Value, "\u2014");
  EXPECT_EQ(details->Rows()[3]->Value, "30 days");
  EXPECT_EQ(details->Rows()[2]->Hint, "derived");
  // Route is the fifth drawn section, index 4, but the message below names it sections[5], because
  // the contract's numbering also counts the undrawn group.
  auto route = std::dynamic_pointer_cast<tirsane::TextBlock>(sections[4]->Content());
  ASSERT_TRUE(route);
  EXPECT_EQ(route->Text(), "RouteMap is not drawn: this host registers no blade component of that name.");
  EXPECT_EQ(view.NotDrawn().back(),
            "blade.sections[5]: 'Route' is the component RouteMap \u2014 RouteMap is not drawn: this host "
            "registers "
            "no blade component of that name.");
  ASSERT_TRUE(view.Frame()->IncompleteLine());
  EXPECT_EQ(view.Frame()->IncompleteLine()->Text(), "Missing for dispatch: chassis, seal");

  // The edit action takes its named icon; the refused one explains itself.
  auto bar = view.Frame()->BladeActions();
  ASSERT_EQ(bar->PrimaryItems().size(), 3u);
  // The refused action remains in the bar, disabled, and the rule note gives the reason.
  EXPECT_FALSE(bar->PrimaryItems()[1]->IsEnabled);
  EXPECT_EQ(view.Frame()->RuleNote()->Text(), "Released orders cannot be released again.");
  EXPECT_TRUE(bar->Wrap());

  // A registered component draws the builder's element, and drops out of NotDrawn.
  auto factory = std::make_shared<BladeComponentFactory>();
  auto map = std::make_shared<tirsane::Label>();
  factory->Register("RouteMap", [map](const tirsane::Item&, const MainViewSection&) { return map; });
  const std::size_t notDrawn = view.NotDrawn().size();
  // Setting the factory redraws the open blade without a new selection. NotDrawn is made anew in
  // the process, so it shrinks by one entry instead of growing.
  view.SetComponents(factory);
  EXPECT_EQ(Sections(view)[4]->Content(), map);
  EXPECT_EQ(view.NotDrawn().size(), notDrawn - 1);
}

// A blade figure or a component builder may rebind the view it is called through (the mini maps do once
// their pins arrive): the one running stays alive until it returns. The probes are statics so that the
// handlers read them, not their own captures, after the rebinding.
TEST(MainViewTest, AHandlerThatReplacesItselfRunsToItsEnd) {
  static std::weak_ptr<int> probe;
  static std::vector<bool> aliveAfterRebinding;
  aliveAfterRebinding.clear();
  const auto none = [](const tirsane::Item&) { return std::shared_ptr<tirsane::UiElement>(); };
  auto view = std::make_shared<MainView>(Orders(), std::make_shared<OrderRecords>());
  const auto rows = OrderRows(3);
  view->Show(&rows);
  // The handlers capture a raw pointer because the view stores them. A shared pointer would make
  // the view own itself.
  MainView* raw = view.get();

  auto kept = std::make_shared<int>(1);
  probe = kept;
  // Moving kept into the capture leaves the handler as its sole owner, so the probe expires
  // exactly when the handler is destroyed.
  view->SetBladeFigure([kept = std::move(kept), raw, none](const tirsane::Item&) {
    raw->SetBladeFigure(none);
    aliveAfterRebinding.push_back(!probe.expired());
    return std::shared_ptr<tirsane::UiElement>(std::make_shared<tirsane::Label>());
  });
  view->List()->SetSelectedItem(rows[1]);
  // Staying alive during the call must not become staying alive for good: the replaced handler is
  // gone once the selection returns.
  EXPECT_TRUE(probe.expired());

  auto factory = std::make_shared<BladeComponentFactory>();
  auto owned = std::make_shared<int>(2);
  probe = owned;
  factory->Register("RouteMap",
                    [owned = std::move(owned), raw](const tirsane::Item&, const MainViewSection&) {
                      raw->SetComponents(std::make_shared<BladeComponentFactory>());
                      aliveAfterRebinding.push_back(!probe.expired());
                      return std::shared_ptr<tirsane::UiElement>(std::make_shared<tirsane::Label>());
                    });
  // The row is still selected, so this call runs the builder at once. The factory is moved in
  // because a reference kept by the test would hold the builder alive and the probe could not
  // expire.
  view->SetComponents(std::move(factory));
  EXPECT_TRUE(probe.expired());
  // Two entries show that each handler ran once and was still alive after replacing itself.
  EXPECT_EQ(aliveAfterRebinding, (std::vector<bool>{true, true}));
}

TEST(MainViewTest, ActionsRefusedByAReadOnlyContractAndDefaultGlyphs) {
  auto contract = Parsed(R"({"readOnly": true, "readOnlyNote": "This board is read-only.",
      "blade": {"actions": [{"label": "Open", "first": true}, {"label": "Remove", "last": true}]}})");
  MainView view(contract, std::make_shared<OrderRecords>());
  const auto rows = OrderRows(2);
  view.Show(&rows);
  view.List()->SetSelectedItem(rows[0]);
  const auto& items = view.Frame()->BladeActions()->PrimaryItems();
  ASSERT_EQ(items.size(), 2u);
  // Neither action names an icon, so the glyph follows the flags: "first" gives Edit and "last"
  // gives Trash. Under the read-only contract Open stays enabled, while Remove is disabled with
  // the note as its tooltip.
  EXPECT_EQ(items[0]->Glyph, tirsane::IconGlyph::Edit);
  EXPECT_TRUE(items[0]->IsEnabled);
  EXPECT_EQ(items[1]->Glyph, tirsane::IconGlyph::Trash);
  EXPECT_FALSE(items[1]->IsEnabled);
  EXPECT_EQ(items[1]->Tooltip, "This board is read-only.");
}

TEST(MainViewTest, HeaderFootAndSlug) {
  MainView view(Orders(), std::make_shared<OrderRecords>());
  EXPECT_TRUE(view.Frame()->PrimaryButton()->IsVisible());
  EXPECT_EQ(view.Frame()->PrimaryButton()->Text(), "New order");
  ASSERT_EQ(view.Frame()->HeaderCommands()->PrimaryItems().size(), 1u);
  EXPECT_EQ(view.Frame()->HeaderCommands()->PrimaryItems()[0]->Id, "export-list");
  ASSERT_TRUE(view.Frame()->Subhead());
  EXPECT_EQ(view.Strip()->Search()->Placeholder(), "Search orders, containers, customers");
  ASSERT_EQ(view.Foot()->SetActions().size(), 2u);
  EXPECT_EQ(view.Foot()->SetActions()[0].Name, "assign-driver");
  EXPECT_TRUE(view.List()->CanTick());

  std::vector<std::string> bulk;
  view.BulkInvoked.Subscribe([&](const std::string& name, const std::vector<tirsane::Item>& rows) {
    bulk.push_back(name + " " + std::to_string(rows.size()));
  });
  // Raised on the foot strip and expected on the view, with the action name and both rows passed
  // through.
  view.Foot()->BulkInvoked.Invoke("hold", OrderRows(2));
  EXPECT_EQ(bulk, (std::vector<std::string>{"hold 2"}));

  // Outer spaces are dropped, letters become lower case and a run of spaces turns into one dash.
  // Such slugs are the ids seen above, "export-list" and "assign-driver".
  EXPECT_EQ(MainView::Slug("  Assign   driver "), "assign-driver");
}

}  // namespace
}  // namespace markup
