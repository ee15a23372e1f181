/*
 * Tests the grid as a model, without a scene, a frame or a pointer: sorting, filtering, empty
 * messages, keyboard selection, ticks and refresh. Fill assigns the items and calls Refresh; sorts
 * and filters then rebuild the view on their own, and Shown reads it back as names. Items count as
 * the same by identity, not by value, which decides what happens to ticks and selection when the
 * list changes. Event counters check that a call that changes nothing raises nothing.
 */
#include "tirsane/data/DataGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>

#include "base/Text.h"
#include "tirsane/data/DataGridFixture.h"

namespace tirsane {
namespace {

using testing::Names;
using testing::Of;
using testing::Ship;

// A grid with the three shipment columns, outside any scene.
struct Model {
  Model() { grid.Columns() = {testing::NameColumn(), testing::PortColumn(), testing::WeightColumn()}; }
  // Items is a plain list that the grid does not watch, so Refresh has to follow the assignment
  // before the view is read.
  void Fill(std::vector<Item> items) {
    grid.Items() = std::move(items);
    grid.Refresh();
  }
  std::vector<std::string> Shown() const { return Names(grid.VisibleItems()); }
  DataGrid grid;
};

TEST(DataGrid, HeaderSortCyclesAndKeepsSourceOrderForEqualKeys) {
  Model m;
  m.Fill({Ship("b1", "Rotterdam"), Ship("a", "hamburg"), Ship("b2", "ROTTERDAM"), Ship("c", "Antwerp")});
  int stateChanges = 0;
  m.grid.StateChanged.Subscribe([&] { ++stateChanges; });
  const DataGridColumn& port = *m.grid.Columns()[1];
  struct Step {
    SortDirection direction;
    std::vector<std::string> order;
  };
  // Equal keys (case ignored) keep Items order in both directions.
  const Step steps[] = {{SortDirection::Ascending, {"c", "a", "b1", "b2"}},
                        {SortDirection::Descending, {"b1", "b2", "a", "c"}},
                        {SortDirection::Ascending, {"c", "a", "b1", "b2"}}};
  for (const Step& step : steps) {
    m.grid.HeaderSortClick(port);
    EXPECT_EQ(m.grid.SortColumnId(), "port");
    EXPECT_EQ(m.grid.SortDirection(), step.direction);
    EXPECT_EQ(m.Shown(), step.order);
  }
  EXPECT_EQ(stateChanges, 3);

  // A column that cannot sort is inert.
  m.grid.Columns()[0]->CanSort = false;
  m.grid.HeaderSortClick(*m.grid.Columns()[0]);
  EXPECT_EQ(m.grid.SortColumnId(), "port");
  EXPECT_EQ(stateChanges, 3);
  // ApplySort without force leaves the sort in place alone.
  m.grid.ApplySort("port", SortDirection::Ascending, true, false);
  EXPECT_EQ(stateChanges, 3);
}

TEST(DataGrid, ComparerSortsBothWaysAndNullKeysSortFirst) {
  Model m;
  m.Fill({Ship("heavy", "", 30), Ship("light", "", 5), Ship("mid", "", 12)});
  // By number the order is 30, 12, 5. As text it would be "5", "30", "12", so this passes only
  // when the column's Comparer is used.
  m.grid.ApplySort("weight", SortDirection::Descending, false, false);
  EXPECT_EQ(m.Shown(), (std::vector<std::string>{"heavy", "mid", "light"}));

  // The port column has no Comparer, so it sorts by this text. A missing value is not the same as
  // a failed row: "mid" stays in the view and comes first.
  m.grid.Columns()[1]->ValueSelector = [](const Item& i) -> std::optional<std::string> {
    if (Of(i).Name == "mid") return std::nullopt;
    return Of(i).Name;
  };
  m.grid.ApplySort("port", SortDirection::Ascending, false, false);
  EXPECT_EQ(m.Shown(), (std::vector<std::string>{"mid", "heavy", "light"}));
}

TEST(DataGrid, TextSortIsTheCaseInsensitiveOrdinalOrder) {
  // Long shared prefixes, case, accents, and a character beyond U+FFFF, which UTF-16 order puts before
  // U+FFFD although its UTF-8 bytes come after.
  const std::vector<std::string> names = {"relay call 1234 failed: b",
                                          "RELAY CALL 1234 FAILED: A",
                                          "Zebra",
                                          "\u00e9clair",
                                          "\u00c9clair",
                                          "\U0001F600 smile",
                                          "\uFFFD replacement",
                                          "",
                                          "relay call 1234 failed: a",
                                          "zebra"};
  for (bool supplementary : {false, true}) {
    Model m;
    std::vector<Item> items;
    for (const auto& name : names) {
      // In UTF-8 the byte F0 begins the emoji's four-byte sequence and occurs in none of the other
      // names. The first pass leaves that name out, the second includes it.
      if (supplementary || name.find("\xF0") == std::string::npos) items.push_back(Ship(name));
    }
    m.Fill(items);
    std::vector<std::string> expected = Names(items);
    // The expected order comes from a stable sort with the library's own comparison. Names that
    // differ only in case, such as Zebra and zebra, therefore stay in source order, as the grid
    // must keep them.
    std::stable_sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
      return base::CompareOrdinalIgnoreCase(a, b) < 0;
    });
    m.grid.ApplySort("name", SortDirection::Ascending, false, false);
    EXPECT_EQ(m.Shown(), expected) << supplementary;
    // Reversing the list also reverses equal names, which the grid does not do.
    std::reverse(expected.begin(), expected.end());
    m.grid.ApplySort("name", SortDirection::Descending, false, false);
    std::vector<std::string> shown = m.Shown();
    // Descending keeps equal keys in source order, so compare the keys' order only.
    for (std::size_t i = 0; i < shown.size(); ++i) {
      EXPECT_EQ(base::CompareOrdinalIgnoreCase(shown[i], expected[i]), 0) << supplementary << " " << i;
    }
  }
}

