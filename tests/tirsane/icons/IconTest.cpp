#include "tirsane/icons/Icon.h"

#include <gtest/gtest.h>

#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiElementTestApi.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {
namespace {

// Circle is a filled dot, so its centre pixel shows the colour the icon chose.
gfx::Color CentreColour(Icon& icon) {
  auto surface = gfx::Surface::Create(40, 40);
  icon.SetGlyph(IconGlyph::Circle);
  icon.SetBounds(gfx::Rect::FromLTRB(0, 0, 40, 40));
  icon.Draw(surface->Canvas());
  return surface->ReadPixel(20, 20);
}

TEST(Icon, PicksItsColourByEnablement) {
  const ColorTokens& colors = Theme::Current()->Colors;
  Icon icon;
  EXPECT_FALSE(icon.IsHitTestVisible());
  EXPECT_FLOAT_EQ(icon.StrokeWidth(), 1.6f);
  EXPECT_EQ(CentreColour(icon), colors.Text);
  icon.SetColor(gfx::Color(0xFFC8322B));
  EXPECT_EQ(CentreColour(icon), gfx::Color(0xFFC8322B));
  // Disabled draws in TextDisabled even with an explicit colour.
  UiElementTestApi(icon).SetIsEffectivelyEnabled(false);
  EXPECT_EQ(CentreColour(icon), colors.TextDisabled);
}

}  // namespace
}  // namespace tirsane
