#include "tirsane/theme/Theme.h"

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "tirsane/gfx/FontManager.h"
#include "tirsane/theme/FontDefaults.h"
#include "tirsane/theme/ThemeScope.h"

namespace tirsane {
namespace {

TEST(Theme, StartsDarkAndSwitchesWithNotice) {
  auto first = Theme::Current();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, Theme::Current()) << "made once";

  testing::ThemeScope scope(ThemeData::Dark());
  EXPECT_EQ(Theme::Current()->Colors.AppBackground, gfx::Color(0xFF1E1F22));
  EXPECT_FALSE(Theme::Current()->IsLight);

  std::shared_ptr<ThemeData> notified;
  Theme::SetCurrentChanged([&](const std::shared_ptr<ThemeData>& t) { notified = t; });
  auto light = ThemeData::Light();
  Theme::SetCurrent(light);
  EXPECT_EQ(Theme::Current(), light);
  EXPECT_EQ(notified, light);

  EXPECT_THROW(Theme::SetCurrent(nullptr), base::ArgumentNullException);
  EXPECT_EQ(Theme::Current(), light) << "a refused switch keeps the theme";
}

TEST(ThemeData, LightDiffersOnlyInColoursAndShadows) {
  auto dark = ThemeData::Dark();
  auto light = ThemeData::Light();
  EXPECT_TRUE(light->IsLight);
  EXPECT_EQ(light->Colors.Text, gfx::Color(0xFF1A1C1F));
  EXPECT_EQ(light->Colors.AppBackground, gfx::Color(0xFFF5F5F7));
  EXPECT_EQ(light->Shadows.Elevation4.KeyColor, gfx::Color(0x3D000000));
  EXPECT_EQ(dark->Shadows.Elevation4, (ShadowSpec{0x66000000, 14, 28, 0x4D000000, 8}));
  EXPECT_NE(light->Colors, dark->Colors);
  EXPECT_EQ(light->Motion, dark->Motion);
  EXPECT_EQ(light->Motion.Dialog(), 0.25f);
  EXPECT_EQ(light->CornerRadius, dark->CornerRadius);
  EXPECT_EQ(light->Spacing, dark->Spacing);
  EXPECT_EQ(light->Interaction, dark->Interaction);
  EXPECT_EQ(light->Typography.Body, 13);
  EXPECT_NE(ThemeData::Dark(), dark) << "a new instance each time";
}

TEST(MotionTokens, RolesFallBackToTheirBaseDurations) {
  MotionTokens m;
  EXPECT_FLOAT_EQ(m.StateChange(), 0.10f);
  EXPECT_FLOAT_EQ(m.Menu(), 0.18f);
  EXPECT_FLOAT_EQ(m.Pane(), 0.18f);
  EXPECT_FLOAT_EQ(m.Dialog(), 0.25f);
  EXPECT_FALSE(m.IsReduced());
  m.SetPane(0.4f);
  EXPECT_FLOAT_EQ(m.Pane(), 0.4f);
  EXPECT_FLOAT_EQ(m.Menu(), 0.18f);
  m.Normal = 0.3f;
  EXPECT_FLOAT_EQ(m.Menu(), 0.3f) << "a role without override follows its base";

  MotionTokens none = MotionTokens::None();
  EXPECT_EQ(none.Dialog(), 0);
  EXPECT_TRUE(none.IsReduced());
  none.SetMenu(0.2f);
  EXPECT_FALSE(none.IsReduced()) << "one role still animates";
}

TEST(TypographyTokens, FontsScaleAndCarryTheRenderingSettings) {
  TypographyTokens t;
  t.Scale = 1.25f;
  gfx::Font font = t.Font(13);
  EXPECT_FLOAT_EQ(font.Size(), 16.25f);
  EXPECT_TRUE(font.Subpixel());
  EXPECT_EQ(font.Hinting(), gfx::FontHinting::Normal);
  EXPECT_EQ(font.Edging(), gfx::FontEdging::Antialias);
  EXPECT_EQ(font.Typeface(), t.Typeface);
  EXPECT_EQ(t.BoldFont(10).Typeface(), t.BoldTypeface);
  EXPECT_EQ(t.FixedPitchFont(10).Typeface(), t.FixedPitchTypeface);

  t.Subpixel = false;
  t.Edging = gfx::FontEdging::Alias;
  gfx::Font configured = t.Configure(gfx::Font());
  EXPECT_FALSE(configured.Subpixel());
  EXPECT_EQ(configured.Edging(), gfx::FontEdging::Alias);
}

TEST(FontDefaults, ResolvesThePreferredFamiliesOrFallsBack) {
  auto fallback = gfx::Typeface::Default();
  auto mono = gfx::FontManager::MatchFamilyStyle("DejaVu Sans Mono", {});
  ASSERT_NE(mono, nullptr);
  ASSERT_TRUE(mono->IsFixedPitch());

  FontDefaults::Matcher nothing = [](std::string_view, gfx::FontStyle) { return nullptr; };
  EXPECT_EQ(FontDefaults::Resolve(gfx::FontStyle::Bold(), nothing, fallback), fallback);
  EXPECT_EQ(FontDefaults::ResolveFixedPitch(nothing, fallback), fallback);

  // A matcher that answers every family with some face is only trusted when the name matches.
  FontDefaults::Matcher substitutes = [&](std::string_view, gfx::FontStyle) { return mono; };
  EXPECT_EQ(FontDefaults::Resolve({}, substitutes, fallback), fallback);

  FontDefaults::Matcher consolasOnly = [&](std::string_view family,
                                           gfx::FontStyle) -> std::shared_ptr<gfx::Typeface> {
    return family == "Consolas" ? mono : nullptr;
  };
  EXPECT_EQ(FontDefaults::ResolveFixedPitch(consolasOnly, fallback), mono);

  // On this platform the interface font is Inter, in every style.
  EXPECT_EQ(FontDefaults::Typeface()->FamilyName(), "Inter");
  EXPECT_EQ(FontDefaults::BoldTypeface()->Style().Weight, 700);
  EXPECT_EQ(FontDefaults::SemiBoldTypeface()->Style().Weight, 600);
  EXPECT_EQ(FontDefaults::ItalicTypeface()->Style().Slant, gfx::FontSlant::Italic);
  EXPECT_TRUE(FontDefaults::FixedPitchTypeface()->IsFixedPitch());
}

}  // namespace
}  // namespace tirsane
