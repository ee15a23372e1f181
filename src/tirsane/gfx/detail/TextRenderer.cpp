#include "tirsane/gfx/detail/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tirsane/gfx/detail/CairoPaint.h"
#include "tirsane/gfx/detail/GlyphCache.h"
#include "tirsane/gfx/detail/RunMaskCache.h"
#include "tirsane/gfx/detail/TypefaceImpl.h"

namespace tirsane::gfx::detail {
namespace {

// Past this device size glyph bitmaps get large and Cairo's own path is as good.
constexpr double kMaxCachedPixelSize = 160;

cairo_font_options_t* FontOptions(const Font& font) {
  struct Table {
    cairo_font_options_t* Options[2][2];
    Table() {
      for (int aa = 0; aa < 2; ++aa) {
        for (int hint = 0; hint < 2; ++hint) {
          cairo_font_options_t* o = cairo_font_options_create();
          cairo_font_options_set_antialias(o, aa ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
          cairo_font_options_set_hint_style(o, hint ? CAIRO_HINT_STYLE_SLIGHT : CAIRO_HINT_STYLE_NONE);
          // Never round advances: the layout measured fractional ones.
          cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
          Options[aa][hint] = o;
        }
      }
    }
  };
  static const Table table;
  return table
      .Options[font.Edging() == FontEdging::Alias ? 0 : 1][font.Hinting() == FontHinting::None ? 0 : 1];
}

void DrawWithCairo(cairo_t* cr, const ShapedRun& run, const Font& font, float x, float y) {
  TypefaceImpl& t = font.Typeface()->Impl();
  std::vector<cairo_glyph_t> glyphs(run.Glyphs.size());
  double size = font.Size();
  for (size_t i = 0; i < glyphs.size(); ++i) {
    glyphs[i] = {run.Glyphs[i], x + run.X[i] * size, y + run.Y[i] * size};
  }
  std::lock_guard lock(t.Mutex);
  cairo_save(cr);
  cairo_set_font_face(cr, t.CairoFace);
  cairo_set_font_size(cr, size);
  cairo_set_font_options(cr, FontOptions(font));
  cairo_show_glyphs(cr, glyphs.data(), static_cast<int>(glyphs.size()));
  cairo_restore(cr);
}

}  // namespace

void DrawShapedRun(cairo_t* cr, const std::shared_ptr<const ShapedRun>& run, const Font& font, float x,
                   float y, const Paint& paint) {
  if (run->Glyphs.empty() || font.Size() <= 0 || IsInvisible(paint)) return;
  SetSource(cr, paint);
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  TypefaceImpl& t = font.Typeface()->Impl();
  double scale = m.xx;
  double pixelSize = font.Size() * scale;
  bool upright = m.xy == 0 && m.yx == 0 && m.xx == m.yy && m.xx > 0;
  if (!upright || t.HasColor || !t.Scalable || pixelSize > kMaxCachedPixelSize) {
    DrawWithCairo(cr, *run, font, x, y);
    return;
  }

  uint8_t mode = (font.Hinting() == FontHinting::None ? GlyphCache::kUnhinted : GlyphCache::kHinted) |
                 (font.Edging() == FontEdging::Alias ? GlyphCache::kAliased : 0);
  // The run's origin snaps to a quarter pixel (subpixel) or a whole one; the baseline to a whole one.
  double originX = x * scale + m.x0;
  int baseY = static_cast<int>(std::floor(y * scale + m.y0 + 0.5));
  int baseX, quarter = 0;
  if (font.Subpixel()) {
    baseX = static_cast<int>(std::floor(originX));
    quarter = static_cast<int>(std::lround((originX - baseX) * 4));
    if (quarter == 4) ++baseX, quarter = 0;
  } else {
    baseX = static_cast<int>(std::floor(originX + 0.5));
  }
  RunMaskCache& masks = RunMaskCache::Shared();
  std::lock_guard lock(masks.Mutex());
  const RunMaskCache::Mask& mask =
      masks.GetLocked(run, t, static_cast<float>(pixelSize), quarter, font.Subpixel(), mode);
  if (!mask.Surface) return;
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_mask_surface(cr, mask.Surface, baseX + mask.Left, baseY + mask.Top);
  cairo_restore(cr);
}

}  // namespace tirsane::gfx::detail
