/*
 * Lays out the map's side pane and its selection pane without a scene and checks which tab is in
 * front, how facts merge, when the action button shows and where things sit. The side pane is
 * built around a shared LayerPanel, and the tests fold and widen it by collapsing that panel and
 * laying out again. A change of the collapsed state is checked after the next LayOut.
 */
#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "modules/haulvane/screens/map/MapSidePane.h"
#include "modules/haulvane/screens/map/SelectionPane.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/TabControl.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/FactsGrid.h"
#include "tirsane/maps/LayerPanel.h"
#include "tirsane/theme/ThemeScope.h"

namespace modules::haulvane {
namespace {

using tirsane::gfx::Rect;
using tirsane::maps::MapFeatureRef;

class MapPanes : public ::testing::Test {
 protected:
  // Place hands the element its box and Layout applies it at once, so bounds can be read without
  // rendering. An element may take less than it is offered: a collapsed side pane offered 340 ends
  // up 36 wide.
  void LayOut(tirsane::UiElement& element, float width, float height) {
    tirsane::UiElement::Place(element, Rect::FromXYWH(0, 0, width, height));
    element.Layout();
  }

  tirsane::testing::ThemeScope theme;
  std::shared_ptr<tirsane::maps::LayerPanel> layers = std::make_shared<tirsane::maps::LayerPanel>();
  std::shared_ptr<MapSidePane> side = std::make_shared<MapSidePane>(layers);
  // Show throws on a null list even when nothing is selected, so a selection without facts passes
  // the address of this empty one.
  const SelectionPane::Facts none;
};

TEST_F(MapPanes, ASelectionWhileCompactWaitsForThePanelToWiden) {
  EXPECT_THROW(MapSidePane(nullptr), base::ArgumentNullException);
  LayOut(*side, 340, 600);
  EXPECT_EQ(side->Tabs()->SelectedIndex(), 0);
  EXPECT_FLOAT_EQ(side->Tabs()->HeaderHeight(), 34);
  EXPECT_FLOAT_EQ(side->Tabs()->FontSize(), 12.5f);

  layers->SetIsCollapsed(true);
  LayOut(*side, 340, 600);
  EXPECT_FLOAT_EQ(side->Bounds().Width(), 36);
  EXPECT_FLOAT_EQ(side->Tabs()->HeaderHeight(), 0);
  // While folded there are no tab headers, so the selection is stored but the layers tab stays in
  // front. The next wide layout brings up the Selection tab.
  side->ShowSelection(MapFeatureRef{"USMIA", "port"}, "USMIA · Miami", "Port", &none);
  LayOut(*side, 340, 600);
  EXPECT_EQ(side->Tabs()->SelectedIndex(), 0);

  layers->SetIsCollapsed(false);
  LayOut(*side, 340, 600);
  EXPECT_FLOAT_EQ(side->Bounds().Width(), 340);
  EXPECT_EQ(side->Tabs()->HeaderHeight(), 34);
  EXPECT_EQ(side->Tabs()->HeaderText(side->Tabs()->SelectedIndex()), "Selection");

  // The user's choice survives a compact phase.
  side->Tabs()->SetSelectedIndex(0);
  layers->SetIsCollapsed(true);
  LayOut(*side, 340, 600);
  layers->SetIsCollapsed(false);
  LayOut(*side, 340, 600);
  EXPECT_EQ(side->Tabs()->SelectedIndex(), 0);
  EXPECT_EQ(side->RememberedTab(), 0);
}

TEST_F(MapPanes, MergingKeepsTheOldFactsTheNewOnesDoNotRepeat) {
  auto& pane = *side->Selection();
  const SelectionPane::Facts shown = {{"Name", "x"}, {"State", "y"}};
  pane.Show(MapFeatureRef{"1", "city"}, "Miami", "City", &shown);
  const SelectionPane::Facts fresh = {{"Record", "a"}, {"Name", "b"}};
  pane.Merge(&fresh);
  // The old Name gives way to the new one, and State, which the new facts lack, moves to the
  // front. The feature that is current does not change.
  EXPECT_EQ(pane.ShownFacts(), (SelectionPane::Facts{{"State", "y"}, {"Record", "a"}, {"Name", "b"}}));
  EXPECT_EQ(pane.Current(), (MapFeatureRef{"1", "city"}));
  EXPECT_THROW(pane.Merge(nullptr), base::ArgumentNullException);
  EXPECT_THROW(pane.Show(std::nullopt, "", "", nullptr), base::ArgumentNullException);
}

TEST_F(MapPanes, TheActionButtonShowsOnlyWithALabelAndAnAction) {
  auto& pane = *side->Selection();
  pane.Show(MapFeatureRef{"1", "city"}, "Miami", "City", &none);
  int runs = 0;
  struct Case {
    std::optional<std::string> Label;
    bool WithAction;
    bool Shown;
  } cases[] = {
      {"Include", true, true}, {"Include", false, false}, {"", true, false}, {std::nullopt, true, false}};
  for (const Case& c : cases) {
    pane.SetAction(c.Label, c.WithAction ? std::function<void()>([&] { ++runs; }) : nullptr, true);
    EXPECT_EQ(pane.ActionButton()->IsVisible(), c.Shown) << c.Label.value_or("none");
  }
  pane.SetAction(
      "Exclude", [&] { ++runs; }, false);
  // Passing false as the last argument gives the button its primary look.
  EXPECT_EQ(pane.ActionButton()->Variant(), tirsane::ButtonVariant::Primary);
  pane.ActionButton()->Clicked.Invoke();
  // Setting an action does not run it: the loop set two callable ones, and the single run comes
  // from the click.
  EXPECT_EQ(runs, 1);

  // An action that shows the selection again sets the next one while it runs (the service area's
  // Include and Exclude do): the one running stays alive until it returns. Statics, not captures, are
  // read after the replacement.
  static std::weak_ptr<int> probe;
  static bool aliveAfterReplacing = false;
  auto kept = std::make_shared<int>(1);
  probe = kept;
  // The move leaves the lambda holding the only strong reference, so the probe expires exactly
  // when the stored action is destroyed. It must be alive right after the replacement and gone
  // once the click returns.
  pane.SetAction(
      "Include",
      [kept = std::move(kept), &pane] {
        pane.SetAction(
            "Exclude", [] {}, false);
        aliveAfterReplacing = !probe.expired();
      },
      true);
  pane.ActionButton()->Clicked.Invoke();
  EXPECT_TRUE(aliveAfterReplacing);
  EXPECT_TRUE(probe.expired());
  pane.Show(std::nullopt, "", "", &none);
  EXPECT_FALSE(pane.ActionButton()->IsVisible());
  EXPECT_TRUE(pane.Hint()->IsVisible());
  EXPECT_FALSE(pane.TitleBlock()->IsVisible());
}

// The button is fixed at the bottom and the facts get what is left. In 300 the button takes 264 to
// 292, with 8 below it; the facts run from 58 to 256, 8 above the button. Their width is 340 less
// 12 on both sides, which gives 316.
TEST_F(MapPanes, TenFactsInA300HighPaneAreCutAboveTheButton) {
  auto pane = std::make_shared<SelectionPane>();
  SelectionPane::Facts ten;
  for (int i = 0; i < 10; ++i) ten.emplace_back("Fact " + std::to_string(i), "value");
  pane->Show(MapFeatureRef{"1", "city"}, "Miami", "City", &ten);
  pane->SetAction(
      "Include", [] {}, false);
  LayOut(*pane, 340, 300);
  const Rect facts = pane->FactList()->Bounds();
  EXPECT_FLOAT_EQ(facts.Top, 58);
  EXPECT_FLOAT_EQ(facts.Height(), 198);
  EXPECT_FLOAT_EQ(facts.Left, 12);
  EXPECT_FLOAT_EQ(facts.Width(), 316);
  const Rect button = pane->ActionButton()->Bounds();
  EXPECT_FLOAT_EQ(button.Top, facts.Bottom + 8);
  EXPECT_FLOAT_EQ(button.Width(), 150);
  EXPECT_FLOAT_EQ(button.Height(), 28);
  EXPECT_FLOAT_EQ(pane->TitleBlock()->Bounds().Top, 12);
  EXPECT_FLOAT_EQ(pane->KindBlock()->Bounds().Top, 34);
}

}  // namespace
}  // namespace modules::haulvane
