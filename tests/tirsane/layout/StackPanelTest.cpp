/*
 * Checks the containers that place children by their requested sizes: a stack along one axis, a
 * wrapping row panel, and a viewbox that scales its content. The tests set a panel's bounds and
 * options, add boxes whose bounds act as their requests, call Layout and compare the resulting
 * rectangles. The auto-sizing cases also check the panel's own bounds, which depend on whether a
 * container has placed it. The viewbox test draws to a surface as well, since its scaling does not
 * show in the content's bounds.
 */
#include "tirsane/layout/StackPanel.h"

#include <gtest/gtest.h>

#include "tirsane/gfx/Surface.h"
#include "tirsane/layout/Viewbox.h"
#include "tirsane/layout/WrapPanel.h"
#include "tirsane/theme/ThemeScope.h"

namespace tirsane {
namespace {

using gfx::Rect;

// Children are laid out in the order they are added, so the order of Box calls in a declaration
// matters. Without a parent the box stays detached.
std::shared_ptr<Panel> Box(float w, float h, UiElement* parent = nullptr) {
  auto box = std::make_shared<Panel>();
  box->SetBounds(Rect::FromXYWH(0, 0, w, h));
  if (parent) parent->AddChild(box);
  return box;
}

TEST(StackPanel, InvisibleChildrenTakeNoSpaceAndNoGap) {
  StackPanel stack;
  stack.SetSpacing(10);
  stack.SetBounds(Rect::FromXYWH(5, 5, 200, 300));
  auto first = Box(50, 30, &stack), hidden = Box(50, 99, &stack), second = Box(50, 40, &stack);
  hidden->SetIsVisible(false);
  stack.Layout();
  EXPECT_EQ(first->Bounds(), Rect::FromXYWH(5, 5, 50, 30));
  // 5 + 30 + one gap of 10 = 45. The hidden box between them adds neither its 99 nor a second gap,
  // yet it is still marked as placed, with empty bounds.
  EXPECT_EQ(second->Bounds(), Rect::FromXYWH(5, 45, 50, 40));
  EXPECT_EQ(hidden->Bounds(), Rect{});
  EXPECT_TRUE(hidden->PlacedThisFrame());
}

TEST(StackPanel, CrossAxisFollowsStretchCrossAndAlignment) {
  struct Case {
    const char* name;
    Orientation orientation;
    bool stretchCross;
    Alignment cross;
    Rect expected;
  };
  // A 200 × 100 panel with padding 10 and one 40 × 20 child.
  const Case cases[] = {
      {"stretch keeps its width at the left", Orientation::Vertical, false, Alignment::Stretch,
       Rect::FromXYWH(10, 10, 40, 20)},
      {"centre uses the full width", Orientation::Vertical, false, Alignment::Center,
       Rect::FromXYWH(80, 10, 40, 20)},
      {"end", Orientation::Vertical, false, Alignment::End, Rect::FromXYWH(150, 10, 40, 20)},
      {"stretch cross fills", Orientation::Vertical, true, Alignment::Stretch,
       Rect::FromXYWH(10, 10, 180, 20)},
      {"horizontal stretch keeps its height", Orientation::Horizontal, false, Alignment::Stretch,
       Rect::FromXYWH(10, 10, 40, 20)},
      {"horizontal centre", Orientation::Horizontal, false, Alignment::Center,
       Rect::FromXYWH(10, 40, 40, 20)},
      {"horizontal stretch cross", Orientation::Horizontal, true, Alignment::Stretch,
       Rect::FromXYWH(10, 10, 40, 80)},
  };
  // Padding leaves an inner area of 180 × 80. Centring across a vertical stack gives 10 + (180 −
  // 40) / 2 = 80, across a horizontal one 10 + (80 − 20) / 2 = 40, and the end position is 190 −
  // 40 = 150.
  for (const auto& c : cases) {
    StackPanel stack;
    stack.SetOrientation(c.orientation);
    stack.SetStretchCross(c.stretchCross);
    stack.SetPadding(10);
    stack.SetBounds(Rect::FromXYWH(0, 0, 200, 100));
    auto child = Box(40, 20, &stack);
    // The cross axis is the horizontal one in a vertical stack and the vertical one in a
    // horizontal stack, so the alignment under test goes to a different property.
    if (c.orientation == Orientation::Vertical)
      child->SetHorizontalAlignment(c.cross);
    else
      child->SetVerticalAlignment(c.cross);
    stack.Layout();
    EXPECT_EQ(child->Bounds(), c.expected) << c.name;
  }
}

TEST(StackPanel, SpacingBeforeOverridesEachGapAndAutoSizeFitsTheChildren) {
  StackPanel stack;
  stack.SetOrientation(Orientation::Horizontal);
  stack.SetPadding(4);
  stack.SetPaddingHorizontal(10);
  stack.SetAutoSize(true);
  // Makes the gap before a child equal to that child's own width, so a wrong argument order would
  // show: b starts at 10 + 30 + 5 = 45, where a's width would give 70.
  stack.SetSpacingBefore([](const UiElement&, const UiElement& next) { return next.SizeRequest().Width; });
  auto a = Box(30, 20, &stack), b = Box(5, 50, &stack);
  // Never placed by a container and no size set by the application: the cross size is the tallest
  // request plus both insets.
  stack.Layout();
  EXPECT_EQ(b->Bounds(), Rect::FromXYWH(45, 4, 5, 50));
  // Width is 45 + 5 + the right inset of 10 = 60, and height is the tallest request, 50, plus 2 ×
  // 4.
  EXPECT_EQ(stack.Bounds(), Rect::FromXYWH(0, 0, 60, 58));

  // Placed by a container this frame: the cross size it was given stays.
  StackPanel placed;
  placed.SetAutoSize(true);
  auto c = Box(30, 20, &placed);
  UiElement::Place(placed, Rect::FromXYWH(0, 0, 300, 500));
  // Marks the panel as a parent container would, and has to come before Layout, which reads it.
  // Only the stacking axis then shrinks, from 500 to 20, and the width of 300 stays.
  placed.SetPlacedThisFrame(true);
  placed.Layout();
  EXPECT_EQ(placed.Bounds(), Rect::FromXYWH(0, 0, 300, 20));
}

TEST(WrapPanel, BreaksRowsAtTheRightEdgeAndSizesItsHeight) {
  WrapPanel wrap;
  wrap.SetItemSpacing(10);
  wrap.SetRowSpacing(5);
  wrap.SetBounds(Rect::FromXYWH(0, 0, 200, 10));
  // The third box would span 180..260 and cross the right edge at 200, so it starts a new row at
  // 30 + 5 = 35, below the tallest box of the first row. The height becomes 35 + 20 = 55 whatever
  // it was before.
  auto a = Box(80, 20, &wrap), b = Box(80, 30, &wrap), c = Box(80, 20, &wrap);
  wrap.Layout();
  EXPECT_EQ(a->Bounds(), Rect::FromXYWH(0, 0, 80, 20));
  EXPECT_EQ(b->Bounds(), Rect::FromXYWH(90, 0, 80, 30));
  EXPECT_EQ(c->Bounds(), Rect::FromXYWH(0, 35, 80, 20));
  EXPECT_EQ(wrap.Bounds(), Rect::FromXYWH(0, 0, 200, 55));

  // A single item wider than the panel stays on the first row.
  WrapPanel narrow;
  narrow.SetPadding(3);
  narrow.SetBounds(Rect::FromXYWH(0, 0, 50, 10));
  // Wider than the inner 44. Breaking before the first item of a row would gain nothing and leave
  // an empty row, so the box overflows and the height is 10 + 2 × 3 = 16.
  auto big = Box(120, 10, &narrow);
  narrow.Layout();
  EXPECT_EQ(big->Bounds(), Rect::FromXYWH(3, 3, 120, 10));
  EXPECT_EQ(narrow.Bounds().Height(), 16);
  WrapPanel empty;
  empty.SetPadding(3);
  empty.Layout();
  EXPECT_EQ(empty.Bounds().Height(), 6);
}

TEST(Viewbox, ScalesTheContentUniformlyAndCentresIt) {
  tirsane::testing::ThemeScope theme;
  auto surface = gfx::Surface::Create(300, 300);
  Viewbox box;
  box.SetBounds(Rect::FromXYWH(0, 0, 300, 300));
  box.SetContentSize({100, 50});
  auto content = std::make_shared<Panel>();
  content->SetBackground(gfx::Colors::White);
  box.SetContent(content);
  box.Layout();
  // The content keeps its own unscaled coordinates; scale and centring are applied when drawing.
  // The scale is the smaller of 300 / 100 and 300 / 50.
  EXPECT_EQ(content->Bounds(), Rect::FromXYWH(0, 0, 100, 50));
  EXPECT_EQ(box.ContentScale(), (gfx::Point{3, 3}));
  box.Draw(surface->Canvas());
  // 100 × 50 scaled by 3 is 300 × 150, centred vertically: rows 75..225.
  EXPECT_EQ(surface->ReadPixel(150, 74).Alpha(), 0);
  EXPECT_EQ(surface->ReadPixel(150, 76), gfx::Colors::White);
  EXPECT_EQ(surface->ReadPixel(150, 224), gfx::Colors::White);
  EXPECT_EQ(surface->ReadPixel(150, 226).Alpha(), 0);
  // Hits stop at the viewbox.
  EXPECT_EQ(box.FindElementAt({150, 100}), &box);
  // The point lies inside the drawn content, but neither lookup reaches into it.
  EXPECT_EQ(box.FindFocusableAt({150, 100}), nullptr);

  // Fill scales each axis on its own, 3 and 6. UniformToFill takes the larger ratio for both, so
  // the content overflows sideways, and None leaves it at its own size. The scale follows the
  // setting without another Layout.
  box.SetStretch(Stretch::Fill);
  EXPECT_EQ(box.ContentScale(), (gfx::Point{3, 6}));
  box.SetStretch(Stretch::UniformToFill);
  EXPECT_EQ(box.ContentScale(), (gfx::Point{6, 6}));
  box.SetStretch(Stretch::None);
  EXPECT_EQ(box.ContentScale(), (gfx::Point{1, 1}));
}

}  // namespace
}  // namespace tirsane
