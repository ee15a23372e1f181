/*
 * Draws a swatch, a name and a value for every colour in ColorTokens::Members(), in two columns,
 * and saves one image per theme. The table drives both the sheet height and the loop, so a token
 * added there appears without a change here.
 */
#include <fmt/format.h>

#include <utility>

#include "Sheet.h"
#include "tirsane/theme/Theme.h"

namespace gallery {

using namespace tirsane;

namespace {

void Tokens(const std::string& outDir, const std::shared_ptr<ThemeData>& theme, const std::string& name) {
  // Drawn under the theme itself, so the labels use its fonts and colours.
  auto previous = Theme::Current();
  Theme::SetCurrent(theme);
  const ColorTokens& colors = theme->Colors;
  constexpr int kColumns = 2;
  constexpr float kCellWidth = 330;
  constexpr float kCellHeight = 44;
  // Rounds up so that an odd count still gets its last row: 45 tokens give (45 + 1) / 2 = 23 rows.
  int rows = (static_cast<int>(ColorTokens::Members().size()) + kColumns - 1) / kColumns;
  Sheet sheet(static_cast<int>(kColumns * kCellWidth) + 20, 50 + static_cast<int>(rows * kCellHeight),
              colors.AppBackground, colors.Text);
  sheet.Label(theme->IsLight ? "Light theme colour tokens" : "Dark theme colour tokens", 10, 12, 16,
              std::nullopt, false, true);
  gfx::Paint fill;
  fill.IsAntialias = true;
  // Copied after antialiasing is turned on, so the stroke inherits it.
  gfx::Paint border = fill;
  border.Style = gfx::PaintStyle::Stroke;
  border.StrokeWidth = 1;
  border.Color = colors.Border;
  for (size_t i = 0; i < ColorTokens::Members().size(); ++i) {
    float x = 10 + static_cast<float>(i % kColumns) * kCellWidth;
    float y = 46 + static_cast<float>(i / kColumns) * kCellHeight;
    // Each table entry pairs a name with a pointer to member, which is applied here to the theme
    // being drawn.
    gfx::Color colour = colors.*ColorTokens::Members()[i].second;
    // Over a surface patch, so translucent tokens show how they mix.
    fill.Color = colors.Surface;
    sheet.Canvas().DrawRoundRect(gfx::Rect::FromXYWH(x, y, 64, 34), 6, 6, fill);
    fill.Color = colour;
    sheet.Canvas().DrawRoundRect(gfx::Rect::FromXYWH(x + 8, y + 5, 48, 24), 4, 4, fill);
    // The half-pixel inset centres the 1-wide stroke on pixel middles, so it covers whole pixels
    // and its outer edge meets the edge of the 48 × 24 fill.
    sheet.Canvas().DrawRoundRect(gfx::Rect::FromXYWH(x + 8.5f, y + 5.5f, 47, 23), 4, 4, border);
    sheet.Label(ColorTokens::Members()[i].first, x + 76, y + 2, 13);
    sheet.Label(colour.ToString(), x + 76, y + 19, 11, colors.TextMuted);
  }
  sheet.Save(outDir, name);
  Theme::SetCurrent(previous);
}

}  // namespace

void ThemeSheets(const std::string& outDir) {
  Tokens(outDir, ThemeData::Dark(), "theme-dark.png");
  Tokens(outDir, ThemeData::Light(), "theme-light.png");
}

}  // namespace gallery
