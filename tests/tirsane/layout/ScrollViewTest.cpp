#include "tirsane/layout/ScrollView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tirsane/gfx/Surface.h"
#include "tirsane/layout/ScrollBarMath.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/ThemeScope.h"

namespace tirsane {
namespace {

using gfx::Rect;

class CountingView : public ScrollView {
 public:
  void OnUserScrolled() override { ++userScrolls; }
  int userScrolls = 0;
};

// A 400-high view at (0,0)..(200,400) over content of the given height.
struct ScrollFixture : ::testing::Test {
  tirsane::testing::ThemeScope theme;
  std::shared_ptr<CountingView> view = std::make_shared<CountingView>();
  std::shared_ptr<Panel> content = std::make_shared<Panel>();

  void Build(float contentHeight) {
    content->SetBounds(Rect::FromXYWH(0, 0, 200, contentHeight));
    view->SetContent(content);
    view->SetBounds(Rect::FromXYWH(0, 0, 200, 400));
    view->Layout();
  }
};

TEST_F(ScrollFixture, WheelScrollsWithinTheRangeAndBubblesWhenNothingScrolls) {
  Build(1000);
  EXPECT_EQ(view->MaxOffset(), 600);
  EXPECT_TRUE(view->OnScroll(1, 0, KeyModifiers::None));
  EXPECT_EQ(view->ScrollOffset(), 0);
  view->OnScroll(-1, 0, KeyModifiers::None);
  EXPECT_EQ(view->ScrollOffset(), 40);
  view->OnScroll(-100, 7, KeyModifiers::None);
  EXPECT_EQ(view->ScrollOffset(), 600);
  EXPECT_EQ(view->userScrolls, 3);
  view->Layout();
  EXPECT_EQ(content->Bounds(), Rect::FromXYWH(0, -600, 200, 1000));

  Build(100);
  EXPECT_EQ(view->MaxOffset(), 0);
  EXPECT_FALSE(view->OnScroll(-1, 0, KeyModifiers::None));
  // Nothing to scroll: a press in the bar region reaches the content.
  EXPECT_EQ(view->FindElementAt({195, 50}), content.get());
}

TEST_F(ScrollFixture, ThumbGeometryFollowsTheVisibleShare) {
  Build(1000);
  EXPECT_EQ(view->ThumbRect(), Rect::FromLTRB(191, 4, 196, 4 + 156.8f));
  view->SetScrollOffset(600);
  EXPECT_FLOAT_EQ(view->ThumbRect().Bottom, 396);
  Build(100000);
  EXPECT_EQ(view->ThumbRect().Height(), 24);

  EXPECT_EQ(ScrollBarMath::Thumb(0, 200, 100, 400, 150, 20), (ScrollBarMath::ThumbSpan{75, 50}));
  EXPECT_EQ(ScrollBarMath::Thumb(10, 200, 400, 100, 150, 20), (ScrollBarMath::ThumbSpan{10, 200}));
  EXPECT_EQ(ScrollBarMath::Thumb(0, 200, 100, 400, 9999, 90), (ScrollBarMath::ThumbSpan{110, 90}));
}

TEST_F(ScrollFixture, PressingTheBarCentresTheThumbThenDragsFromThatGrip) {
  Build(1000);
  UiScene scene;
  scene.SetRoot(view);
  auto surface = gfx::Surface::Create(200, 400);
  scene.Render(surface->Canvas(), 0.016f);
  // Below the thumb: its centre jumps under the pointer. Free track = 392 − 156.8 = 235.2.
  scene.PointerDown({{193, 300}});
  EXPECT_TRUE(view->IsDragging());
  float expected = 600 * (300 - 78.4f - 4) / 235.2f;
  EXPECT_NEAR(view->ScrollOffset(), expected, 0.01);
  EXPECT_NEAR(view->ThumbRect().MidY(), 300, 0.01);
  scene.PointerMove({100, 250});
  EXPECT_NEAR(view->ThumbRect().MidY(), 250, 0.01);
  // Past the end of the track the offset stops at the maximum.
  scene.PointerMove({100, 390});
  EXPECT_EQ(view->ScrollOffset(), 600);
  scene.PointerUp({{100, 390}});
  EXPECT_FALSE(view->IsDragging());
  scene.PointerMove({100, 100});
  EXPECT_EQ(view->ScrollOffset(), 600);

  // A fractional offset is rounded to a whole pixel at layout, half to even.
  view->SetScrollOffset(40.5f);
  view->Layout();
  EXPECT_EQ(view->ScrollOffset(), 40);
  view->SetScrollOffset(41.5f);
  view->Layout();
  EXPECT_EQ(view->ScrollOffset(), 42);
}

TEST_F(ScrollFixture, ContentOutsideTheViewportIsNeitherHitNorDrawn) {
  Build(1000);
  auto item = std::make_shared<Panel>();
  item->SetBackground(gfx::Colors::White);
  content->AddChild(item);
  item->SetBounds(Rect::FromXYWH(0, 420, 50, 50));
  EXPECT_EQ(view->FindElementAt({10, 430}), nullptr);
  EXPECT_EQ(view->FindElementAt({10, 390}), content.get());
  EXPECT_EQ(view->FindElementAt({195, 390}), view.get());

  auto surface = gfx::Surface::Create(200, 500);
  view->Draw(surface->Canvas());
  EXPECT_EQ(surface->ReadPixel(10, 430).Alpha(), 0);
  // The thumb is drawn over the content in the Border colour.
  EXPECT_EQ(surface->ReadPixel(193, 50), theme.Data().Colors.Border);
}

TEST_F(ScrollFixture, SettingContentResetsAndFillViewportStretchesShortContent) {
  Build(1000);
  view->SetScrollOffset(300);
  view->SetContent(content);
  EXPECT_EQ(view->ScrollOffset(), 0);

  Build(100);
  view->SetFillViewport(true);
  view->SetContentInsetRight(14);
  view->Layout();
  EXPECT_EQ(content->Bounds(), Rect::FromXYWH(0, 0, 186, 400));
}

TEST_F(ScrollFixture, ScrollIntoViewMovesTheLeastDistance) {
  Build(1000);
  view->ScrollIntoView(Rect::FromXYWH(0, 400, 10, 50));
  EXPECT_EQ(view->ScrollOffset(), 50);
  view->Layout();
  // A rectangle taller than the viewport ends with its top at the viewport's top.
  view->ScrollIntoView(Rect::FromLTRB(0, 250, 10, 950));  // content 300..1000
  EXPECT_EQ(view->ScrollOffset(), 300);
  view->Layout();
  view->ScrollIntoView(Rect::FromXYWH(0, -250, 10, 10));
  EXPECT_EQ(view->ScrollOffset(), 50);
  view->ScrollIntoView(Rect::FromXYWH(0, 5000, 10, 10));
  EXPECT_EQ(view->ScrollOffset(), 600);
}

TEST_F(ScrollFixture, AMinimumContentWidthAsATable) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // The view is 200 wide and 400 high over content 100 high.
  const struct {
    const char* name;
    float minWidth;
    float contentWidth, maxHorizontal, viewportHeight;
  } rows[] = {
      {"unset", 0, 200, 0, 400},
      {"narrower than the view", 150, 200, 0, 400},
      {"as wide as the view", 200, 200, 0, 400},
      {"wider: the rest scrolls", 500, 500, 300, 386},
      {"negative", -50, 200, 0, 400},
      {"NaN", nan, 200, 0, 400},
      {"infinite", inf, 200, 0, 400},
      {"-infinite", -inf, 200, 0, 400},
  };
  for (const auto& row : rows) {
    view->SetMinContentWidth(row.minWidth);
    Build(100);
    EXPECT_EQ(content->Bounds().Width(), row.contentWidth) << row.name;
    EXPECT_EQ(view->MaxHorizontalOffset(), row.maxHorizontal) << row.name;
    EXPECT_EQ(view->ViewportHeight(), row.viewportHeight) << row.name;
    EXPECT_EQ(view->MaxOffset(), 0) << row.name;
  }
  // NaN and infinite offsets end inside the range.
  view->SetMinContentWidth(500);
  for (const auto& [offset, expected] :
       {std::pair{nan, 0.0f}, {inf, 300.0f}, {-inf, 0.0f}, {120.4f, 120.0f}}) {
    view->SetHorizontalOffset(offset);
    view->Layout();
    EXPECT_EQ(view->HorizontalOffset(), expected) << offset;
    EXPECT_EQ(content->Bounds().Left, -expected) << offset;
  }
  // A view too small for anything still lays out.
  view->SetBounds(Rect::FromXYWH(0, 0, nan, nan));
  view->Layout();
  EXPECT_TRUE(std::isfinite(view->HorizontalOffset()));
}

TEST_F(ScrollFixture, WideContentScrollsSidewaysByWheelShiftAndThumb) {
  view->SetMinContentWidth(800);  // four views wide: 600 to scroll
  Build(1000);
  EXPECT_EQ(view->ViewportHeight(), 386);
  EXPECT_EQ(view->MaxOffset(), 614);  // the bottom strip is the horizontal bar's
  // A horizontal delta, and Shift with a vertical one, scroll sideways; the vertical offset stays.
  EXPECT_TRUE(view->OnScroll(0, -1, KeyModifiers::None));
  EXPECT_EQ(view->HorizontalOffset(), 40);
  EXPECT_TRUE(view->OnScroll(-2, 0, KeyModifiers::Shift));
  EXPECT_EQ(view->HorizontalOffset(), 120);
  EXPECT_EQ(view->ScrollOffset(), 0);
  EXPECT_TRUE(view->OnScroll(0, 100, KeyModifiers::None));
  EXPECT_EQ(view->HorizontalOffset(), 0);
  EXPECT_EQ(view->userScrolls, 3);
  view->OnScroll(-1, 0, KeyModifiers::None);
  EXPECT_EQ(view->ScrollOffset(), 40);
  view->Layout();
  EXPECT_EQ(content->Bounds(), Rect::FromXYWH(0, -40, 800, 1000));

  // The thumb runs along the bottom, a quarter of the track that the vertical bar leaves free.
  const float track = 200 - 2 * ScrollView::TrackInset - ScrollView::BarWidth;
  EXPECT_EQ(view->HorizontalThumbRect(), Rect::FromLTRB(4, 391, 4 + track / 4, 396));
  UiScene scene;
  scene.SetRoot(view);
  auto surface = gfx::Surface::Create(200, 400);
  scene.Render(surface->Canvas(), 0.016f);
  EXPECT_EQ(view->FindElementAt({100, 393}), view.get());
  // A press beside the thumb centres it under the pointer; dragging past the end stops at the far end.
  scene.PointerDown({{120, 393}});
  EXPECT_TRUE(view->IsDragging());
  EXPECT_NEAR(view->HorizontalThumbRect().MidX(), 120, 0.01);
  scene.PointerMove({400, 100});
  EXPECT_EQ(view->HorizontalOffset(), 600);
  EXPECT_EQ(view->ScrollOffset(), 40);
  scene.PointerUp({{400, 100}});
  EXPECT_FALSE(view->IsDragging());
}

TEST_F(ScrollFixture, AViewWithNoRoomSidewaysPassesSidewaysScrollsOn) {
  Build(1000);
  EXPECT_FALSE(view->OnScroll(0, -1, KeyModifiers::None));
  EXPECT_FALSE(view->OnScroll(-1, 0, KeyModifiers::Shift));
  EXPECT_EQ(view->ScrollOffset(), 0);
  EXPECT_EQ(view->ViewportHeight(), 400);
  // An outer view that can scroll sideways takes them from an inner one that cannot.
  auto outer = std::make_shared<ScrollView>();
  outer->SetMinContentWidth(400);
  outer->SetFillViewport(true);
  outer->SetContent(view);
  outer->SetBounds(Rect::FromXYWH(0, 0, 200, 400));
  UiScene scene;
  scene.SetRoot(outer);
  auto surface = gfx::Surface::Create(200, 400);
  scene.Render(surface->Canvas(), 0.016f);
  EXPECT_TRUE(scene.PointerScroll({50, 50}, -1, 0, KeyModifiers::Shift));
  EXPECT_EQ(outer->HorizontalOffset(), 40);
  EXPECT_EQ(view->ScrollOffset(), 0);
}

}  // namespace
}  // namespace tirsane
