/*
 * Checks the controls that frame other content: an expander, a blade pane, a card, and the header
 * and status bars. Each test adds one to a harness scene, runs frames and compares the bounds the
 * frame gives its children, or samples pixels to see what was painted. The expander also depends
 * on elapsed time, so its frames are given explicit durations to stop midway or finish. The
 * controls limited to one content element must throw on a second.
 */
#include <gtest/gtest.h>

#include "ControlHarness.h"
#include "base/Exceptions.h"
#include "tirsane/controls/BladePane.h"
#include "tirsane/controls/Card.h"
#include "tirsane/controls/Expander.h"
#include "tirsane/controls/HeaderBar.h"
#include "tirsane/controls/StatusBar.h"

namespace tirsane {
namespace {

using gfx::Rect;
using testing::ControlHarness;

std::shared_ptr<Panel> SizedPanel(float width, float height) {
  auto panel = std::make_shared<Panel>();
  panel->SetBounds(Rect::FromXYWH(0, 0, width, height));
  return panel;
}

TEST(Expander, RevealsItsContentWithTheHeightAndKeepsItUntilHidden) {
  ControlHarness h;
  auto expander = h.Add<Expander>(Rect::FromXYWH(10, 10, 300, 32));
  auto content = SizedPanel(300, 100);
  expander->SetContent(content);
  std::vector<bool> changes;
  expander->ExpandedChanged.Subscribe([&](bool v) { changes.push_back(v); });
  h.Frame();
  // The content is not a child while collapsed, which is why only one child exists here.
  EXPECT_EQ(expander->Reveal(), 0.0f) << "created collapsed: no opening animation";
  EXPECT_EQ(expander->Children().size(), 1u);
  EXPECT_EQ(expander->Bounds().Height(), 32);

  // The header spans 10 to 42 down the window, so a press at 26 hits it and toggles the expander.
  h.Click({50, 26});
  EXPECT_EQ(changes, std::vector<bool>{true});
  h.Frame(0.09f);
  // Open, the control is 32 for the header plus 6 for the gap plus 100 for the content, 138 in
  // all. After 0.09 seconds the height must lie strictly between 32 and 138.
  float partly = expander->Bounds().Height();
  EXPECT_GT(partly, 32);
  EXPECT_LT(partly, 32 + 106);
  h.Frame(1);
  EXPECT_EQ(expander->Reveal(), 1.0f);
  h.Frame();
  EXPECT_EQ(expander->Bounds().Height(), 32 + 106);
  EXPECT_EQ(content->Bounds().Top, 10 + 32 + 6);

  expander->SetIsExpanded(false);
  // Collapsing must keep the content attached until the animation ends, or it would vanish before
  // the height has shrunk.
  h.Frame(0.05f);
  EXPECT_EQ(expander->Children().size(), 2u) << "the content stays a child while it slides away";
  h.Frame(1);
  EXPECT_EQ(expander->Children().size(), 1u);

  // The single slot is emptied first, so the next markup child is accepted and the one after it is
  // the one that throws.
  expander->SetContent(nullptr);
  expander->AddMarkupChild(SizedPanel(10, 10));
  try {
    expander->AddMarkupChild(SizedPanel(10, 10));
    FAIL() << "a second child was accepted";
  } catch (const base::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "An Expander holds one content element; a second child has nowhere to go.");
  }
}

TEST(BladePane, MountsItsContentOnlyWithARecord) {
  ControlHarness h;
  auto blade = h.Add<BladePane>(Rect::FromXYWH(0, 0, 300, 400));
  auto view = SizedPanel(10, 10);
  blade->AddMarkupChild(view);
  h.Frame();
  EXPECT_FALSE(blade->IsContentMounted());
  blade->SetHasRecord(true);
  h.Frame();
  EXPECT_TRUE(blade->IsContentMounted());
  // The 10 by 10 view is stretched to fill the pane less 16 on each side: 300 - 32 = 268 and 400 -
  // 32 = 368.
  EXPECT_EQ(view->Bounds(), Rect::FromXYWH(16, 16, 268, 368));
  try {
    blade->AddMarkupChild(SizedPanel(10, 10));
    FAIL() << "a second child was accepted";
  } catch (const base::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "A BladePane holds one content element; a second child has nowhere to go.");
  }

