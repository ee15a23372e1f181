#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "tirsane/gfx/Color.h"
#include "tirsane/gfx/Font.h"
#include "tirsane/gfx/Surface.h"

namespace gallery {

// One PNG of the gallery: a surface with a background, a title and labelling helpers.
class Sheet {
 public:
  Sheet(int width, int height, tirsane::gfx::Color background, tirsane::gfx::Color ink);

  tirsane::gfx::Canvas& Canvas() { return surface_->Canvas(); }
  tirsane::gfx::Color Ink() const { return ink_; }
  // One line of text with its top at y, through glyph fallback.
  void Label(std::string_view text, float x, float top, float size = 11,
             std::optional<tirsane::gfx::Color> colour = std::nullopt, bool centred = false,
             bool bold = false);
  // Written as <outDir>/<name>; prints the path.
  void Save(const std::string& outDir, const std::string& name) const;

 private:
  std::unique_ptr<tirsane::gfx::Surface> surface_;
  tirsane::gfx::Color ink_;
};

// A sheet renderer registers itself from its own source file, so adding a sheet touches no other file:
//   static const gallery::SheetRegistration registered("shapes", &ShapesSheet);
using SheetRenderer = void (*)(const std::string& outDir);
struct SheetRegistration {
  SheetRegistration(const char* name, SheetRenderer render);
};
// Every registered sheet, ordered by name.
void RenderAllSheets(const std::string& outDir);

void IconSheets(const std::string& outDir);
void ThemeSheets(const std::string& outDir);
void TextSheet(const std::string& outDir);
void PrintSheet(const std::string& outDir);
void BarcodeSheet(const std::string& outDir);
void ShapesSheet(const std::string& outDir);

}  // namespace gallery
