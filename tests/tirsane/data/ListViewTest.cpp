/*
 * Drives a virtualised list through its public calls and through ListViewTestApi, checking row
 * metrics, selection, slot reuse, templates and pointer input. The plain tests query a bare
 * ListView with no scene. The fixture tests put a 300 by 200 list in a UiScene, change its items,
 * template or scroll offset, then render a frame before they look at the slots. The fixture's
 * template adds to binds_ on each bind, so a test zeroes that counter just before the step it
 * measures. The expected numbers build on 28 px rows with 4 px of padding above the first row and
 * below the last.
 */
#include "tirsane/data/ListView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tirsane/data/FactorySlot.h"
#include "tirsane/data/ListViewTestApi.h"
#include "tirsane/data/TextItemElement.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/ThemeScope.h"

namespace tirsane {
namespace {

// Each item's value equals its index, so a test can tell from a value which row it came from. The
// count must not be negative: the cast would turn it into a huge reserve.
std::vector<Item> Numbers(int count) {
  std::vector<Item> items;
  items.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) items.emplace_back(i);
  return items;
}

// A list in a scene, rendered frame by frame; its template counts binds.
class ListViewFixture : public ::testing::Test {
 protected:
  ListViewFixture() {
    list_->SetBounds(gfx::Rect::FromXYWH(0, 0, 300, 200));
    list_->SetItemTemplate(CountingTemplate());
    scene_.SetRoot(list_);
  }

  // The selector captures the fixture and counts as a side effect, so the template must not be
  // used after the fixture is gone.
  std::shared_ptr<const ItemTemplate> CountingTemplate() {
    return ItemTemplate::Text([this](const Item& item) {
      ++binds_;
      return item.ToString();
    });
  }

  void Frame() { scene_.Render(surface_->Canvas(), 0.016f); }
  // Renders straight after moving the offset, so the slots and binds_ already reflect the new
  // position when the caller checks them.
  void ScrollTo(float offset) {
    ListViewTestApi(*list_).ScrollView()->SetScrollOffset(offset);
    Frame();
  }
  // The indexes the parked-or-not slots show, in slot order, without the parked ones.
  std::vector<int> Shown() const {
    // A parked slot reports a negative index and is dropped here. SlotCount can therefore be
    // compared with this list to tell built rows from shown ones.
    std::vector<int> shown;
    for (int index : ListViewTestApi(*list_).VisibleIndexes()) {
      if (index >= 0) shown.push_back(index);
    }
    return shown;
  }