TEST(DataGrid, ComparerThatIsNoOrderStillGivesAPermutation) {
  Model m;
  std::vector<Item> items;
  for (int i = 0; i < 500; ++i) items.push_back(Ship("s" + std::to_string(i)));
  m.Fill(items);
  std::mt19937 random(7);
  // Answers -1, 0 or 1 at random, so it contradicts itself. std::sort has undefined behaviour with
  // such a comparer. The grid's sort must still finish with each row present exactly once. The
  // fixed seed makes a failure repeatable.
  m.grid.Columns()[0]->Comparer = [&](const Item&, const Item&) {
    return static_cast<int>(random() % 3) - 1;
  };
  m.grid.ApplySort("name", SortDirection::Ascending, false, false);
  std::vector<std::string> shown = m.Shown();
  std::vector<std::string> all = Names(items);
  // The order means nothing here, so both lists are sorted before they are compared. A lost or
  // doubled row would still show.
  std::sort(shown.begin(), shown.end());
  std::sort(all.begin(), all.end());
  EXPECT_EQ(shown, all);
}

TEST(DataGrid, FiltersThatCannotApplyHideNothing) {
  struct Case {
    const char* name;
    std::string columnId;
    std::string text;
    bool columnCanFilter;
    bool gridCanFilter;
  };
  const Case cases[] = {
      {"empty text", "port", "", true, true},
      {"column cannot filter", "port", "rotterdam", false, true},
      {"unknown column", "berth", "rotterdam", true, true},
      {"grid cannot filter", "port", "rotterdam", true, false},
  };
  for (const Case& c : cases) {
    Model m;
    m.Fill({Ship("a", "Rotterdam"), Ship("b", "Hamburg")});
    m.grid.Columns()[1]->CanFilter = c.columnCanFilter;
    m.grid.SetCanFilter(c.gridCanFilter);
    m.grid.SetFilter(c.columnId, DataGridFilterOperator::Equals, c.text);
    EXPECT_EQ(m.Shown(), (std::vector<std::string>{"a", "b"})) << c.name;
    // A filter that cannot apply is still stored and counted, although it hides no row. An empty
    // text is the exception: it stores no filter.
    EXPECT_EQ(m.grid.Filters().size(), c.text.empty() ? 0u : 1u) << c.name;
  }
}

