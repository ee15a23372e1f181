/*
 * Checks how a split pane shares its room between two panes and how dragging, double clicks and
 * the chevron button change that share. The fixture drives a real scene: pointer events go in
 * through the scene, a rendered frame lays the panes out and advances the collapse slide, and the
 * tests then read bounds and events. Time comes from two sources: the fixture's tick counter
 * decides what counts as a double click, and the frame's dt moves the animation. The size
 * arithmetic is also tested on its own through FirstSize, without a scene.
 */
#include "tirsane/layout/SplitPane.h"

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/Panel.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/ThemeScope.h"

namespace tirsane {
namespace {

using gfx::Rect;

// A side-by-side pane 606 wide (600 to share) in a scene, so the splitter can be dragged for real.
struct SplitFixture : ::testing::Test {
  tirsane::testing::ThemeScope theme;
  std::unique_ptr<gfx::Surface> surface = gfx::Surface::Create(606, 100);
  UiScene scene;
  std::shared_ptr<SplitPane> split = std::make_shared<SplitPane>();
  std::shared_ptr<Panel> first = std::make_shared<Panel>();
  std::shared_ptr<Panel> second = std::make_shared<Panel>();
  // Stands still unless a test advances it, so the clicks' spacing is exact and does not depend on
  // how fast the test runs.
  std::int64_t now = 10'000;

