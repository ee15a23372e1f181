/*
 * Draws shaped runs and their halos by laying cached coverage masks on whole device pixels. A run
 * is placed in device space, its mask is fetched under the cache's lock, and BlendSolidMask then
 * writes the target's pixels directly with the lock released. Where it declines, cairo composites
 * the mask with the lock held again. Text that is turned, too large or unsuited to masks goes to
 * cairo as glyphs, while a turned halo is drawn from a private copy of its mask.
 */
#include "tirsane/gfx/detail/TextRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <vector>

#include "tirsane/gfx/detail/CairoPaint.h"
#include "tirsane/gfx/detail/CanvasImpl.h"
#include "tirsane/gfx/detail/GlyphCache.h"
#include "tirsane/gfx/detail/HaloMaskCache.h"
#include "tirsane/gfx/detail/PathMaskCache.h"
#include "tirsane/gfx/detail/RunMaskCache.h"
#include "tirsane/gfx/detail/TypefaceImpl.h"

namespace tirsane::gfx::detail {
namespace {

// Past this device size glyph bitmaps get large and Cairo's own path is as good.
constexpr double kMaxCachedPixelSize = 160;

// Four option sets, built once on first use and shared from then on; callers must neither change
// nor destroy the result.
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

// Draws with the source already set on `cr`. Positions stay in user space, ems times the font
// size, and the matrix of `cr` takes them to the device.
void DrawWithCairo(cairo_t* cr, const ShapedRun& run, const Font& font, float x, float y) {
  TypefaceImpl& t = font.Typeface()->Impl();
  std::vector<cairo_glyph_t> glyphs(run.Glyphs.size());
  double size = font.Size();
  for (size_t i = 0; i < glyphs.size(); ++i) {
    glyphs[i] = {run.Glyphs[i], x + run.X[i] * size, y + run.Y[i] * size};
  }
  // The cairo face is shared by all users of the typeface, so its mutex is held while cairo works
  // with it.
  std::lock_guard lock(t.Mutex);
  cairo_save(cr);
  cairo_set_font_face(cr, t.CairoFace);
  cairo_set_font_size(cr, size);
  cairo_set_font_options(cr, FontOptions(font));
  cairo_show_glyphs(cr, glyphs.data(), static_cast<int>(glyphs.size()));
  cairo_restore(cr);
}

}  // namespace

namespace {

// Where a run lands in device space: its origin snapped to a quarter pixel (subpixel) or a whole one,
// its baseline to a whole one.
struct DevicePlacement {
  double Scale = 1;
  double PixelSize = 0;
  int BaseX = 0;
  int BaseY = 0;
  int Quarter = 0;
  uint8_t Mode = 0;
};

// `scale` is passed apart from the matrix because a turned halo has a scale that is not m.xx.
DevicePlacement Place(const cairo_matrix_t& m, double scale, const Font& font, float x, float y) {
  DevicePlacement p;
  p.Scale = scale;
  p.PixelSize = font.Size() * scale;
  p.Mode = (font.Hinting() == FontHinting::None ? GlyphCache::kUnhinted : GlyphCache::kHinted) |
           (font.Edging() == FontEdging::Alias ? GlyphCache::kAliased : 0);
  double originX = x * scale + m.x0;
  p.BaseY = static_cast<int>(std::floor(y * scale + m.y0 + 0.5));
  if (font.Subpixel()) {
    p.BaseX = static_cast<int>(std::floor(originX));
    // An origin of 10.3 gives base 10 and quarter 1; 10.9 gives 0.9 * 4, rounded to 4, and so base
    // 11 and quarter 0. Flooring keeps this right left of zero: -0.3 is base -1 and quarter 3.
    p.Quarter = static_cast<int>(std::lround((originX - p.BaseX) * 4));
    if (p.Quarter == 4) ++p.BaseX, p.Quarter = 0;
  } else {
    p.BaseX = static_cast<int>(std::floor(originX + 0.5));
  }
  return p;
}

// True only for an even, positive scale with a translation. Mirrored, skewed or unevenly stretched
// text fails, as a mask is built at a single size and blended unturned.
bool IsUpright(const cairo_matrix_t& m) {
  return m.xy == 0 && m.yx == 0 && m.xx == m.yy && m.xx > 0;
}

// A mask taken out of its cache, kept alive by a reference of its own: its pixels may be blended once
// the cache's lock is let go, which is what lets bands of a frame draw their labels side by side.
class HeldMask {
 public:
  // Must be built while the cache's lock is held, or an eviction could destroy the surface before
  // the reference is taken.
  explicit HeldMask(const RunMaskCache::Mask& mask)
      : left_(mask.Left), top_(mask.Top), surface_(cairo_surface_reference(mask.Surface)) {}
  ~HeldMask() { cairo_surface_destroy(surface_); }
  HeldMask(const HeldMask&) = delete;
  HeldMask& operator=(const HeldMask&) = delete;
  // Lends the surface without a new reference, so the result must not outlive this object.
  RunMaskCache::Mask Mask() const { return {left_, top_, surface_}; }

