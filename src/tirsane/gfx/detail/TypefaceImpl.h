#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include "tirsane/gfx/FontStyle.h"

namespace tirsane::gfx::detail {

// The FreeType face behind a typeface, shared by Cairo (drawing), HarfBuzz (shaping, with its own
// OpenType functions so advances stay unhinted) and our glyph rasteriser (its own FT_Size, so Cairo's
// size on the face is never disturbed). `Mutex` guards every FreeType call on the face.
class TypefaceImpl {
 public:
  // Throws base::IOException / base::ArgumentException when the font cannot be opened.
  static std::unique_ptr<TypefaceImpl> OpenFile(const std::string& path, int index);
  static std::unique_ptr<TypefaceImpl> OpenData(std::span<const uint8_t> data, int index);
  ~TypefaceImpl();

  FT_Face Face = nullptr;
  cairo_font_face_t* CairoFace = nullptr;
  hb_font_t* HbFont = nullptr;
  FT_Size RasterSize = nullptr;
  float RasterPixelSize = -1;
  std::mutex Mutex;
  // Recent answers of the character map, a slot per code point's low bits: every text measured or
  // drawn asks for each of its characters, and the map's search costs more than finding a shaped run.
  // A slot holds (code point + 1) << 32 | glyph, 0 when empty; whole answers are stored and read, so
  // threads racing on a slot only ask the map again.
  static constexpr std::size_t GlyphSlotCount = 512;
  std::array<std::atomic<std::uint64_t>, GlyphSlotCount> GlyphSlots{};
  // Each glyph's outline extents once read, under Mutex: a text check reads the ink of every run drawn,
  // and outlines cost more to read than the few glyphs a page's runs share between them.
  std::unordered_map<std::uint32_t, hb_glyph_extents_t> GlyphExtents;

  std::string Family;
  FontStyle Style;
  bool FixedPitch = false;
  bool HasColor = false;
  bool Scalable = true;
  int UnitsPerEm = 1000;
  uint32_t Id = 0;
  // Vertical metrics per em, y down.
  float Top = 0, Ascent = 0, Descent = 0, Bottom = 0, Leading = 0, CapHeight = 0, XHeight = 0;
  float UnderlinePosition = 0, UnderlineThickness = 0;

 private:
  TypefaceImpl() = default;
  void Finish(const std::string& path, int index, std::shared_ptr<std::vector<uint8_t>> data);
};

}  // namespace tirsane::gfx::detail
