/*
 * Draws two contact sheets of the icon set, one with the icon font and one with the font withheld.
 * Both come from the same routine, which walks the glyph values upwards from 1, gives each a cell
 * in a fixed grid, renders it at two sizes and captions it with the source of its picture. The
 * typeface pointer is the switch: null makes the renderer work without the font.
 */
#include <fmt/format.h>

#include "Sheet.h"
#include "tirsane/icons/FluentIconData.h"
#include "tirsane/icons/IconFont.h"
#include "tirsane/icons/IconGlyphNames.h"
#include "tirsane/icons/IconRenderer.h"
#include "tirsane/icons/IconSketch.h"
#include "tirsane/theme/Theme.h"

namespace gallery {

using namespace tirsane;

namespace {

constexpr int kColumns = 7;
constexpr float kCellWidth = 174;
constexpr float kCellHeight = 76;
constexpr float kHeader = 44;

// Answers by trial: the glyph is drawn on a throwaway 8 by 8 surface, and the returned bool is
// kept while the pixels are dropped.
bool HasDrawing(IconGlyph glyph) {
  auto scratch = gfx::Surface::Create(8, 8);
  return IconSketch::Draw(scratch->Canvas(), glyph, 0, 0, 8, gfx::Colors::Black, 1);
}

// One sheet of every glyph; withFont false shows what a build without the icon font draws.
void Glyphs(const std::string& outDir, const std::string& name, const std::string& title, bool withFont) {
  auto theme = Theme::Current();
  // Value 0 gets no cell, so IconGlyphCount - 1 cells are divided rounding up. For 15 cells, (15 +
  // 6) / 7 gives 3 rows; plain division would give 2 and leave the last glyph below the sheet.
  int rows = (IconGlyphCount - 1 + kColumns - 1) / kColumns;
  Sheet sheet(static_cast<int>(kColumns * kCellWidth) + 20,
              static_cast<int>(kHeader + rows * kCellHeight) + 10, theme->Colors.AppBackground,
              theme->Colors.Text);
  sheet.Label(title, 10, 12, 16, std::nullopt, false, true);
  auto typeface = withFont ? IconFont::Typeface() : nullptr;
  for (int value = 1; value < IconGlyphCount; ++value) {
    auto glyph = static_cast<IconGlyph>(value);
    // Value 10 has index 9, so column 2 of row 1: x = 10 + 2 * 174 = 358 and y = 44 + 76 = 120.
    int index = value - 1;
    float x = 10 + static_cast<float>(index % kColumns) * kCellWidth;
    float y = kHeader + static_cast<float>(index / kColumns) * kCellHeight;
    auto entry = IconFont::Find(glyph);
    bool inFont = entry.has_value();
    float cx = x + kCellWidth / 2;
    // The same glyph at 16 and 28 px: controls draw at the small size, the large one shows detail.
    IconRenderer::Draw(sheet.Canvas(), glyph, gfx::Rect::FromXYWH(cx - 30, y + 8, 16, 16), theme->Colors.Text,
                       1.6f, typeface);
    IconRenderer::Draw(sheet.Canvas(), glyph, gfx::Rect::FromXYWH(cx + 2, y + 2, 28, 28), theme->Colors.Text,
                       1.6f, typeface);
    std::string detail;
    bool muted = false;
    // The entry may be empty, so it is read only behind inFont. Without the font the order of
    // tests decides the caption: a glyph with both an outline and a sketch is reported as an
    // outline, and "font only" is left for those with neither.
    if (withFont) {
      detail = inFont ? fmt::format("{} U+{:04X}", entry->Ligature, static_cast<uint32_t>(entry->CodePoint))
                      : "not in the font: drawing";
      muted = !inFont;
    } else if (FluentIconData::Find(glyph)) {
      detail = "Fluent outline";
    } else if (HasDrawing(glyph)) {
      detail = "built-in drawing";
    } else {
      detail = "font only";
      muted = true;
    }
    auto colour = muted ? theme->Colors.TextDisabled : theme->Colors.Text;
    sheet.Label(fmt::format("{} {}", value, IconGlyphNames::NameOf(glyph)), cx, y + 36, 11, colour, true);
    sheet.Label(detail, cx, y + 52, 10, theme->Colors.TextMuted, true);
  }
  sheet.Save(outDir, name);
}

}  // namespace

void IconSheets(const std::string& outDir) {
  Glyphs(outDir, "icons-font.png",
         "Icon font (Material Symbols Rounded subset), with drawings where it has no glyph", true);
  Glyphs(outDir, "icons-vector.png", "Vector icon set: outlines and built-in drawings (no icon font)", false);
}

}  // namespace gallery