TEST(DataGrid, FiltersOnTwoColumnsCombineAndIgnoreCase) {
  Model m;
  m.Fill({Ship("QXRU-1", "ROTTERDAM"), Ship("QXRU-2", "Hamburg"), Ship("MSCU-3", "Rotterdam"),
          Ship("qxru-4", "Rotterdam port")});
  int changes = 0;
  m.grid.FiltersChanged.Subscribe([&] { ++changes; });
  // Rows must pass both filters. MSCU-3 has the right port but fails the name filter, and so never
  // appears in the cases below either.
  m.grid.SetFilter("name", DataGridFilterOperator::Contains, "qxru");
  m.grid.SetFilter("port", DataGridFilterOperator::Equals, "rotterdam");
  EXPECT_EQ(m.Shown(), (std::vector<std::string>{"QXRU-1"}));
  EXPECT_EQ(changes, 2);

  struct Case {
    DataGridFilterOperator op;
    const char* text;
    std::vector<std::string> shown;
  };
  // Each case replaces the port filter and leaves the name filter in place. The value 9 is no
  // named operator; such a filter lets each row pass, so the three qxru names remain.
  const Case cases[] = {
      {DataGridFilterOperator::StartsWith, "rotter", {"QXRU-1", "qxru-4"}},
      {DataGridFilterOperator::EndsWith, "PORT", {"qxru-4"}},
      {DataGridFilterOperator::NotContains, "rotterdam", {"QXRU-2"}},
      {static_cast<DataGridFilterOperator>(9), "anything", {"QXRU-1", "QXRU-2", "qxru-4"}},
  };
  for (const Case& c : cases) {
    m.grid.SetFilter("port", c.op, c.text);
    EXPECT_EQ(m.Shown(), c.shown) << c.text;
  }
  ASSERT_TRUE(m.grid.GetFilter("port"));
  m.grid.ClearFilter("port");
  m.grid.ClearFilter("port");  // nothing left to clear: no event
  EXPECT_FALSE(m.grid.GetFilter("port"));
  // Two filters set at the start, four replaced in the loop and one cleared make 7.
  EXPECT_EQ(changes, 7);
}

TEST(DataGrid, ShownEmptyMessageFallsBackToEmptyMessage) {
  struct Case {
    const char* name;
    std::vector<Item> items;
    std::optional<std::string> filtered;
    std::optional<std::string> expected;
  };
  // The filter text "ham" matches Hamburg, while a shipment without a port is filtered out. With
  // no items at all the plain message is shown even though a filter is set, because it was not the
  // filter that emptied the list.
  const Case cases[] = {
      {"rows shown", {Ship("a", "Hamburg")}, "No match.", std::nullopt},
      {"filtered out, no filtered message", {Ship("a")}, std::nullopt, "Nothing yet."},
      {"filtered out with a filtered message", {Ship("a")}, "No match.", "No match."},
      {"no items at all", {}, "No match.", "Nothing yet."},
  };
  for (const Case& c : cases) {
    Model m;
    m.grid.SetEmptyMessage("Nothing yet.");
    m.grid.SetFilteredEmptyMessage(c.filtered);
    m.Fill(c.items);
    m.grid.SetFilter("port", DataGridFilterOperator::Contains, "ham");
    EXPECT_EQ(m.grid.ShownEmptyMessage(), c.expected) << c.name;
  }
}

TEST(DataGrid, KeysMoveTheSelectionAndEscapeClearsTicksThenSelection) {
  Model m;
  m.Fill({Ship("a"), Ship("b"), Ship("c")});
  auto key = [&](Key k) { return m.grid.OnKeyDown({k, KeyModifiers::None}); };
  // With nothing selected, Up starts from the end and Down from the beginning. With a selection,
  // the keys stop at the first and last row instead of wrapping, yet still report the key as
  // handled.
  EXPECT_TRUE(key(Key::Up));
  EXPECT_EQ(Of(m.grid.SelectedItem()).Name, "c");
  m.grid.SetSelectedItem({});
  EXPECT_TRUE(key(Key::Down));
  EXPECT_EQ(Of(m.grid.SelectedItem()).Name, "a");
  EXPECT_TRUE(key(Key::End));
  EXPECT_TRUE(key(Key::Down));
  EXPECT_EQ(Of(m.grid.SelectedItem()).Name, "c");
  EXPECT_TRUE(key(Key::Home));
  EXPECT_TRUE(key(Key::Up));
  EXPECT_EQ(Of(m.grid.SelectedItem()).Name, "a");
  EXPECT_FALSE(key(Key::A));

  m.grid.SetCanTick(true);
  m.grid.SetTicked(m.grid.Items()[1], true);
  // One Escape undoes one thing: the ticks first, then the selection. With neither left the key is
  // reported as not handled, so that something else can use it.
  EXPECT_TRUE(key(Key::Escape));
  EXPECT_TRUE(m.grid.TickedItems().empty());
  EXPECT_EQ(Of(m.grid.SelectedItem()).Name, "a");
  EXPECT_TRUE(key(Key::Escape));
  EXPECT_TRUE(m.grid.SelectedItem().IsNull());
  EXPECT_FALSE(key(Key::Escape));

  // Without rows there is nothing to select, so the arrow key is not handled either.
  Model empty;
  EXPECT_FALSE(empty.grid.OnKeyDown({Key::Down, KeyModifiers::None}));
}