  // No record, no name, no count, no text: only the fill (transparent by default).
  blade->SetHasRecord(false);
  blade->SetEmptyText("");
  h.Frame();
  // Samples the column at half width every 7 pixels from 10 to 395, so a leftover line of text or
  // a panel crossing it is likely to be caught.
  for (float y = 10; y < 400; y += 7) EXPECT_EQ(h.Pixel(150, y), Theme::Current()->Colors.AppBackground) << y;
}

TEST(Card, DrawsBorderAndShadowOnlyWhenAsked) {
  ControlHarness h(200, 120);
  const ColorTokens& c = Theme::Current()->Colors;
  auto card = h.Add<Card>(Rect::FromXYWH(20, 20, 160, 80));
  auto child = SizedPanel(0, 0);
  card->AddChild(child);
  card->SetPaddingX(10);
  h.Frame();
  // The card covers 20 to 180 across and 20 to 100 down. The chosen 10 of side padding gives 30 to
  // 170, and the untouched vertical padding of 14 gives 34 to 86.
  EXPECT_EQ(child->Bounds(), Rect::FromLTRB(30, 34, 170, 86));
  EXPECT_NE(h.Pixel(100, 20), c.Surface) << "the border";
  // The card ends at 100, so row 103 lies outside it and can differ from the background only
  // through the shadow.
  EXPECT_NE(h.Pixel(100, 103), c.AppBackground) << "the resting shadow";
  card->SetShowBorder(false);
  card->SetElevated(false);
  // Raising on hover must not bring the shadow back on a card that is not elevated, even with the
  // pointer over it and a full second for an animation to run.
  card->SetRaiseOnHover(true);
  h.Move({100, 60});
  h.Frame(1);
  EXPECT_EQ(h.Pixel(100, 20), c.Surface);
  EXPECT_EQ(h.Pixel(100, 103), c.AppBackground);
}

TEST(HeaderAndStatusBars, PlaceTheirItemsFromTheRight) {
  ControlHarness h;
  auto header = h.Add<HeaderBar>(Rect::FromXYWH(0, 0, 400, 48));
  header->SetTitle("Bookings");
  // The item supplies just its width; its height of 0 is replaced by the bar, 48 - 2 × 8 = 32.
  auto action = SizedPanel(60, 0);
  auto badge = std::make_shared<Badge>();
  badge->SetCount(3);
  header->AddChild(badge);
  // The badge is a child so that it is drawn, and is also listed as a badge, which places it after
  // the title instead of among the items on the right.
  header->Badges().push_back(badge);
  header->AddChild(action);
  auto status = h.Add<StatusBar>(Rect::FromXYWH(0, 100, 200, 30));
  status->SetText("42 rows");
  auto item = SizedPanel(150, 0);
  status->AddChild(item);
  h.Frame();
  EXPECT_EQ(action->Bounds(), Rect::FromXYWH(400 - 16 - 60, 8, 60, 32));
  EXPECT_GT(badge->Bounds().Left, 16) << "after the title";
  EXPECT_EQ(badge->Bounds().Height(), 18);
  EXPECT_EQ(item->Bounds(), Rect::FromXYWH(200 - 10 - 150, 104, 150, 22));
  // The item starts at 200 - 10 - 150 = 40, and that is where the text must end. Less a gap of 12,
  // at most 28 pixels remain before the text's own left offset is taken off.
  EXPECT_EQ(status->TextRightLimit(), 40);
  EXPECT_LT(status->TextRightLimit() - 12 - status->TextLeft(), 20) << "no room: no text drawn";
}

}  // namespace
}  // namespace tirsane
