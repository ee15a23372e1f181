/*
 * Checks how a Form measures its content tree and uses the result to time its reveal. The static
 * helpers Dividers, Blocks and Signature walk a tree and are tested on fixed rectangles. The other
 * tests drive a live Form through SetContent, SetBounds, then Layout and Draw where needed, and
 * read back draw counts or pixels. Layout moves the reveal on by comparing geometry from one call
 * to the next, so a running reveal takes two layouts with equal geometry.
 */
#include <gtest/gtest.h>

#include "markup/animation/AnimationView.h"
#include "markup/loader/Form.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/scene/Panel.h"

namespace markup {
namespace {

using tirsane::gfx::Rect;

// A leaf that fills its bounds in one colour and remembers the alpha of the layer it was drawn into.
class Swatch : public tirsane::UiElement {
 public:
  explicit Swatch(Rect bounds, tirsane::gfx::Color color = 0xFF336699) : color_(color) { SetBounds(bounds); }
  void OnDraw(tirsane::gfx::Canvas& canvas) override {
    ++draws;
    canvas.DrawRect(Bounds(), tirsane::gfx::FillPaint(color_));
  }
  void Move(Rect bounds) { SetBounds(bounds); }
  int draws = 0;

 private:
  tirsane::gfx::Color color_;
};

// A plain container whose children keep the rectangles they were given.
std::shared_ptr<tirsane::Panel> Column(Rect bounds, std::initializer_list<Rect> children) {
  auto panel = std::make_shared<tirsane::Panel>();
  panel->SetBounds(bounds);
  for (const Rect& child : children) panel->AddChild(std::make_shared<Swatch>(child));
  return panel;
}

// Keeps the order of the lines, so the comparisons below also fix the order in which dividers come
// back.
std::vector<float> Ys(const std::vector<tirsane::reveal::LineSegment>& lines) {
  std::vector<float> ys;
  for (const auto& line : lines) ys.push_back(line.Start.Y);
  return ys;
}

TEST(FormElement, DividersLieInTheGapsAndOnThinRules) {
  struct Case {
    const char* name;
    std::initializer_list<Rect> children;
    // A gap gives a divider at its middle: 50 to 60 gives 55, 110 to 120 gives 115. A thin child
    // gives one at its own centre, 55 to 56 giving 55.5, and the gaps of 5 beside it add none; a
    // second rule centred on 58.5 is dropped. Children that overlap leave no gap.
    std::vector<float> ys;
  } cases[] = {
      {"three cards 10 apart", {{0, 0, 100, 50}, {0, 60, 100, 110}, {0, 120, 100, 170}}, {55, 115}},
      {"a rule between two cards", {{0, 0, 100, 50}, {0, 55, 100, 56}, {0, 61, 100, 111}}, {55.5f}},
      {"two rules 3 apart", {{0, 0, 100, 50}, {0, 55, 100, 56}, {0, 58, 100, 59}}, {55.5f}},
      {"overlapping children", {{0, 0, 100, 50}, {0, 40, 100, 90}}, {}},
      {"flat children are skipped", {{0, 0, 100, 50}, {0, 52, 0, 53}, {0, 60, 100, 90}}, {55}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto content = Column({0, 0, 100, 200}, c.children);
    const auto lines = Form::Dividers(*content);
    EXPECT_EQ(Ys(lines), c.ys);
    for (const auto& line : lines) {
      EXPECT_EQ(line.Start.X, 0);
      EXPECT_EQ(line.End.X, 100);
    }
  }
}

TEST(FormElement, BlocksAreTheLargeLeavesOfExactContainers) {
  auto content = std::make_shared<tirsane::Panel>();
  content->SetBounds({0, 0, 400, 400});
  auto stack = std::make_shared<tirsane::StackPanel>();
  stack->SetBounds({0, 0, 400, 400});
  // Added before the block that lies above it, while the expected list runs from top to bottom:
  // the result doesn't follow child order.
  stack->AddChild(std::make_shared<Swatch>(Rect{0, 200, 400, 390}));
  stack->AddChild(std::make_shared<Swatch>(Rect{0, 0, 400, 190}));
  stack->AddChild(std::make_shared<Swatch>(Rect{0, 195, 400, 197}));  // a rule: too small
  content->AddChild(stack);
  EXPECT_EQ(Form::Blocks(*content), (std::vector<Rect>{{0, 0, 400, 190}, {0, 200, 400, 390}}));

  // A subclass of a container is a control of its own: one block.
  class Toolbar : public tirsane::StackPanel {};
  auto derived = std::make_shared<Toolbar>();
  derived->SetBounds({0, 0, 400, 150});
  derived->AddChild(std::make_shared<Swatch>(Rect{0, 0, 400, 150}));
  content->ClearChildren();
  content->AddChild(derived);
  EXPECT_EQ(Form::Blocks(*content), (std::vector<Rect>{{0, 0, 400, 150}}));
}

TEST(FormElement, RevealBeginsAtTheFirstLayoutThatRepeatsTheGeometry) {
  Form form(1);
  form.SetRevealOnLoad(true);
  auto content = Column({0, 0, 100, 200}, {{0, 0, 100, 50}, {0, 60, 100, 110}});
  form.SetContent(content);
  form.SetBounds({0, 0, 100, 200});
  auto* moving = static_cast<Swatch*>(content->Children()[1].get());

  auto surface = tirsane::gfx::Surface::Create(100, 200);
  // The first layout has no earlier geometry to match, so the form stays settling and Draw holds
  // the content back.
  form.Layout();
  EXPECT_TRUE(form.IsSettling());
  form.Draw(surface->Canvas());
  EXPECT_EQ(moving->draws, 0);

  moving->Move({0, 70, 100, 120});
  // The leaf moved since the last layout, so the form goes on settling; the next layout finds the
  // same rectangles and starts the reveal, with a divider midway between 50 and 70, at 60.
  form.Layout();
  EXPECT_TRUE(form.IsSettling());
  form.Layout();
  EXPECT_FALSE(form.IsSettling());
  EXPECT_TRUE(form.Reveal()->IsRunning());
  EXPECT_EQ(Ys(form.Reveal()->Dividers()), std::vector<float>{60});
  EXPECT_EQ(form.Reveal()->Blocks().size(), 2u);
  EXPECT_EQ(form.Reveal()->Bounds(), form.Bounds());

  // Once running, a new geometry with the same counts re-aims the reveal.
  moving->Move({0, 80, 100, 130});
  // The gap now runs from 50 to 80, so the divider moves to 65.
  form.Layout();
  EXPECT_EQ(Ys(form.Reveal()->Dividers()), std::vector<float>{65});
}

TEST(FormElement, WithoutRevealOnLoadTheContentDrawsAtOnceAndTheRevealIsParked) {
  Form form(1);
  auto content = std::make_shared<Swatch>(Rect{0, 0, 10, 10});
  form.SetContent(content);
  form.SetBounds({0, 0, 10, 10});
  form.Layout();
  // An empty rectangle is how an idle overlay child is parked, here both the reveal and the
  // island, which has no source.
  EXPECT_EQ(form.Reveal()->Bounds(), Rect{});
  EXPECT_EQ(form.Island()->Bounds(), Rect{});
  auto surface = tirsane::gfx::Surface::Create(10, 10);
  form.Draw(surface->Canvas());
  EXPECT_EQ(content->draws, 1);
  EXPECT_EQ(surface->ReadPixel(5, 5).Argb, 0xFF336699u);

  form.SetIsVisible(false);
  form.Draw(surface->Canvas());
  // The form is still hidden, so switching the reveal on changes nothing and the draw count stays
  // at 1.
  form.SetRevealOnLoad(true);
  form.Draw(surface->Canvas());
  EXPECT_EQ(content->draws, 1);
}

TEST(FormElement, FadeDrawsThroughALayerAndThinRulesAtFullStrengthOnceTheChromeIsOn) {
  Form form(1);
  form.SetRevealOnLoad(true);
  auto content = std::make_shared<tirsane::Panel>();
  content->SetBounds({0, 0, 40, 40});
  content->AddChild(std::make_shared<Swatch>(Rect{0, 0, 40, 20}, 0xFF0000FF));
  content->AddChild(std::make_shared<Swatch>(Rect{0, 22, 40, 26}, 0xFFFF0000));  // a rule
  form.SetContent(content);
  form.SetBounds({0, 0, 40, 40});
  form.Layout();
  form.Layout();
  ASSERT_TRUE(form.Reveal()->IsRunning());
  // Halfway through the fade the content opacity is 0.75; 0.5 lies before it.
  const float fadeStart = form.Reveal()->BlocksDone() + 0.45f;
  form.Reveal()->Update(fadeStart + 0.5858f);
  ASSERT_NEAR(form.Reveal()->ContentOpacity(), 0.5f, 1e-3);
  auto surface = tirsane::gfx::Surface::Create(40, 40);
  form.Draw(surface->Canvas());
  // An opaque swatch through a half-strength layer leaves 255 × 0.5 = 127.5; the tolerance of 1
  // absorbs the rounding.
  EXPECT_NEAR(surface->ReadPixel(10, 10).Alpha(), 127, 1);
  // The rule's lower half lies under the traced divider; its top row shows the rule alone.
  EXPECT_EQ(surface->ReadPixel(10, 22).Argb, 0xFFFF0000u);
}

TEST(FormElement, WipedContentShowsOnlyTheStripsThatHaveStarted) {
  Form form(1);
  form.SetRevealOnLoad(true);
  form.SetContentWipeStyle(tirsane::reveal::WipeStyle::Hard);
  auto content = std::make_shared<Swatch>(Rect{0, 0, 96, 10});
  form.SetContent(content);
  form.SetBounds({0, 0, 96, 10});
  auto surface = tirsane::gfx::Surface::Create(96, 10);
  // Called without a Layout first, which works because the content already has the form's bounds.
  // At progress 0.5 the strip at x = 10 is fully painted and the one at x = 80 hasn't begun.
  form.DrawContentWiped(surface->Canvas(), 0.5f);
  EXPECT_EQ(surface->ReadPixel(10, 5).Argb, 0xFF336699u);
  EXPECT_EQ(surface->ReadPixel(80, 5).Alpha(), 0);
}

TEST(FormElement, SignatureFollowsEveryBoundsInTheTree) {
  auto content = Column({0, 0, 100, 200}, {{0, 0, 100, 50}});
  const auto before = Form::Signature(*content);
  EXPECT_EQ(Form::Signature(*content), before);
  // Moves the bottom edge from 50 to 51: one unit on one leaf is enough to change the signature.
  static_cast<Swatch*>(content->Children()[0].get())->Move({0, 0, 100, 51});
  EXPECT_NE(Form::Signature(*content), before);
}

TEST(FormElement, ChildrenAreContentIslandAndReveal) {
  Form form(5);
  EXPECT_EQ(form.ContentWipeSeed(), 5);
  EXPECT_FALSE(form.HasAnimation());
  auto content = std::make_shared<Swatch>(Rect{});
  form.SetContent(content);
  ASSERT_EQ(form.Children().size(), 3u);
  // The content comes first and the two overlays follow, so Children()[0] is the content.
  EXPECT_EQ(form.Children()[0], content);
  EXPECT_EQ(form.Children()[1], form.Island());
  EXPECT_EQ(form.Children()[2], form.Reveal());

  auto island = std::dynamic_pointer_cast<AnimationView>(form.Island());
  ASSERT_NE(island, nullptr);
  island->SetSource("intro.animation.json");
  EXPECT_TRUE(form.HasAnimation());
  form.SetBounds({0, 0, 30, 20});
  form.Layout();
  // With a source set, the island covers the whole form instead of being parked.
  EXPECT_EQ(form.Island()->Bounds(), form.Bounds());
}

}  // namespace
}  // namespace markup