 private:
  int left_;
  int top_;
  cairo_surface_t* surface_;
};

}  // namespace

void DrawShapedRun(CanvasImpl& impl, const std::shared_ptr<const ShapedRun>& run, const Font& font, float x,
                   float y, const Paint& paint) {
  if (run->Glyphs.empty() || font.Size() <= 0 || IsInvisible(paint)) return;
  cairo_t* cr = impl.Cr;
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  TypefaceImpl& t = font.Typeface()->Impl();
  double pixelSize = font.Size() * m.xx;
  // Colour glyphs do not fit in a mask of coverage alone, and a turned run cannot use one built
  // upright.
  if (!IsUpright(m) || t.HasColor || !t.Scalable || pixelSize > kMaxCachedPixelSize) {
    SetSource(cr, paint);
    DrawWithCairo(cr, *run, font, x, y);
    return;
  }
  const DevicePlacement p = Place(m, m.xx, font, x, y);
  RunMaskCache& masks = RunMaskCache::Shared();
  std::unique_lock lock(masks.Mutex());
  const RunMaskCache::Mask& kept =
      masks.GetLocked(run, t, static_cast<float>(p.PixelSize), p.Quarter, font.Subpixel(), p.Mode);
  // A run without ink, such as one of spaces only, has nothing to draw.
  if (!kept.Surface) return;
  const HeldMask held(kept);
  lock.unlock();
  // Read from `held`, not `kept`: once the lock is released, another thread may evict the entry
  // that `kept` refers to.
  const RunMaskCache::Mask mask = held.Mask();
  if (BlendSolidMask(impl, mask.Surface, p.BaseX + mask.Left, p.BaseY + mask.Top, paint)) return;
  // The drawing library takes a reference of its own to a source's pixels, which is not safe between
  // threads: one at a time.
  lock.lock();
  // The source is set before the matrix is reset, because cairo ties a pattern to the user space
  // in force at that moment; a gradient would otherwise shift. The identity matrix is for the
  // mask, whose position is in device pixels.
  SetSource(cr, paint);
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_mask_surface(cr, mask.Surface, p.BaseX + mask.Left, p.BaseY + mask.Top);
  cairo_restore(cr);
}

// Follows DrawShapedRun for upright text. Where that falls back to drawing glyphs for a large size
// or an unscalable face, this draws nothing.
void DrawShapedRunHalo(CanvasImpl& impl, const std::shared_ptr<const ShapedRun>& run, const Font& font,
                       float x, float y, const Paint& paint, float radius) {
  if (run->Glyphs.empty() || font.Size() <= 0 || IsInvisible(paint)) return;
  cairo_t* cr = impl.Cr;
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  TypefaceImpl& t = font.Typeface()->Impl();
  const bool upright = IsUpright(m);
  // Under rotation the halo is built upright at the device size and turned with the text.
  const double scale = upright ? m.xx : std::sqrt(std::abs(m.xx * m.yy - m.xy * m.yx));
  if (scale <= 0 || !t.Scalable || font.Size() * scale > kMaxCachedPixelSize) return;
  DevicePlacement p = Place(m, scale, font, x, y);
  // The translation below carries the exact origin of a turned halo, so a quarter pixel built into
  // the mask would shift it a second time.
  if (!upright) p.Quarter = 0;
  HaloMaskCache& halos = HaloMaskCache::Shared();
  std::unique_lock lock(halos.Mutex());
  // The radius is given in user units and scaled to device pixels, like the font size.
  const RunMaskCache::Mask& kept =
      halos.GetLocked(run, t, static_cast<float>(p.PixelSize), p.Quarter, font.Subpixel(), p.Mode,
                      static_cast<float>(radius * scale));
  if (!kept.Surface) return;
  if (upright) {
    const HeldMask held(kept);
    lock.unlock();
    const RunMaskCache::Mask mask = held.Mask();
    if (BlendSolidMask(impl, mask.Surface, p.BaseX + mask.Left, p.BaseY + mask.Top, paint)) return;
    lock.lock();
    SetSource(cr, paint);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_mask_surface(cr, mask.Surface, p.BaseX + mask.Left, p.BaseY + mask.Top);
    cairo_restore(cr);
    return;
  }
  // Turned, it goes through the drawing library: from a copy of its own, so the lock need not be held
  // while the library resamples it.
  cairo_surface_flush(kept.Surface);
  const int width = cairo_image_surface_get_width(kept.Surface),
            height = cairo_image_surface_get_height(kept.Surface);
  cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
  const int stride = cairo_image_surface_get_stride(kept.Surface),
            copyStride = cairo_image_surface_get_stride(copy);
  const std::uint8_t* from = cairo_image_surface_get_data(kept.Surface);
  std::uint8_t* to = cairo_image_surface_get_data(copy);
  // Copied row by row, as the two strides may differ; A8 takes one byte a pixel.
  if (from && to)
    for (int row = 0; row < height; ++row)
      std::memcpy(to + std::ptrdiff_t{row} * copyStride, from + std::ptrdiff_t{row} * stride,
                  static_cast<std::size_t>(width));
  // Taken before the unlock, after which `kept` may no longer exist.
  const int left = kept.Left, top = kept.Top;
  lock.unlock();
  // Tells cairo that the pixels were written behind its back.
  cairo_surface_mark_dirty(copy);
  SetSource(cr, paint);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // Takes mask pixels back to user units, which the matrix of `cr` then scales and turns: at scale
  // 2, a mask 40 pixels wide spans 20 units and covers 40 device pixels again.
  cairo_scale(cr, 1 / scale, 1 / scale);
  cairo_mask_surface(cr, copy, left, top);
  cairo_restore(cr);
  cairo_surface_destroy(copy);
}

// Returns true when nothing is left to do, which includes a mask wholly outside the clip. False
// means that no pixel was touched and the caller must draw the mask through cairo.
bool BlendSolidMask(CanvasImpl& impl, cairo_surface_t* mask, int x, int y, const Paint& paint) {
  if (paint.Shader) return false;
  cairo_surface_t* target = cairo_get_group_target(impl.Cr);
  double offsetX = 0, offsetY = 0;
  // Inside a group the target may be a smaller surface with an offset: at an offset of -100, a
  // mask for x = 130 starts in column 30. A fractional offset would put the mask between pixels,
  // so it is left to cairo.
  cairo_surface_get_device_offset(target, &offsetX, &offsetY);
  if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32 || offsetX != std::floor(offsetX) ||
      offsetY != std::floor(offsetY))
    return false;
  const int left = x + static_cast<int>(offsetX), top = y + static_cast<int>(offsetY);
  const int width = cairo_image_surface_get_width(mask);
  const int height = cairo_image_surface_get_height(mask);
  const std::array<double, 4> box = {static_cast<double>(left), static_cast<double>(top),
                                     static_cast<double>(left + width), static_cast<double>(top + height)};
  if (impl.OutsideClip(box)) return true;
  // One vector per thread, so threads blending side by side do not share it.
  thread_local std::vector<std::array<int, 4>> one;
  const std::vector<std::array<int, 4>>* clip = impl.BlendClip(box, true, one);
  if (!clip) return false;
  // Cairo must finish pending drawing before its pixels are changed directly, and must be told
  // afterwards which rectangle changed.
  cairo_surface_flush(target);
  const PathMaskCache::Target pixels{
      cairo_image_surface_get_data(target), cairo_image_surface_get_stride(target),
      cairo_image_surface_get_width(target), cairo_image_surface_get_height(target)};
  PathMaskCache::BlendOver(pixels, cairo_image_surface_get_data(mask), cairo_image_surface_get_stride(mask),
                           width, height, left, top, PremultipliedSource(paint.Color), *clip);
  cairo_surface_mark_dirty_rectangle(target, left, top, width, height);
  return true;
}

}  // namespace tirsane::gfx::detail
