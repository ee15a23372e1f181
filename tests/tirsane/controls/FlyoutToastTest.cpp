/*
 * Checks two kinds of popup: a flyout placed next to an anchor element, and a toast shown at the
 * bottom of the window. Both are added to the scene's popup list, positioned on a frame and
 * removed by input or elapsed time. The tests read that list and the popup bounds, and count
 * callbacks to see that each closing is reported once. An anchor has to be rendered before a
 * flyout can open on it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ControlHarness.h"
#include "tirsane/controls/Flyout.h"
#include "tirsane/controls/Toast.h"

namespace tirsane {
namespace {

using gfx::Rect;
using testing::Centre;
using testing::ControlHarness;

// The flyout takes its content's size from these bounds; the zero position is replaced when the
// popup is laid out.
std::shared_ptr<Panel> Sized(float width, float height) {
  auto panel = std::make_shared<Panel>();
  panel->SetBounds(Rect::FromXYWH(0, 0, width, height));
  return panel;
}

TEST(Flyout, OutlivingItsSceneLeavesNothingPointingAtIt) {
  // The flyout is declared outside the harness, and the harness is held by pointer, so the scene
  // can be destroyed while the flyout and the anchor live on.
  Flyout flyout;
  flyout.SetContent(Sized(100, 50));
  auto harness = std::make_unique<ControlHarness>(800, 600);
  auto anchor = harness->Add<Panel>(Rect::FromXYWH(100, 100, 80, 30));
  harness->Frame();
  flyout.ShowAt(anchor);
  harness->Frame();
  ASSERT_TRUE(flyout.IsOpen());
  harness.reset();
  // The scene is gone with the flyout still open: neither the anchor nor the popup may reach it.
  EXPECT_EQ(anchor->Scene(), nullptr);
  EXPECT_EQ(flyout.Popup()->Scene(), nullptr);
}

TEST(Flyout, OpensOnceBelowOrAboveAndStaysInside) {
  struct Case {
    const char* name;
    Rect anchor;
    bool alignRight;
    Rect panel;  // content 100 × 50, padding 12
  };
  // The panel measures 100 + 2 × 12 = 124 by 50 + 2 × 12 = 74 and sits 4 below the anchor. Near
  // the bottom, 590 + 4 + 74 = 668 exceeds 600, so it goes above, at 482. Near the right edge, 760
  // + 124 = 884 exceeds 800, so its left moves to 672.
  const Case cases[] = {
      {"below, left edges aligned", Rect::FromXYWH(100, 100, 80, 30), false,
       Rect::FromXYWH(100, 134, 124, 74)},
      {"aligned right", Rect::FromXYWH(300, 100, 80, 30), true, Rect::FromXYWH(380 - 124, 134, 124, 74)},
      {"near the bottom: above", Rect::FromXYWH(100, 560, 80, 30), false,
       Rect::FromXYWH(100, 560 - 4 - 74, 124, 74)},
      {"near the right edge: pushed in", Rect::FromXYWH(760, 100, 30, 30), false,
       Rect::FromXYWH(800 - 4 - 124, 134, 124, 74)},
  };
  for (const Case& c : cases) {
    ControlHarness h(800, 600);
    auto anchor = h.Add<Panel>(c.anchor);
    Flyout flyout;
    flyout.SetContent(Sized(100, 50));
    flyout.SetAlignRight(c.alignRight);
    int closed = 0;
    flyout.Closed.Subscribe([&] { ++closed; });
    flyout.ShowAt(anchor);
    EXPECT_FALSE(flyout.IsOpen()) << c.name << ": the anchor has not been rendered yet";
    h.Frame();
    flyout.ShowAt(anchor);
    flyout.ShowAt(anchor);
    EXPECT_EQ(h.scene.Popups().size(), 1u) << c.name << ": a second ShowAt does nothing";
    h.Frame();
    EXPECT_EQ(flyout.Popup()->Bounds(), c.panel) << c.name;
    // This corner lies outside all the anchors and panels in the table, so the press counts as an
    // outside one.
    h.Click({5, 5});
    EXPECT_FALSE(flyout.IsOpen()) << c.name;
    EXPECT_EQ(closed, 1) << c.name;
    flyout.ShowAt(anchor);
    flyout.Hide();
    EXPECT_EQ(closed, 2) << c.name << ": shown again, hidden again";
  }
}

TEST(Toast, OneAtATimeAndClosedByTimeOrClick) {
  ControlHarness h(800, 600);
  h.Frame();
  auto first = Toast::Show(h.scene, "First");
  auto second = Toast::Show(h.scene, "Second");
  ASSERT_EQ(h.scene.Popups().size(), 1u) << "the second replaces the first at once";
  EXPECT_EQ(Toast::Current(h.scene), second);
  h.Frame();
  // The toast keeps 24 pixels from the window's bottom and is centred across it.
  EXPECT_EQ(second->Bounds().Bottom, 600 - 24);
  EXPECT_EQ(second->Bounds().MidX(), 400);
  h.Click({5, 5});
  h.Key(Key::Escape);
  EXPECT_EQ(h.scene.Popups().size(), 1u) << "outside presses and Escape leave it open";
  // Time passes only through the frame argument, so these two calls age the toast by 4.1 seconds
  // without any waiting.
  h.Frame(2);
  h.Frame(2.1f);
  EXPECT_TRUE(h.scene.Popups().empty()) << "its time ran out";
  EXPECT_EQ(Toast::Current(h.scene), nullptr);

  int actions = 0;
  // 300 wide letters exceed the window, so the width is held to 760, which is 20 short of each
  // side when centred.
  auto toast = Toast::Show(h.scene, std::string(300, 'W'), std::string("Undo"), [&] { ++actions; });
  h.Frame();
  EXPECT_EQ(toast->Bounds().Width(), 800 - 40) << "a long message is cut to the window";
  h.Click({toast->Bounds().Left + 30, toast->Bounds().MidY()});
  EXPECT_EQ(actions, 0) << "the body closes without the action";
  EXPECT_TRUE(h.scene.Popups().empty());
  toast = Toast::Show(h.scene, "Saved", std::string("Undo"), [&] { ++actions; });
  h.Frame();
  // The action sits at the right end of the toast. Pressing 20 pixels inside that edge runs it
  // once and closes the toast, while the earlier press near the left edge only closed it.
  h.Click({toast->Bounds().Right - 20, toast->Bounds().MidY()});
  EXPECT_EQ(actions, 1);
  EXPECT_TRUE(h.scene.Popups().empty());
}

}  // namespace
}  // namespace tirsane
