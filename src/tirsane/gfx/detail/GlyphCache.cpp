/*
 * Rasterises single glyphs with FreeType and keeps their coverage by typeface, size, glyph,
 * quarter-pixel shift and mode. The caller holds the cache lock, and a miss then takes the
 * typeface's own lock inside Render, so the order is cache first, typeface second. A returned
 * reference survives later insertions, because the map does not move its values, and ends when
 * TrimLocked empties it.
 */
#include "tirsane/gfx/detail/GlyphCache.h"

#include <cmath>
#include <cstring>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SIZES_H

#include "tirsane/gfx/detail/TypefaceImpl.h"

namespace tirsane::gfx::detail {
namespace {

constexpr size_t kBudgetBytes = 16u << 20;

GlyphBitmap Render(TypefaceImpl& t, float pixelSize, uint32_t glyph, int quarter, uint8_t mode) {
  GlyphBitmap out;
  std::lock_guard lock(t.Mutex);
  if (!t.RasterSize) return out;
  FT_Face face = t.Face;
  FT_Size previous = face->size;
  // A face has one active size, and FT_Set_Char_Size changes whichever that is, so ours goes in
  // first and the previous one is put back before the lock is released.
  FT_Activate_Size(t.RasterSize);
  if (t.RasterPixelSize != pixelSize) {
    FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(pixelSize * 64)), 72, 72);
    t.RasterPixelSize = pixelSize;
  }
  // Light hinting moves outlines vertically only, so horizontal placement stays ours. The face's
  // transform belongs to Cairo, which leaves its last one set (a mirror or rotation drawn through it):
  // our bitmaps are always upright.
  FT_Int32 flags = FT_LOAD_NO_BITMAP | FT_LOAD_IGNORE_TRANSFORM |
                   ((mode & GlyphCache::kUnhinted) ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT);
  bool aliased = mode & GlyphCache::kAliased;
  if (FT_Load_Glyph(face, glyph, flags) == 0 && face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
    // Outline units are 1/64 pixel: quarter 3 shifts by 48, or 0.75 pixel. This precedes rendering
    // so that both the coverage and Left include the shift.
    FT_Outline_Translate(&face->glyph->outline, quarter * 16, 0);
    if (FT_Render_Glyph(face->glyph, aliased ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) == 0) {
      const FT_Bitmap& bm = face->glyph->bitmap;
      out.Left = face->glyph->bitmap_left;
      out.Top = face->glyph->bitmap_top;
      out.Width = static_cast<int>(bm.width);
      out.Height = static_cast<int>(bm.rows);
      out.Alpha.resize(static_cast<size_t>(out.Width) * out.Height);
      for (int y = 0; y < out.Height; ++y) {
        const unsigned char* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
        uint8_t* dst = out.Alpha.data() + static_cast<size_t>(y) * out.Width;
        if (bm.pixel_mode == FT_PIXEL_MODE_MONO) {
          // Mono rows pack eight pixels a byte, leftmost in the high bit: x = 10 tests 0x20 in
          // byte 1.
          for (int x = 0; x < out.Width; ++x) dst[x] = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
        } else {
          std::memcpy(dst, row, static_cast<size_t>(out.Width));
        }
      }
    }
  }
  FT_Activate_Size(previous);
  return out;
}

}  // namespace

GlyphCache& GlyphCache::Shared() {
  static auto* instance = new GlyphCache();
  return *instance;
}

void GlyphCache::TrimLocked() {
  if (bytes_ <= kBudgetBytes) return;
  glyphs_.clear();
  bytes_ = 0;
}

const GlyphBitmap& GlyphCache::GetLocked(TypefaceImpl& typeface, float pixelSize, uint32_t glyph, int quarter,
                                         uint8_t mode) {
  Key key{typeface.Id, static_cast<uint32_t>(std::lround(pixelSize * 64)), glyph,
          static_cast<uint8_t>(quarter), mode};
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return it->second;
  // A glyph that fails to load or has no outline is stored as an empty bitmap, so it is not tried
  // again until a trim.
  GlyphBitmap bitmap = Render(typeface, pixelSize, glyph, quarter, mode);
  bytes_ += bitmap.Alpha.size() + sizeof(GlyphBitmap) + sizeof(Key);
  return glyphs_.emplace(key, std::move(bitmap)).first->second;
}

}  // namespace tirsane::gfx::detail
