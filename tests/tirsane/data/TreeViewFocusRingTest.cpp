#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "tirsane/controls/Button.h"
#include "tirsane/controls/ControlHarness.h"
#include "tirsane/data/TreeNode.h"
#include "tirsane/data/TreeView.h"
#include "tirsane/theme/Theme.h"

// A tree reached by Tab shows that it has focus: a framed one in its border, a chromeless one (a
// page's category list) by the scene's ring round it, in either theme.
namespace tirsane {
namespace {

using gfx::Rect;

bool NearAccent(gfx::Color pixel) {
  const gfx::Color accent = Theme::Current()->Colors.Accent;
  return std::abs(pixel.Red() - accent.Red()) + std::abs(pixel.Green() - accent.Green()) +
             std::abs(pixel.Blue() - accent.Blue()) <
         60;
}

TEST(TreeViewFocusRing, TabShowsTheTreeHasFocusInBothThemes) {
  const struct {
    const char* name;
    bool light;
    bool chromeless;
  } cases[] = {
      {"dark, chromeless", false, true},
      {"light, chromeless", true, true},
      {"dark, framed", false, false},
      {"light, framed", true, false},
  };
  for (const auto& c : cases) {
    testing::ControlHarness h(400, 300);
    Theme::SetCurrent(c.light ? ThemeData::Light() : ThemeData::Dark());
    auto before = h.Add<Button>(Rect::FromXYWH(20, 20, 100, 30));
    auto tree = h.Add<TreeView>(Rect::FromXYWH(40, 80, 200, 160));
    tree->SetChromeless(c.chromeless);
    for (const char* text : {"General", "Accounts", "Appearance"})
      tree->Nodes().push_back(std::make_shared<TreeNode>(text));
    const Rect& b = tree->Bounds();
    // Outside the left edge for the scene's ring, on it for the tree's own border; mid-height lies
    // below the rows, so no selection fill is read.
    const auto shown = [&] {
      return NearAccent(h.Pixel(b.Left - 2, b.Bottom - 20)) || NearAccent(h.Pixel(b.Left, b.Bottom - 20));
    };
    h.Frame();
    h.Key(Key::Tab);
    h.Frame();
    ASSERT_EQ(h.scene.Focused(), before.get()) << c.name;
    EXPECT_FALSE(shown()) << c.name << ": not focused yet";
    h.Key(Key::Tab);
    h.Frame();
    ASSERT_EQ(h.scene.Focused(), tree.get()) << c.name;
    EXPECT_TRUE(shown()) << c.name;
    EXPECT_EQ(h.scene.IsFocusRingShown() && !tree->DrawsOwnFocus(), c.chromeless) << c.name;
  }
}

}  // namespace
}  // namespace tirsane
