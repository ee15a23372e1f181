/*
 * Tests the base element without a scene: defaults, sizing and placement, hit testing, focus
 * lookup, drawing, updating, scrolling and the parent-child links, then the panel's background. A
 * small recording element stands in wherever call order or arguments matter. Two ideas recur: the
 * size an application asked for is kept apart from the bounds a layout assigns, and a flag on a
 * parent affects its whole subtree. Since no scene runs here, tests that depend on inherited
 * enabling call Attach themselves after changing flags.
 */
#include "tirsane/scene/UiElement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/Panel.h"
#include "tirsane/scene/UiElementTestApi.h"
#include "tirsane/theme/ThemeScope.h"

namespace tirsane {
namespace {

using gfx::Rect;

// Records what happens to it, so order and reach can be asserted.
class Probe : public UiElement {
 public:
  explicit Probe(std::string name = {}, std::vector<std::string>* log = nullptr)
      : name_(std::move(name)), log_(log) {}
  void OnDraw(gfx::Canvas&) override {
    ++draws;
    if (log_) log_->push_back(name_);
  }
  bool OnScroll(float deltaY, float deltaX) override {
    // Kept in parameter order, vertical first, so a swapped forward would show up in the pair.
    lastScroll = {deltaY, deltaX};
    return true;
  }
  using UiElement::OnScroll;

  int draws = 0;
  std::pair<float, float> lastScroll{};