  SplitFixture() {
    split->SetBounds(Rect::FromXYWH(0, 0, 606, 100));
    split->SetFirst(first);
    split->SetSecond(second);
    split->SetTickSource([this] { return now; });
    scene.SetRoot(split);
    // Lays the panes out once, so tests can read bounds and aim at the splitter straight away.
    Frame();
  }
  void Frame(float dt = 0.016f) { scene.Render(surface->Canvas(), dt); }
  // Presses at mid-height, clear of the collapse button, which covers the splitter at y 4..28. The
  // press must hit the splitter where the last frame put it. The closing frame applies the new
  // sizes to the panes' bounds.
  void Drag(float fromX, float toX) {
    scene.PointerDown({{fromX, 50}});
    scene.PointerMove({toX, 50});
    scene.PointerUp({{toX, 50}});
    Frame();
  }
  // Uses the splitter's bounds from the last frame and renders none itself, so a test that reads
  // new bounds afterwards must call Frame.
  void ClickSplitter() {
    float x = split->Splitter().Bounds().MidX();
    scene.PointerDown({{x, 80}});
    scene.PointerUp({{x, 80}});
  }
};

TEST_F(SplitFixture, DefaultsSplitTheRoomInHalf) {
  EXPECT_EQ(first->Bounds(), Rect::FromLTRB(0, 0, 300, 100));
  EXPECT_EQ(split->Splitter().Bounds(), Rect::FromLTRB(300, 0, 306, 100));
  EXPECT_EQ(second->Bounds(), Rect::FromLTRB(306, 0, 606, 100));
  EXPECT_EQ(split->Splitter().Cursor(), CursorType::ResizeHorizontal);
  EXPECT_TRUE(split->CollapseButton().Bounds().IsEmpty());
  // The two panes, the splitter and the collapse button. The button is a child even when no side
  // can collapse; its bounds are merely empty.
  EXPECT_EQ(split->Children().size(), 4u);
  EXPECT_EQ(split->Children()[0], first);
}

TEST(SplitPaneSizes, FirstSizeFollowsTheFractionOrThePixelModel) {
  struct Case {
    const char* name;
    float fraction, minPane, secondSize, available, expectedFirst;
  };
  // A second size of 0 selects the fraction model, and a positive one fixes the second pane in
  // pixels. The minimum applies to both panes: 0.99 × 600 = 594 is cut to 600 − 60 = 540. When
  // both cannot be met, the first pane's request to keep its minimum wins: 220 − 200 = 20 is
  // raised to 60.
  const Case cases[] = {
      {"half", 0.5f, 60, 0, 600, 300},
      {"a tiny fraction keeps the minimum", 0.01f, 60, 0, 600, 60},
      {"no minimum lets it close", 0.01f, 0, 0, 600, 6},
      {"fraction 0 closes fully without a minimum", 0, 0, 0, 600, 0},
      {"near the far end the other pane keeps its minimum", 0.99f, 60, 0, 600, 540},
      {"pixel second", 0.5f, 60, 200, 600, 400},
      {"pixel second in little room", 0.5f, 60, 200, 220, 60},
      {"pixel second below its minimum", 0.5f, 60, 10, 600, 540},
  };
  for (const auto& c : cases) {
    SplitPane split;
    split.SetFraction(c.fraction);
    split.SetMinPaneSize(c.minPane);
    split.SetSecondSize(c.secondSize);
    EXPECT_FLOAT_EQ(split.FirstSize(c.available), c.expectedFirst) << c.name;
  }
}

TEST_F(SplitFixture, DraggingMovesTheFractionOrTheSecondSize) {
  int fractionChanges = 0;
  split->FractionChanged.Subscribe([&] { ++fractionChanges; });
  // The pointer's position becomes the splitter's leading edge.
  Drag(303, 150);
  EXPECT_FLOAT_EQ(split->Fraction(), 150.0f / 600);
  EXPECT_EQ(first->Bounds().Right, 150);
  EXPECT_EQ(fractionChanges, 1);
  // A move of 3 pixels or less is not a drag.
  Drag(150, 153);
  EXPECT_FLOAT_EQ(split->Fraction(), 150.0f / 600);

  std::vector<float> sizes;
  split->SecondSizeChanged.Subscribe([&](float size) { sizes.push_back(size); });
  // Setting the size in code raises no SecondSizeChanged; the list checked below holds just the
  // two dragged sizes. The splitter now starts at 600 − 200 = 400.
  split->SetSecondSize(200);
  Frame();
  EXPECT_EQ(second->Bounds().Width(), 200);
  float x = split->Splitter().Bounds().MidX();
  Drag(x, 300);
  EXPECT_EQ(second->Bounds().Width(), 300);
  Drag(300, 590);  // the second pane's minimum holds
  EXPECT_EQ(second->Bounds().Width(), 60);
  EXPECT_EQ(sizes, (std::vector<float>{300, 60}));

  // A double click on the splitter restores the size last set.
  now += 1000;
  // The drags above all happened at one tick, so the clock was moved on by 1000 to keep this click
  // apart from them. The next click, 300 later, completes the double click.
  ClickSplitter();
  now += 300;
  ClickSplitter();
  EXPECT_EQ(split->SecondSize(), 200);
  // Restoring by double click does raise the event, unlike SetSecondSize.
  EXPECT_EQ(sizes.back(), 200);
}

TEST_F(SplitFixture, ACollapsiblePaneCollapsesByDragAndReopensAtItsEarlierFraction) {
  split->SetCollapsibleSide(SplitCollapseSide::Second);
  split->SetFraction(0.4f);
  Frame();
  std::vector<bool> changes;
  split->CollapsedChanged.Subscribe([&](bool value) { changes.push_back(value); });
  int fractionChanges = 0;
  split->FractionChanged.Subscribe([&] { ++fractionChanges; });

  // The second pane would be 600 − 580 = 20 < 30 wide.
  Drag(243, 580);
  EXPECT_TRUE(split->Collapsed());
  EXPECT_EQ(changes, std::vector<bool>{true});
  // The slide runs over the pane duration.
  EXPECT_GT(split->CollapseProgress(), 0);
  EXPECT_LT(split->CollapseProgress(), 1);
  // Thirty frames of 0.016 add up to 0.48 seconds, enough for the slide to finish.
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(split->CollapseProgress(), 1);
  EXPECT_EQ(first->Bounds().Right, 600);
  EXPECT_EQ(second->Bounds().Width(), 0);

  // Meanwhile set fractions are forgotten on reopening; the restore raises no FractionChanged.
  split->SetFraction(0.9f);
  // Cleared after SetFraction, so that only events raised by the reopening are counted. The
  // fraction that returns is the 0.4 from before the collapsing drag, neither 0.9 nor the dragged
  // position.
  fractionChanges = 0;
  split->SetCollapsed(false);
  EXPECT_FLOAT_EQ(split->Fraction(), 0.4f);
  EXPECT_EQ(fractionChanges, 0);

  // Dragging back from collapsed opens it at the fraction under the pointer.
  split->SetCollapsed(true);
  // Without motion the collapse completes within the next frame, which puts the splitter at
  // 600..606, where the drag below presses at 602.
  theme.Data().Motion = MotionTokens::None();
  Frame();
  EXPECT_EQ(split->CollapseProgress(), 1);
  Drag(602, 300);
  EXPECT_FALSE(split->Collapsed());
  EXPECT_FLOAT_EQ(split->Fraction(), 300.0f / 600);
  EXPECT_EQ(split->CollapseProgress(), 0);
}

TEST_F(SplitFixture, SplitterDoubleClickAndChevronToggleCollapse) {
  split->SetCollapsibleSide(SplitCollapseSide::Second);
  theme.Data().Motion = MotionTokens::None();
  Frame();
  // The button is centred on the splitter, whose middle is 303: 303 − 20 / 2 = 293.
  EXPECT_EQ(split->CollapseButton().Bounds(), Rect::FromXYWH(293, 4, 20, 24));
  ClickSplitter();
  // Clicks 500 ticks apart are two single clicks. The third comes 300 after the second and pairs
  // with it, so a late click must start a new pair.
  now += 500;
  ClickSplitter();
  EXPECT_FALSE(split->Collapsed());
  now += 300;
  ClickSplitter();
  EXPECT_TRUE(split->Collapsed());

  // Collapsing moves the button along with the splitter, so its bounds are read again after a
  // frame.
  Frame();
  gfx::Rect button = split->CollapseButton().Bounds();
  scene.PointerDown({{button.MidX(), button.MidY()}});
  scene.PointerUp({{button.MidX(), button.MidY()}});
  EXPECT_FALSE(split->Collapsed());
  EXPECT_EQ(split->CollapseButton().Cursor(), CursorType::Hand);

  // Without a collapsible side nothing toggles.
  split->SetCollapsibleSide(SplitCollapseSide::None);
  split->ToggleCollapsed();
  EXPECT_FALSE(split->Collapsed());
}

TEST_F(SplitFixture, AnInvisiblePaneLetsTheOtherFillEverything) {
  first->SetIsVisible(false);
  Frame();
  // The remaining pane also takes the splitter's 6 pixels, 606 rather than 600.
  EXPECT_EQ(second->Bounds(), Rect::FromLTRB(0, 0, 606, 100));
  EXPECT_FALSE(split->Splitter().IsVisible());

  split->SetOrientation(Orientation::Vertical);
  first->SetIsVisible(true);
  Frame();
  EXPECT_EQ(first->Bounds(), Rect::FromLTRB(0, 0, 606, 60));  // (100 − 6) / 2 is below the minimum
  EXPECT_EQ(split->Splitter().Cursor(), CursorType::ResizeVertical);
  EXPECT_TRUE(split->Splitter().IsVisible());
}

TEST(SplitPaneMarkup, TakesTwoPanesAndRefusesAThird) {
  SplitPane split;
  auto a = std::make_shared<Panel>(), b = std::make_shared<Panel>();
  split.AddMarkupChild(a);
  split.AddMarkupChild(b);
  EXPECT_EQ(split.MarkupChildren(), (std::vector<std::shared_ptr<UiElement>>{a, b}));
  try {
    split.AddMarkupChild(std::make_shared<Panel>());
    // FAIL returns from the test without throwing, so the handler below cannot swallow it. Without
    // this line, a third pane being accepted would pass unnoticed.
    FAIL() << "a third pane was taken";
  } catch (const base::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "A SplitPane has two panes; a third child has nowhere to go.");
  }
}

}  // namespace
}  // namespace tirsane