TEST(DataGrid, TicksFollowIdentityAndTheHeaderTickClearsHiddenTicksToo) {
  Model m;
  m.Fill({Ship("a", "Rotterdam"), Ship("b", "Hamburg"), Ship("c", "Rotterdam"), Ship("locked", "Rotterdam")});
  m.grid.SetCanTick(true);
  m.grid.SetCanTickItem([](const Item& i) { return Of(i).Name != "locked"; });
  int changes = 0;
  m.grid.TicksChanged.Subscribe([&] { ++changes; });
  // Copies of an Item keep its identity, so these stand for the grid's own rows, and they keep "a"
  // alive after it is erased below.
  const std::vector<Item> items = m.grid.Items();

  m.grid.SetTicked(items[3], true);  // refused
  m.grid.SetTicked(items[1], true);
  m.grid.SetTicked(items[1], true);  // no change
  EXPECT_EQ(changes, 1);
  // A value-equal copy made apart is another item.
  m.grid.SetTicked(Ship("b", "Hamburg"), false);
  EXPECT_EQ(Names(m.grid.TickedItems()), (std::vector<std::string>{"b"}));

  m.grid.SetFilter("port", DataGridFilterOperator::Equals, "rotterdam");
  EXPECT_FALSE(m.grid.AnyVisibleTicked());
  // No shown row is ticked, so the header ticks "a" and "c" and leaves the hidden "b" as it was.
  // "locked" is shown but cannot be ticked, and AllVisibleTicked does not count it. The ticked
  // items come back in the order of Items, although "b" was ticked first.
  m.grid.ToggleHeaderTick();
  EXPECT_TRUE(m.grid.AllVisibleTicked());
  EXPECT_EQ(Names(m.grid.TickedItems()), (std::vector<std::string>{"a", "b", "c"}));
  // Every tickable shown row is ticked: the header tick clears all, the hidden "b" too.
  m.grid.ToggleHeaderTick();
  EXPECT_TRUE(m.grid.TickedItems().empty());
  // One event for the single tick and one for each header toggle, however many rows a toggle
  // changes.
  EXPECT_EQ(changes, 3);

  // Ticks survive a refresh; an item that left Items is no longer listed.
  m.grid.SetTicked(items[0], true);
  m.grid.Items().erase(m.grid.Items().begin());
  m.grid.Refresh();
  EXPECT_TRUE(m.grid.TickedItems().empty());
}

TEST(DataGrid, RefreshDropsASelectionThatLeftItems) {
  Model m;
  m.Fill({Ship("a"), Ship("b")});
  std::vector<std::string> raised;
  m.grid.SelectionChanged.Subscribe(
      [&](const Item& i) { raised.push_back(i.IsNull() ? "<null>" : Of(i).Name); });
  m.grid.SetSelectedItem(m.grid.Items()[1]);
  // Selecting the same item again and refreshing an unchanged list must not raise the event, so
  // "b" appears once in the record.
  m.grid.SetSelectedItem(m.grid.Items()[1]);
  m.grid.Refresh();
  // New instances of the same records are other items.
  m.Fill({Ship("a"), Ship("b")});
  EXPECT_TRUE(m.grid.SelectedItem().IsNull());
  EXPECT_EQ(raised, (std::vector<std::string>{"b", "<null>"}));
  // The lookup goes by identity too: the grid's own "b" is at 1, while a new shipment with the
  // same name is not found.
  EXPECT_EQ(m.grid.ViewIndexOf(m.grid.Items()[1]), 1);
  EXPECT_EQ(m.grid.ViewIndexOf(Ship("b")), -1);
}

TEST(DataGrid, AThrowingSelectorLeavesRebuildView) {
  Model m;
  m.Fill({Ship("a"), Ship("b")});
  // Set after Fill, so the view is already built and the exception can come only from the sort
  // below. It must reach the caller and not be swallowed.
  m.grid.Columns()[0]->ValueSelector = [](const Item&) -> std::optional<std::string> {
    throw std::runtime_error("selector failed");
  };
  EXPECT_THROW(m.grid.ApplySort("name", SortDirection::Ascending, false, false), std::runtime_error);
}

}  // namespace
}  // namespace tirsane