 private:
  std::string name_;
  std::vector<std::string>* log_;
};

std::shared_ptr<Probe> MakeProbe(Rect bounds, std::string name = {},
                                 std::vector<std::string>* log = nullptr) {
  auto p = std::make_shared<Probe>(std::move(name), log);
  p->SetBounds(bounds);
  return p;
}

// What the scene does on attaching a tree each frame.
void Attach(UiElement& e, bool parentEnabled = true) {
  // An element counts as enabled only if it and all its ancestors are. The parent's result must be
  // stored before the recursion, because the children are handed that result and not the element's
  // own flag.
  UiElementTestApi(e).SetIsEffectivelyEnabled(parentEnabled && e.IsEnabled());
  for (const auto& child : e.Children()) Attach(*child, e.IsEffectivelyEnabled());
}

TEST(UiElement, NewElementHasTheDocumentedDefaults) {
  Probe e;
  EXPECT_EQ(e.Bounds(), Rect{});
  EXPECT_EQ(e.SizeRequest(), gfx::Size{});
  EXPECT_EQ(e.ChildLayout(), ChildLayoutStyle::Slot);
  EXPECT_EQ(e.HorizontalAlignment(), Alignment::Stretch);
  EXPECT_EQ(e.VerticalAlignment(), Alignment::Stretch);
  EXPECT_EQ(e.GridRow(), 0);
  EXPECT_EQ(e.GridColumn(), 0);
  EXPECT_EQ(e.GridRowSpan(), 1);
  EXPECT_EQ(e.GridColumnSpan(), 1);
  EXPECT_EQ(e.WidthUnit(), SizeUnit::Pixels);
  EXPECT_EQ(e.HeightUnit(), SizeUnit::Pixels);
  EXPECT_TRUE(e.IsVisible());
  EXPECT_TRUE(e.IsEnabled());
  EXPECT_TRUE(e.IsHitTestVisible());
  // Holds before any Attach, so an element outside a scene does not start out disabled.
  EXPECT_TRUE(e.IsEffectivelyEnabled());
  EXPECT_FALSE(e.IsFocusable());
  EXPECT_FALSE(e.IsHovered() || e.IsPressed() || e.IsFocused());
  EXPECT_FALSE(e.Tooltip().has_value());
  EXPECT_EQ(e.Cursor(), CursorType::Arrow);
  EXPECT_TRUE(e.ContextMenu().empty());
  EXPECT_EQ(e.Scene(), nullptr);
  EXPECT_EQ(e.Parent(), nullptr);
  EXPECT_FALSE(e.IsStowed());
}

TEST(UiElement, ApplicationBoundsBecomeTheRequestAndSurvivePlacement) {
  Probe e;
  e.SetBounds(Rect::FromLTRB(10, 10, 110, 60));
  EXPECT_EQ(e.SizeRequest(), (gfx::Size{100, 50}));

  // Place changes the bounds only. If it also overwrote the request, each layout pass would start
  // from the previous pass's result and the original size would be lost.
  UiElement::Place(e, Rect::FromXYWH(0, 0, 300, 40));
  EXPECT_EQ(e.Bounds(), Rect::FromXYWH(0, 0, 300, 40));
  EXPECT_EQ(e.SizeRequest(), (gfx::Size{100, 50})) << "placement keeps the request";
  UiElement::Place(e, Rect::FromXYWH(5, 5, 70, 20));
  EXPECT_EQ(e.SizeRequest(), (gfx::Size{100, 50}));

  e.SetBounds(Rect::FromLTRB(0, 0, 20, 20));
  EXPECT_EQ(e.SizeRequest(), (gfx::Size{20, 20})) << "a new application size is a new request";
}

TEST(UiElement, SelfSizeTakesTheSizeExceptOnPercentAxes) {
  Probe e;
  e.SetWidthUnit(SizeUnit::Percent);
  e.SetBounds(Rect::FromXYWH(0, 0, 50, 10));
  // Width is 50 percent of 400, so 200; height is in pixels and stays 10 whatever the 30
  // available.
  EXPECT_EQ(UiElement::ResolveSize(e, {400, 30}), (gfx::Size{200, 10}));

  // The measured size becomes the request on pixel axes only. Storing 120 as the width here would
  // turn it into 120 percent.
  UiElement::SelfSize(e, Rect::FromXYWH(0, 0, 120, 24));
  EXPECT_EQ(e.Bounds(), Rect::FromXYWH(0, 0, 120, 24));
  EXPECT_EQ(e.SizeRequest(), (gfx::Size{50, 24})) << "the percent width stays 50";

  Probe pixels;
  UiElement::SelfSize(pixels, Rect::FromXYWH(3, 4, 80, 16));
  EXPECT_EQ(pixels.SizeRequest(), (gfx::Size{80, 16}));
  // A later placement still leaves the measured request alone.
  UiElement::Place(pixels, Rect::FromXYWH(0, 0, 200, 16));
  EXPECT_EQ(pixels.SizeRequest(), (gfx::Size{80, 16}));
}

TEST(UiElement, AlignInSlotPlacesTheRequestByAlignment) {
  struct Case {
    Alignment h, v;
    Rect expected;
  };
  const Rect slot = Rect::FromLTRB(0, 0, 300, 100);
  const Case cases[] = {
      {Alignment::Center, Alignment::Stretch, Rect::FromLTRB(100, 0, 200, 100)},
      {Alignment::End, Alignment::Stretch, Rect::FromLTRB(200, 0, 300, 100)},
      {Alignment::Start, Alignment::Start, Rect::FromLTRB(0, 0, 100, 40)},
      {Alignment::Stretch, Alignment::Center, Rect::FromLTRB(0, 30, 300, 70)},
      {Alignment::Stretch, Alignment::End, Rect::FromLTRB(0, 60, 300, 100)},
      {Alignment::Stretch, Alignment::Stretch, slot},
  };
  for (const auto& c : cases) {
    Probe e;
    e.SetBounds(Rect::FromXYWH(0, 0, 100, 40));
    e.SetHorizontalAlignment(c.h);
    e.SetVerticalAlignment(c.v);
    // The request is 100 × 40 in a 300 × 100 slot. Center gives (300 - 100) / 2 = 100 from the
    // left, or (100 - 40) / 2 = 30 from the top; End gives 300 - 100 = 200 or 100 - 40 = 60.
    // Stretch ignores the request on its axis.
    EXPECT_EQ(UiElement::AlignInSlot(e, slot), c.expected)
        << static_cast<int>(c.h) << "," << static_cast<int>(c.v);
  }

  Probe wide;  // no clamping: a larger request overflows the slot
  wide.SetBounds(Rect::FromXYWH(0, 0, 400, 10));
  wide.SetHorizontalAlignment(Alignment::Center);
  // (300 - 400) / 2 = -50, so the excess is shared by both sides.
  EXPECT_EQ(UiElement::AlignInSlot(wide, slot).Left, -50);

  Probe percent;
  percent.SetBounds(Rect::FromXYWH(0, 0, 50, 10));
  percent.SetWidthUnit(SizeUnit::Percent);
  percent.SetHorizontalAlignment(Alignment::End);
  percent.SetVerticalAlignment(Alignment::Start);
  // The percentage is resolved against the slot before aligning: 50 percent of 300 is 150, so End
  // starts at 150.
  EXPECT_EQ(UiElement::AlignInSlot(percent, slot), Rect::FromLTRB(150, 0, 300, 10));
}

TEST(UiElement, StowedWhenParkedByTheApplicationOrWithARequestButNoArea) {
  Probe fresh;
  EXPECT_FALSE(fresh.IsStowed()) << "never sized: free to measure itself";

  Probe parked;
  // The same zero size as the fresh element, but set explicitly, and that is what makes it stowed.
  parked.SetBounds(Rect::FromXYWH(40, 40, 0, 0));
  EXPECT_TRUE(parked.IsStowed());

  Probe squeezed;
  squeezed.SetBounds(Rect::FromXYWH(0, 0, 80, 20));
  UiElement::Place(squeezed, Rect::FromXYWH(0, 0, 0, 0));
  EXPECT_TRUE(squeezed.IsStowed()) << "placed at nothing while asking for 80 × 20";

  Probe thin;
  thin.SetBounds(Rect::FromXYWH(0, 0, 0, 10));
  // One zero side is not enough: a width of 0 with a height of 10 still counts as present.
  EXPECT_FALSE(thin.IsStowed());
}

TEST(UiElement, HitTestIncludesLeftAndTopEdgesOnly) {
  Probe e;
  e.SetBounds(Rect::FromLTRB(10, 20, 30, 40));
  struct Case {
    gfx::Point p;
    bool hit;
  };
  // Left and top belong to the element, right and bottom do not, so two elements sharing an edge
  // never both claim a point on it.
  for (const Case& c : {Case{{10, 20}, true}, Case{{29.9f, 39.9f}, true}, Case{{30, 25}, false},
                        Case{{15, 40}, false}, Case{{9.9f, 25}, false}}) {
    EXPECT_EQ(e.HitTest(c.p), c.hit) << c.p.X << "," << c.p.Y;
  }
  e.SetIsHitTestVisible(false);
  EXPECT_FALSE(e.HitTest({15, 25}));
}

TEST(UiElement, FindElementAtAsksChildrenLastFirstAndHonoursFlags) {
  auto root = MakeProbe(Rect::FromXYWH(0, 0, 100, 100));
  auto under = MakeProbe(Rect::FromXYWH(10, 10, 50, 50));
  auto over = MakeProbe(Rect::FromXYWH(30, 30, 50, 50));
  root->AddChild(under);
  root->AddChild(over);
  // The point (40, 40) lies in both children, whose overlap runs from 30 to 60 on each axis.
  EXPECT_EQ(root->FindElementAt({40, 40}), over.get()) << "the last child is on top";
  EXPECT_EQ(root->FindElementAt({15, 15}), under.get());
  EXPECT_EQ(root->FindElementAt({95, 5}), root.get());
  EXPECT_EQ(root->FindElementAt({100, 5}), nullptr);

  // Not hit-test visible: passed over itself, its children still found.
  auto inner = MakeProbe(Rect::FromXYWH(35, 35, 5, 5));
  over->AddChild(inner);
  over->SetIsHitTestVisible(false);
  EXPECT_EQ(root->FindElementAt({36, 36}), inner.get());
  // (70, 70) is inside the upper child but outside the lower one, which ends at 60, so the search
  // falls through to the root.
  EXPECT_EQ(root->FindElementAt({70, 70}), root.get());

  // Invisible: the whole subtree is gone.
  over->SetIsHitTestVisible(true);
  over->SetIsVisible(false);
  EXPECT_EQ(root->FindElementAt({36, 36}), under.get());

  // Disabled: still found (it blocks clicks), but neither it nor its subtree takes focus.
  over->SetIsVisible(true);
  over->SetIsFocusable(true);
  inner->SetIsFocusable(true);
  root->SetIsFocusable(true);
  // Focus lookup depends on the effective flags, so they are computed before it is asked.
  Attach(*root);
  EXPECT_EQ(root->FindFocusableAt({36, 36}), inner.get());
  over->SetIsEnabled(false);
  // The inner element's own flag is still on; this pass is what hands its parent's disabled state
  // down to it.
  Attach(*root);
  EXPECT_EQ(root->FindElementAt({36, 36}), inner.get());
  EXPECT_EQ(root->FindElementAt({70, 70}), over.get());
  // Hit testing and focus part ways here: the disabled elements still catch the point, yet focus
  // goes to the root, the one enabled and focusable element left there. The lower child also
  // covers (36, 36) but was never made focusable.
  EXPECT_EQ(root->FindFocusableAt({36, 36}), root.get());
  EXPECT_EQ(root->FindFocusableAt({70, 70}), root.get());
}

TEST(UiElement, InvisibleSubtreesTakeNoFocusOnClick) {
  auto root = MakeProbe(Rect::FromXYWH(0, 0, 100, 100));
  auto hidden = MakeProbe(Rect::FromXYWH(0, 0, 50, 50));
  auto box = MakeProbe(Rect::FromXYWH(0, 0, 20, 20));
  box->SetIsFocusable(true);
  hidden->AddChild(box);
  root->AddChild(hidden);
  EXPECT_EQ(root->FindFocusableAt({5, 5}), box.get());
  hidden->SetIsVisible(false);
  // Null rather than the root, because the root was not made focusable.
  EXPECT_EQ(root->FindFocusableAt({5, 5}), nullptr);
}

TEST(UiElement, DrawSkipsElementsWithoutAreaOrVisibilityAndDrawsChildrenInOrder) {
  std::vector<std::string> log;
  auto root = MakeProbe(Rect::FromXYWH(0, 0, 50, 50), "root", &log);
  auto empty = MakeProbe(Rect::FromXYWH(5, 5, 0, 0), "empty", &log);
  auto thin = MakeProbe(Rect::FromXYWH(5, 5, 0, 10), "thin", &log);
  auto hidden = MakeProbe(Rect::FromXYWH(5, 5, 10, 10), "hidden", &log);
  auto hiddenChild = MakeProbe(Rect::FromXYWH(5, 5, 10, 10), "hiddenChild", &log);
  auto last = MakeProbe(Rect::FromXYWH(5, 5, 10, 10), "last", &log);
  // This child has an area of its own, so its absence from the log shows that an empty parent
  // takes its subtree with it.
  empty->AddChild(MakeProbe(Rect::FromXYWH(5, 5, 10, 10), "underEmpty", &log));
  hidden->AddChild(hiddenChild);
  hidden->SetIsVisible(false);
  for (const auto& c : {empty, thin, hidden, last}) root->AddChild(c);

  // The probes only log and paint nothing, so the surface can be smaller than the elements.
  auto surface = gfx::Surface::Create(8, 8);
  root->Draw(surface->Canvas());
  // An element with one zero side is still drawn; only 0 × 0 and the invisible one are skipped,
  // both with their children. A parent is logged before its children.
  EXPECT_EQ(log, (std::vector<std::string>{"root", "thin", "last"}));
}

TEST(UiElement, UpdateClearsPlacedThisFrameThroughTheTree) {
  auto root = MakeProbe({});
  auto child = MakeProbe({});
  root->AddChild(child);
  root->SetPlacedThisFrame(true);
  child->SetPlacedThisFrame(true);
  root->Update(0.016f);
  EXPECT_FALSE(root->PlacedThisFrame());
  EXPECT_FALSE(child->PlacedThisFrame());
}

TEST(UiElement, ScrollWithModifiersForwardsToThePlainOverload) {
  Probe e;
  // The probe overrides only the two-argument form, so the call reaches it through the base's
  // overload with modifiers.
  EXPECT_TRUE(e.OnScroll(-3, 1, KeyModifiers::Shift));
  EXPECT_EQ(e.lastScroll, (std::pair<float, float>{-3, 1}));
}

TEST(UiElement, ChildrenKeepOneParentAndNeverFormACycle) {
  auto a = MakeProbe({});
  auto b = MakeProbe({});
  auto c = MakeProbe({});
  a->AddChild(c);
  EXPECT_EQ(c->Parent(), a.get());
  // Adding to a second parent detaches the child from the first, so no element is ever listed
  // under two parents.
  b->AddChild(c);  // moves
  EXPECT_EQ(c->Parent(), b.get());
  EXPECT_TRUE(a->Children().empty());
  ASSERT_EQ(b->Children().size(), 1u);

  b->InsertChild(0, a);
  EXPECT_EQ(b->Children().front(), a);
  // Accepting this would make each the other's ancestor, and any walk down the tree would never
  // end.
  EXPECT_THROW(a->AddChild(b), base::ArgumentException) << "b is a's parent";
  EXPECT_THROW(a->AddChild(a), base::ArgumentException);
  EXPECT_THROW(a->AddChild(nullptr), base::ArgumentNullException);
  // The children moved away earlier, so the list is empty and index 5 lies past its end.
  EXPECT_THROW(a->InsertChild(5, MakeProbe({})), base::ArgumentOutOfRangeException);

  EXPECT_TRUE(b->RemoveChild(c.get()));
  EXPECT_EQ(c->Parent(), nullptr);
  // Removing something that is no longer a child is reported by the result and does not throw.
  EXPECT_FALSE(b->RemoveChild(c.get()));

  b->AddChild(c);
  // The test holds the last reference, so this destroys the parent. The child must have its link
  // cleared or it would point at a dead element.
  b.reset();  // c outlives its parent
  EXPECT_EQ(c->Parent(), nullptr);
}

TEST(Panel, FillsItsBackgroundOnlyWhenItHasOne) {
  testing::ThemeScope theme;
  auto surface = gfx::Surface::Create(20, 20);
  Panel panel;
  panel.SetBounds(Rect::FromXYWH(0, 0, 20, 20));
  EXPECT_EQ(panel.ChildLayout(), ChildLayoutStyle::Free);
  panel.Draw(surface->Canvas());
  // This also shows the surface is still clear, so the pixels read after the second draw come from
  // the background alone.
  EXPECT_EQ(surface->ReadPixel(10, 10).Alpha(), 0) << "no background is transparent";

  panel.SetBackground(0xFF00FF00);
  panel.SetCornerRadius(6);
  panel.Draw(surface->Canvas());
  EXPECT_EQ(surface->ReadPixel(10, 10), gfx::Color(0xFF00FF00));
  EXPECT_EQ(surface->ReadPixel(0, 0).Alpha(), 0) << "rounded corner";
  // The corner arc is centred on (6, 6) with radius 6. Pixel (1, 1) reaches from about 7.07 to
  // 5.66 away from it, so the arc crosses it and covers it partly; pixel (0, 0) is at least 7.07
  // away and stays clear.
  uint8_t edge = surface->ReadPixel(1, 1).Alpha();
  EXPECT_GT(edge, 0);
  EXPECT_LT(edge, 255) << "antialiased";
}

}  // namespace
}  // namespace tirsane