  // Declared first, so the theme scope is in place before the surface, scene and list are built
  // and outlives them at teardown.
  testing::ThemeScope theme_;
  std::unique_ptr<gfx::Surface> surface_ = gfx::Surface::Create(320, 220);
  UiScene scene_;
  std::shared_ptr<ListView> list_ = std::make_shared<ListView>();
  int binds_ = 0;
};

TEST(ListViewMetrics, HeightsOffsetsAndIndexes) {
  struct Case {
    const char* name;
    int count;
    float spacing;
    float content, extent;
  };
  // Content is count × 28 plus a gap between neighbours: three rows with spacing 2 give 84 + 2 × 2
  // = 88. The extent adds 8 px of padding, giving 96, but stays 0 for an empty list.
  const Case cases[] = {
      {"three rows", 3, 0, 84, 92},
      {"two gaps", 3, 2, 88, 96},
      {"one row has no gap", 1, 5, 28, 36},
      {"empty", 0, 2, 0, 0},
  };
  for (const Case& c : cases) {
    ListView list;
    list.Items() = Numbers(c.count);
    list.SetItemSpacing(c.spacing);
    EXPECT_FLOAT_EQ(list.ContentHeight(), c.content) << c.name;
    EXPECT_FLOAT_EQ(list.ExtentHeight(), c.extent) << c.name;
  }

  ListView list;
  // Index 0 comes back even with no items, so a caller has to check the count before using the
  // result.
  EXPECT_EQ(list.IndexAt(50), 0) << "empty";
  list.Items() = Numbers(3);
  // A boundary belongs to the row that starts there: 27.9 is still row 0 and 28 is row 1.
  // Positions before the first row or past the last clamp to the nearest row.
  const std::pair<float, int> probes[] = {{-5, 0}, {27.9f, 0}, {28, 1}, {55.9f, 1}, {56, 2}, {500, 2}};
  for (auto [y, index] : probes) EXPECT_EQ(list.IndexAt(y), index) << "y = " << y;
  EXPECT_FLOAT_EQ(list.RowHeight(-1), 28);
  EXPECT_FLOAT_EQ(list.RowHeight(3), 28);

  // Measured rows: negative heights count as 0; the metrics follow the count and Refresh.
  int measured = 0;
  // Items 0, 1 and 2 measure 10, -4 and 30. The negative one counts as 0, which makes the total
  // 40.
  list.SetMeasureItem([&](const Item& item, int) {
    ++measured;
    return *item.As<int>() == 1 ? -4.0f : 10.0f * static_cast<float>(*item.As<int>() + 1);
  });
  EXPECT_FLOAT_EQ(list.RowHeight(1), 0);
  EXPECT_FLOAT_EQ(list.ContentHeight(), 10 + 0 + 30);
  EXPECT_EQ(list.IndexAt(10), 2) << "a zero-height row is never the one found";
  // The three queries above share one measuring pass, one call for each item.
  EXPECT_EQ(measured, 3);
  list.ContentHeight();
  EXPECT_EQ(measured, 3) << "cached";
  list.Items().push_back(3);
  // Item 3 measures 40, so the sum becomes 10 + 0 + 30 + 40. The changed count alone triggers
  // this, without a Refresh.
  EXPECT_FLOAT_EQ(list.ContentHeight(), 80);
  list.Refresh();
  list.ContentHeight();
  // Three calls for the first pass, four after the count changed and four after Refresh: a new
  // pass measures the whole list, not just the added row.
  EXPECT_EQ(measured, 3 + 4 + 4);
}

TEST(ListViewSelection, ClampsRaisesOnChangeAndFollowsKeys) {
  ListView list;
  EXPECT_FALSE(list.OnKeyDown({Key::Down, KeyModifiers::None})) << "no items: unhandled";
  EXPECT_FALSE(list.OnKeyDown({Key::Up, KeyModifiers::None}));
  list.Items() = Numbers(3);
  std::vector<int> changes, invoked;
  list.SelectionChanged.Subscribe([&](int i) { changes.push_back(i); });
  list.ItemInvoked.Subscribe([&](int i) { invoked.push_back(i); });

  // 10 clamps to the last index, 2, and raises an event. Setting 2 again is silent, and -7 clamps
  // to -1, meaning no selection, which raises the second event.
  list.SetSelectedIndex(10);
  list.SetSelectedIndex(2);
  list.SetSelectedIndex(-7);
  EXPECT_EQ(changes, (std::vector<int>{2, -1}));
  EXPECT_TRUE(list.SelectedItem().IsNull());

  struct Step {
    Key key;
    int selected;
    bool handled;
  };
  // Each step starts from the selection the previous one left. With nothing selected, Enter is
  // unhandled and Up jumps to the last row. At either end an arrow key stays put but still counts
  // as handled.
  const Step steps[] = {
      {Key::Enter, -1, false}, {Key::Up, 2, true},    {Key::Down, 2, true},
      {Key::Home, 0, true},    {Key::Up, 0, true},    {Key::Down, 1, true},
      {Key::End, 2, true},     {Key::Enter, 2, true}, {Key::Tab, 2, false},
  };
  changes.clear();
  for (const Step& s : steps) {
    // Control is held throughout, which shows that the modifier does not stop these keys from
    // working.
    EXPECT_EQ(list.OnKeyDown({s.key, KeyModifiers::Control}), s.handled);
    EXPECT_EQ(list.SelectedIndex(), s.selected);
  }
  EXPECT_EQ(changes, (std::vector<int>{2, 0, 1, 2})) << "no event where the selection stayed";
  EXPECT_EQ(invoked, (std::vector<int>{2}));
  EXPECT_EQ(*list.SelectedItem().As<int>(), 2);

  // With no selection Down takes the first row, the mirror of Up taking the last.
  list.SetSelectedIndex(-1);
  list.OnKeyDown({Key::Down, KeyModifiers::None});
  EXPECT_EQ(list.SelectedIndex(), 0);
}

TEST_F(ListViewFixture, BindsOnlyTheVisibleRowsOfAHundredThousand) {
  list_->Items() = Numbers(100000);
  Frame();
  Frame();
  // 200 px of 28 px rows after 4 px padding: rows 0..7 visible, plus the spare ones below.
  EXPECT_EQ(ListViewTestApi(*list_).SlotCount(), 12u);
  EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  // Twelve binds after two frames, so each slot was bound once and drawing a settled list again
  // costs none.
  EXPECT_EQ(binds_, 12);
  EXPECT_FLOAT_EQ(ListViewTestApi(*list_).ScrollView()->MaxOffset(), 100000 * 28 + 8 - 200);

  binds_ = 0;
  // Row 0 spans 4 to 32, so at offset 20 it is still the first visible row and the window stays
  // where it is.
  ScrollTo(20);
  EXPECT_EQ(binds_, 0) << "the first visible row did not change";
  // Rows stay with their items: scrolling five rows on binds only the rows that came into view.
  ScrollTo(28 * 5 + 4);
  // Offset 144 is exactly where row 5 starts. The window begins two rows above it, at row 3, and
  // runs to 14, so 12, 13 and 14 are the new rows.
  EXPECT_EQ(binds_, 3);
  EXPECT_EQ(Shown(), (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
  binds_ = 0;

  // (140010 - 4) / 28 is just over 5000, so row 5000 is first in view. The new window shares no
  // row with the old one, hence twelve binds.
  ScrollTo(28 * 5000 + 10);
  EXPECT_EQ(ListViewTestApi(*list_).SlotCount(), 12u) << "slots are reused, never multiplied";
  EXPECT_EQ(Shown().front(), 4998) << "two rows above the viewport";
  EXPECT_EQ(binds_, 12);

  binds_ = 0;
  list_->Refresh();
  Frame();
  EXPECT_EQ(binds_, 12) << "Refresh binds every visible slot once";
  Frame();
  EXPECT_EQ(binds_, 12);

  // Far past the end, so the offset must clamp to MaxOffset and the window must finish on the last
  // item.
  ScrollTo(1e9f);
  EXPECT_EQ(Shown().back(), 99999);
  EXPECT_EQ(ListViewTestApi(*list_).ScrollView()->ScrollOffset(),
            ListViewTestApi(*list_).ScrollView()->MaxOffset());
}

// Ten million rows: the content height is the exact sum, and at the end of the list the rows shown
// are exactly one row apart, the last one ending at the padding above the viewport's bottom.
TEST_F(ListViewFixture, TenMillionRowsStayOneRowApartToTheEnd) {
  constexpr int kRows = 10'000'000;
  list_->Items() = std::vector<Item>(kRows, Item(1));
  // Exact equality is intended. Above 2^28 neighbouring floats are 32 apart, so a height kept in a
  // float would lose single rows; the odd 289,999,999 below could not be held in one at all.
  EXPECT_EQ(list_->ContentHeight(), 280'000'000.0);
  list_->SetItemSpacing(1);  // 29 px a row: no multiple of a float's step up there
  EXPECT_EQ(list_->ContentHeight(), 290'000'000.0 - 1);
  ScrollTo(1e12f);
  auto* view = ListViewTestApi(*list_).ScrollView().get();
  EXPECT_EQ(view->ScrollOffset(), 290'000'000.0 - 1 + 8 - 200);
  std::vector<gfx::Rect> rows;
  // Children that take no hits are left out, so just the rows in use enter the spacing check.
  for (const auto& child : view->Content()->Children())
    if (child->IsHitTestVisible()) rows.push_back(child->Bounds());
  // An assertion that ends the test, because back() on an empty vector below would be undefined.
  ASSERT_GE(rows.size(), 8u);
  for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_EQ(rows[i].Top - rows[i - 1].Top, 29) << i;
  EXPECT_EQ(rows.back().Bottom, view->Bounds().Bottom - 4);
  EXPECT_EQ(Shown().back(), kRows - 1);
}

TEST_F(ListViewFixture, KeepsBindingsUntilIndexesMoveOrRefresh) {
  std::vector<Item> items{"alpha", "beta", "gamma"};
  list_->Items() = items;
  Frame();
  // Inserting before the visible rows without Refresh leaves the slots as they were bound.
  list_->Items().insert(list_->Items().begin(), Item("first"));
  binds_ = 0;
  Frame();
  // Slots 0 to 2 still show the same indexes and are left alone, although the items at those
  // indexes have shifted. Index 3 is the one no slot showed before.
  EXPECT_EQ(binds_, 1) << "only the new fourth row is bound";
  // The cast holds because the fixture's text template puts a TextItemElement as the first child
  // of each row.
  auto textOf = [&](std::size_t slot) {
    return static_cast<const TextItemElement&>(
               *ListViewTestApi(*list_).ScrollView()->Content()->Children()[slot]->Children()[0])
        .Text();
  };
  EXPECT_EQ(textOf(0), "alpha");
  list_->Refresh();
  Frame();
  EXPECT_EQ(textOf(0), "first");

  // Fewer items: the rows past the end go, the one left keeps its binding.
  binds_ = 0;
  list_->Items().resize(1);
  Frame();
  EXPECT_EQ(Shown(), (std::vector<int>{0}));
  EXPECT_EQ(ListViewTestApi(*list_).SlotCount(), 1u);
  EXPECT_EQ(binds_, 0);
  list_->Items().clear();
  Frame();
  EXPECT_TRUE(Shown().empty());
  EXPECT_FLOAT_EQ(list_->ExtentHeight(), 0);
}

TEST_F(ListViewFixture, ReplacingTheTemplateMakesEverySlotAnew) {
  list_->Items() = Numbers(3);
  Frame();
  int created = 0;
  auto factory = ItemTemplate::FromFactory([&](const Item& item, int index) {
    ++created;
    auto text = std::make_shared<TextItemElement>();
    text->SetText(*item.ToString() + "#" + std::to_string(index));
    return std::shared_ptr<UiElement>(text);
  });
  list_->SetItemTemplate(factory);
  Frame();
  EXPECT_EQ(created, 3);
  const auto& slots = ListViewTestApi(*list_).ScrollView()->Content()->Children();
  ASSERT_EQ(slots.size(), 3u);
  // The factory's element is not the row's direct child. A FactorySlot sits between them, so the
  // content can be replaced on each bind while the slot stays.
  for (const auto& slot : slots) EXPECT_NE(dynamic_cast<FactorySlot*>(slot->Children()[0].get()), nullptr);

  list_->SetItemTemplate(nullptr);
  Frame();
  EXPECT_EQ(created, 3) << "null keeps the template in use and its bindings";
  list_->Refresh();
  Frame();
  EXPECT_EQ(created, 6) << "a factory builds anew on every bind";
}

TEST(ItemTemplate, TextFallsBackToTheItemsTextForm) {
  // Item takes its text form from a type's own ToString, which may return no value; that case
  // shows as an empty string.
  struct Named {
    std::optional<std::string> name;
    std::optional<std::string> ToString() const { return name; }
  };
  struct Case {
    const char* label;
    ItemTemplate::TextSelector selector;
    Item item;
    std::string shown;
  };
  auto none = [](const Item&) -> std::optional<std::string> { return std::nullopt; };
  auto upper = [](const Item& i) -> std::optional<std::string> { return "<" + *i.ToString() + ">"; };
  const Case cases[] = {
      {"string", {}, Item("QXRU 123"), "QXRU 123"},
      {"number", {}, Item(42), "42"},
      {"real", {}, Item(1.5), "1.5"},
      {"own text form", {}, Item(Named{"Rotterdam"}), "Rotterdam"},
      {"null text form", {}, Item(Named{std::nullopt}), ""},
      {"selector", upper, Item("x"), "<x>"},
      {"selector returns null", none, Item("fallback"), "fallback"},
  };
  // Create returns a callable that makes the element, and Bind returns one that fills it. They are
  // used as a pair here, with no list involved.
  for (const Case& c : cases) {
    auto tmpl = ItemTemplate::Text(c.selector);
    auto element = tmpl->Create()();
    EXPECT_FALSE(element->IsHitTestVisible()) << "clicks fall through to the row";
    tmpl->Bind()(*element, c.item, 0);
    EXPECT_EQ(static_cast<TextItemElement&>(*element).Text(), c.shown) << c.label;
  }

  TextItemElement foreign;
  FactorySlot slot;
  // Each template's bind checks the element it is given: a text template refuses a FactorySlot,
  // and a factory template refuses a TextItemElement.
  EXPECT_THROW(ItemTemplate::Text()->Bind()(slot, Item("x"), 0), base::ArgumentException);
  EXPECT_THROW(
      ItemTemplate::FromFactory([](const Item&, int) { return nullptr; })->Bind()(foreign, Item(), 0),
      base::ArgumentException);
  EXPECT_THROW(ItemTemplate::FromFactory(nullptr), base::ArgumentNullException);
}

TEST_F(ListViewFixture, SelectionScrollsIntoViewAndClicksSelect) {
  list_->Items() = Numbers(100);
  list_->SetActivateOnClick(true);
  Frame();
  Frame();
  std::vector<int> invoked;
  list_->ItemInvoked.Subscribe([&](int i) { invoked.push_back(i); });

  // The offset moves within the call itself; no frame is drawn before the check. 4 + 1400 + 28 -
  // 200 gives 1232.
  list_->SetSelectedIndex(50);
  // Row 50 starts at 4 + 1400 and must end at the viewport's bottom.
  EXPECT_FLOAT_EQ(ListViewTestApi(*list_).ScrollView()->ScrollOffset(), 4 + 50 * 28 + 28 - 200);
  Frame();
  // Row 10 starts at 284, above the current offset of 1232, so this time the row is aligned to the
  // top of the viewport.
  list_->SetSelectedIndex(10);
  EXPECT_FLOAT_EQ(ListViewTestApi(*list_).ScrollView()->ScrollOffset(), 4 + 10 * 28);
  Frame();

  // A click in the middle of the third visible row selects and, with ActivateOnClick, invokes it.
  scene_.PointerDown({{50, 2 * 28 + 14}});
  // The pointer is at y = 70 with the offset at 284, so it hits content position 354. (354 - 4) /
  // 28 is 12.5, the middle of row 12.
  scene_.PointerUp({{50, 2 * 28 + 14}});
  EXPECT_EQ(list_->SelectedIndex(), 12);
  EXPECT_EQ(invoked, (std::vector<int>{12}));
  // Focus goes to the list rather than the clicked row, so the arrow keys work after a click.
  EXPECT_EQ(scene_.Focused(), list_.get());
}

TEST_F(ListViewFixture, ARowPressedWhenItsListGoesAwayIsHarmless) {
  list_->Items() = Numbers(5);
  Frame();
  scene_.PointerDown({{50, 20}});
  ASSERT_NE(scene_.Captured(), nullptr);
  // The row has to be captured first. Then the scene lets go of the list and the fixture drops its
  // own reference, so the row's click handler must cope with its list being gone.
  scene_.SetRoot(nullptr);
  list_.reset();
  scene_.PointerUp({{50, 20}});  // the scene still holds the row and clicks it
  Frame();
}

TEST_F(ListViewFixture, AutoSizeAsksForTheWholeExtent) {
  list_->Items() = Numbers(20);
  list_->SetAutoSize(true);
  Frame();
  Frame();
  // The list grows from the 200 px it was given to 568 px. Nothing is left to scroll, and the
  // viewport then covers all 20 rows, so each gets a slot: auto-sizing gives up the saving of a
  // window.
  EXPECT_FLOAT_EQ(list_->Bounds().Height(), 20 * 28 + 8);
  EXPECT_EQ(ListViewTestApi(*list_).ScrollView()->MaxOffset(), 0);
  EXPECT_EQ(ListViewTestApi(*list_).SlotCount(), 20u);
}

}  // namespace
}  // namespace tirsane
