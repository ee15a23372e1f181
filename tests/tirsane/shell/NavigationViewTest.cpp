/*
 * Tests the rail on its own, without a shell around it: row and heading geometry, selection,
 * scrolling and the animated change of width. MakeRail returns a rail already placed and laid out,
 * and a test that changes something affecting geometry lays it out again before reading row
 * bounds. Clicks go straight to a row's OnClick, keys and wheel steps to the rail, and events are
 * collected through scoped subscriptions. The animated width is separate from layout and is
 * stepped by calling Update with a time in seconds.
 */
#include "tirsane/shell/NavigationView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tirsane/theme/ThemeScope.h"

namespace tirsane {
namespace {

using gfx::Rect;

// The group list may be shorter than the captions; items past its end keep their default group.
std::shared_ptr<NavigationView> MakeRail(std::vector<std::string> captions,
                                         Rect bounds = Rect::FromXYWH(0, 0, 220, 600),
                                         std::vector<std::string> groups = {}) {
  auto rail = std::make_shared<NavigationView>();
  for (std::size_t i = 0; i < captions.size(); ++i) {
    auto item = std::make_shared<NavigationItem>();
    item->Text = captions[i];
    if (i < groups.size()) item->Group = groups[i];
    rail->Items().push_back(item);
  }
  UiElement::Place(*rail, bounds);
  rail->Layout();
  return rail;
}

std::vector<std::string> Numbered(int count) {
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.push_back("Item " + std::to_string(i));
  return out;
}

TEST(NavigationView, RowGeometryByMode) {
  auto rail = MakeRail({"One", "Two", "Three"}, Rect::FromXYWH(10, 20, 220, 600));
  rail->SetHeader("Module");
  rail->Layout();
  // With the rail at (10, 20), an inset of 8 on both sides gives left 18 and width 220 - 16 = 204.
  // The top is the rail's 20, a padding of 8 and a header of 34, so 62.
  EXPECT_EQ(rail->RowOf(0)->Bounds(), Rect::FromXYWH(18, 20 + 8 + 34, 204, 36));
  EXPECT_EQ(rail->RowOf(1)->Bounds().Top, 20 + 8 + 34 + 36);
  EXPECT_FALSE(rail->RowOf(0)->Tooltip().has_value());

  rail->SetDisplayMode(NavigationDisplayMode::Compact);
  // The test plays the parent here: it gives the rail its compact width itself after the mode
  // change.
  UiElement::Place(*rail, Rect::FromXYWH(10, 20, 48, 600));
  rail->Layout();
  // Compact rows span the full 48 with no side inset, and the top padding is 6 instead of 8.
  EXPECT_EQ(rail->RowOf(0)->Bounds(), Rect::FromXYWH(10, 26, 48, 36)) << "no header when compact";
  // Compact rows offer their caption as a tooltip; the expanded row above had none.
  EXPECT_EQ(rail->RowOf(2)->Tooltip(), std::optional<std::string>("Three"));
}

TEST(NavigationView, GroupHeadings) {
  // A heading starts where a non-empty group differs from the item before it: A above item 0, B
  // above item 2, and B again above item 4, because item 3 has no group.
  auto rail = MakeRail({"a", "b", "c", "d", "e"}, Rect::FromXYWH(0, 0, 220, 600), {"A", "A", "B", "", "B"});
  std::vector<std::string> texts;
  for (const auto& h : rail->Headings()) texts.push_back(h.Text);
  EXPECT_EQ(texts, (std::vector<std::string>{"A", "B", "B"}));
  // Heading above item 0 (26 high when expanded), then the rows.
  EXPECT_EQ(rail->Headings()[0].Bounds, Rect::FromLTRB(0, 8, 220, 34));
  EXPECT_EQ(rail->RowOf(0)->Bounds().Top, 34);
  // Two rows of 36 end at 34 + 72 = 106, and the B heading of 26 moves item 2 down to 132.
  EXPECT_EQ(rail->RowOf(2)->Bounds().Top, 34 + 72 + 26);
  EXPECT_EQ(rail->RowOf(3)->Bounds().Top, 34 + 72 + 26 + 36) << "an empty group starts no heading";
  EXPECT_EQ(rail->RowOf(4)->Bounds().Top, 34 + 72 + 26 + 72 + 26) << "the group after a gap starts again";
}

TEST(NavigationView, SelectionClampsAndRaises) {
  struct Case {
    bool allowDeselect;
    std::int32_t set;
    std::int32_t expected;
  };
  // With four items the index is clamped to 0..3, or to -1..3 when deselecting is allowed. So -5
  // ends at 0 in the one case and at -1, no selection, in the other.
  const Case cases[] = {{false, 10, 3}, {false, -5, 0}, {true, -5, -1}, {true, 2, 2}};
  for (const auto& c : cases) {
    auto rail = MakeRail(Numbered(4));
    rail->SetAllowDeselect(c.allowDeselect);
    // Set before subscribing, so this change is not recorded. No case expects 1, so the call under
    // test does change the selection and raises exactly one event.
    rail->SetSelectedIndex(1);
    std::vector<std::int32_t> raised;
    auto sub = rail->SelectionChanged().SubscribeScoped([&](std::int32_t i) { raised.push_back(i); });
    rail->SetSelectedIndex(c.set);
    EXPECT_EQ(rail->SelectedIndex(), c.expected) << c.set;
    EXPECT_EQ(raised, std::vector<std::int32_t>{c.expected}) << c.set;
  }
}

TEST(NavigationView, ClickingTheSelectedItem) {
  for (bool allowDeselect : {false, true}) {
    auto rail = MakeRail(Numbered(4));
    rail->SetAllowDeselect(allowDeselect);
    rail->SetSelectedIndex(2);
    std::vector<std::int32_t> invoked;
    auto sub = rail->ItemInvoked().SubscribeScoped([&](std::int32_t i) { invoked.push_back(i); });
    rail->RowOf(2)->OnClick();
    EXPECT_EQ(rail->SelectedIndex(), allowDeselect ? -1 : 2);
    // The click is reported with the item's index even when it clears the selection.
    EXPECT_EQ(invoked, std::vector<std::int32_t>{2});

    // Enter clicks the selected item again when there is one.
    invoked.clear();
    bool handled = rail->OnKeyDown({Key::Enter});
    // After a deselecting click there is no selected item, so Enter is left unhandled.
    EXPECT_EQ(handled, !allowDeselect);
    EXPECT_EQ(invoked, allowDeselect ? std::vector<std::int32_t>{} : std::vector<std::int32_t>{2});
    EXPECT_FALSE(rail->OnKeyDown({Key::A}));
  }
}

TEST(NavigationView, LongRunScrollsAndPinnedItemsStay) {
  // 30 items, two pinned, in a 400-high rail: the run holds 28 × 36 = 1008 above the pinned rows.
  auto rail = MakeRail(Numbered(30), Rect::FromXYWH(0, 0, 220, 400));
  rail->SetBottomItemCount(2);
  rail->Layout();
  // The bottom padding of 8 and two pinned rows of 36 leave the pinned block starting at 320.
  const float pinnedTop = 400 - 8 - 72;
  EXPECT_EQ(rail->RunViewport(), Rect::FromLTRB(0, 8, 220, pinnedTop));
  // The viewport is 320 - 8 = 312 high, so the run can scroll by 1008 - 312 = 696.
  EXPECT_EQ(rail->MaxScroll(), 1008 - (pinnedTop - 8));
  EXPECT_EQ(rail->RowOf(28)->Bounds().Top, pinnedTop);
  EXPECT_EQ(rail->RowOf(29)->Bounds().Top, pinnedTop + 36);
  EXPECT_TRUE(rail->RowOf(20)->Bounds().IsEmpty()) << "rows wholly outside the viewport are parked";

  EXPECT_TRUE(rail->OnScroll(-1, 0));
  // One wheel step is 40, and a negative step scrolls down. Row 1 then starts at 4, partly above
  // the viewport top of 8, while the pinned rows do not move.
  EXPECT_EQ(rail->ScrollOffset(), 40);
  EXPECT_EQ(rail->RowOf(1)->Bounds().Top, 8 + 36 - 40);
  EXPECT_EQ(rail->RowOf(28)->Bounds().Top, pinnedTop);
  EXPECT_TRUE(rail->OnScroll(-100, 0));
  EXPECT_EQ(rail->ScrollOffset(), rail->MaxScroll());

  // A row partly above the viewport is not hit there: the point belongs to what lies above.
  rail->OnScroll(100, 0);
  rail->OnScroll(-0.5f, 0);  // offset 20: row 0 spans -12..24
  // Row 0 does reach y = 4, but the viewport starts at 8, so the rail itself is hit.
  EXPECT_EQ(rail->FindElementAt({100, 4}), rail.get());
  EXPECT_EQ(rail->FindElementAt({100, 20}), rail->RowOf(0));

  // Selecting an item below the viewport brings it into view at the next layout.
  rail->SetSelectedIndex(20);
  rail->Layout();
  // Item 20 ends at 21 × 36 = 756 in the run, and 756 - 312 = 444 is the smallest offset that
  // shows all of it.
  EXPECT_EQ(rail->ScrollOffset(), 21 * 36 - (pinnedTop - 8));
  EXPECT_EQ(rail->RowOf(20)->Bounds().Bottom, pinnedTop);
  // And one above it: its top aligns with the viewport top.
  rail->SetSelectedIndex(3);
  rail->Layout();
  EXPECT_EQ(rail->ScrollOffset(), 3 * 36);

  auto shortRail = MakeRail(Numbered(3));
  EXPECT_FALSE(shortRail->OnScroll(-1, 0)) << "a run that fits lets the wheel bubble";
}

TEST(NavigationView, ToggleRowFlipsTheModeAndWidthEases) {
  testing::ThemeScope theme;
  auto rail = MakeRail(Numbered(3));
  rail->SetShowModeToggle(true);
  rail->Layout();
  ASSERT_NE(rail->ToggleRowElement(), nullptr);
  EXPECT_EQ(rail->ToggleRowElement()->Tooltip(), std::optional<std::string>("Collapse"));
  EXPECT_EQ(rail->RowOf(0)->Bounds().Top, 8 + 36);

  // This first update sets the starting point of the easing. Without it the update after the click
  // would be the first frame.
  rail->Update(0.016f);
  EXPECT_EQ(rail->AnimatedWidth(), 220) << "the first frame starts at the preferred width";
  std::vector<NavigationDisplayMode> modes;
  auto sub = rail->DisplayModeChanged().SubscribeScoped([&](NavigationDisplayMode m) { modes.push_back(m); });
  rail->ToggleRowElement()->OnClick();
  EXPECT_EQ(modes, std::vector<NavigationDisplayMode>{NavigationDisplayMode::Compact});
  EXPECT_EQ(rail->PreferredWidth(), 48);
  rail->Update(0.09f);
  EXPECT_GT(rail->AnimatedWidth(), 48);
  EXPECT_LT(rail->AnimatedWidth(), 220);
  rail->Update(0.09f);
  // The two steps of 0.09 make up one pane duration. The distance is 220 - 48 = 172, so the
  // tolerance is about 1.9.
  EXPECT_NEAR(rail->AnimatedWidth(), 48, 172 * 0.011f) << "about 99 % there after one pane duration";
  for (int i = 0; i < 10; ++i) rail->Update(0.05f);
  // An exact comparison: the easing must settle on the target and not just keep getting closer.
  EXPECT_EQ(rail->AnimatedWidth(), 48);

  rail->SetDisplayMode(NavigationDisplayMode::Compact);
  EXPECT_EQ(modes.size(), 1u) << "no event without a change";

  theme.Data().Motion = MotionTokens::None();
  rail->ToggleRowElement()->OnClick();
  // A single millisecond is enough to reach the full width when motion is switched off.
  rail->Update(0.001f);
  EXPECT_EQ(rail->AnimatedWidth(), 220) << "reduced motion snaps";
}

}  // namespace
}  // namespace tirsane
