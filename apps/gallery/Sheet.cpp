/*
 * Provides the drawing surface that gallery sheets share and the registry that runs them.
 * Registration objects fill a name-to-function map during static initialisation, and
 * RenderAllSheets later walks it in name order. Six sheets are registered here; others add
 * themselves from their own source files.
 */
#include "Sheet.h"

#include <cstdio>
#include <map>

#include "tirsane/text/GlyphFallback.h"
#include "tirsane/theme/Theme.h"

namespace gallery {

using namespace tirsane;

Sheet::Sheet(int width, int height, gfx::Color background, gfx::Color ink)
    : surface_(gfx::Surface::Create(width, height)), ink_(ink) {
  surface_->Canvas().Clear(background);
}

void Sheet::Label(std::string_view text, float x, float top, float size, std::optional<gfx::Color> colour,
                  bool centred, bool bold) {
  const TypographyTokens& typography = Theme::Current()->Typography;
  gfx::Font font = bold ? typography.BoldFont(size) : typography.Font(size);
  gfx::Paint paint;
  paint.Color = colour.value_or(ink_);
  paint.IsAntialias = true;
  // Turns the top of the line into a baseline. Ascent is negative, so subtracting it moves down:
  // top 36 with an ascent of -10 gives 46.
  GlyphFallback::Draw(Canvas(), text, x, top - font.Metrics().Ascent,
                      centred ? gfx::TextAlign::Center : gfx::TextAlign::Left, font, paint);
}

void Sheet::Save(const std::string& outDir, const std::string& name) const {
  std::string path = outDir + "/" + name;
  surface_->SavePng(path);
  std::printf("%s\n", path.c_str());
}

}  // namespace gallery

namespace gallery {
namespace {
// A function-local static is built on first use, so registrations in other source files find it
// ready whichever file is initialised first.
std::map<std::string, SheetRenderer>& Registry() {
  static std::map<std::string, SheetRenderer> sheets;
  return sheets;
}

const SheetRegistration icons("icons", &IconSheets);
const SheetRegistration theme("theme", &ThemeSheets);
const SheetRegistration text("text", &TextSheet);
const SheetRegistration print("print", &PrintSheet);
const SheetRegistration barcode("barcode", &BarcodeSheet);
const SheetRegistration shapes("shapes", &ShapesSheet);
}  // namespace

SheetRegistration::SheetRegistration(const char* name, SheetRenderer render) {
  // A repeated name replaces the earlier entry without notice, so names must be unique across the
  // gallery.
  Registry()[name] = render;
}

void RenderAllSheets(const std::string& outDir) {
  for (const auto& [name, render] : Registry()) render(outDir);
}
}  // namespace gallery
