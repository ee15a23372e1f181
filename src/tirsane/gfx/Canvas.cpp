#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/FrameWork.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tirsane/gfx/DrawRecorder.h"
#include "tirsane/gfx/ShapedRunCache.h"
#include "tirsane/gfx/detail/Blur.h"
#include "tirsane/gfx/detail/CairoPaint.h"
#include "tirsane/gfx/detail/CanvasImpl.h"
#include "tirsane/gfx/detail/ImageImpl.h"
#include "tirsane/gfx/detail/ImagePiece.h"
#include "tirsane/gfx/detail/PathMaskCache.h"
#include "tirsane/gfx/detail/ShadowMaskCache.h"
#include "tirsane/gfx/detail/ShapedRun.h"
#include "tirsane/gfx/detail/TextRenderer.h"

namespace tirsane::gfx {
namespace {

void AppendPath(cairo_t* cr, const Path& path) {
  const auto& points = path.Points();
  size_t pi = 0;
  Point current{};
  for (PathVerb verb : path.Verbs()) {
    switch (verb) {
      case PathVerb::Move:
        current = points[pi++];
        cairo_move_to(cr, current.X, current.Y);
        break;
      case PathVerb::Line:
        current = points[pi++];
        cairo_line_to(cr, current.X, current.Y);
        break;
      case PathVerb::Quad: {
        Point q = points[pi], end = points[pi + 1];
        pi += 2;
        Point c1 = current + (q - current) * (2.0f / 3.0f), c2 = end + (q - end) * (2.0f / 3.0f);
        cairo_curve_to(cr, c1.X, c1.Y, c2.X, c2.Y, end.X, end.Y);
        current = end;
        break;
      }
      case PathVerb::Cubic: {
        Point a = points[pi], b = points[pi + 1], c = points[pi + 2];
        pi += 3;
        cairo_curve_to(cr, a.X, a.Y, b.X, b.Y, c.X, c.Y);
        current = c;
        break;
      }
      case PathVerb::Close:
        cairo_close_path(cr);
        break;
    }
  }
}

double DeviceScale(cairo_t* cr) {
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  return std::sqrt(std::abs(m.xx * m.yy - m.xy * m.yx));
}

// Whether the current path's box spans more than a few hundred thousand device pixels.
bool StrokeCoversMuch(cairo_t* cr) {
  double x0, y0, x1, y1;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  cairo_user_to_device(cr, &x0, &y0);
  cairo_user_to_device(cr, &x1, &y1);
  return std::abs((x1 - x0) * (y1 - y0)) > 512.0 * 512.0;
}

// Fills and/or strokes what is in the current path. A stroke width of 0 (or less) is a hairline of one
// device pixel: the path is already in device space, so stroking under the identity matrix gives it.
void Render(cairo_t* cr, const Paint& paint, PaintStyle style, cairo_fill_rule_t rule) {
  cairo_set_antialias(cr, !paint.IsAntialias        ? CAIRO_ANTIALIAS_NONE
                          : paint.IsCoarseAntialias ? CAIRO_ANTIALIAS_FAST
                                                    : CAIRO_ANTIALIAS_GRAY);
  if (style != PaintStyle::Stroke) {
    cairo_set_fill_rule(cr, rule);
    if (style == PaintStyle::StrokeAndFill) {
      cairo_fill_preserve(cr);
    } else {
      cairo_fill(cr);
      return;
    }
  }
  if (paint.StrokeWidth > 0 && std::isfinite(paint.StrokeWidth)) {
    detail::SetStrokeState(cr, paint, 1);
    cairo_set_line_width(cr, paint.StrokeWidth);
    if (style == PaintStyle::Stroke && paint.IsCoarseAntialias && !paint.Shader &&
        paint.Color.Alpha() < 255 && StrokeCoversMuch(cr)) {
      // The library blends a translucent stroke run by run along every row it crosses, a call to its
      // compositor each, where it writes an opaque one straight. A stroke across much of the view (a
      // layer of roads as one path) makes thousands of runs: its coverage goes into an alpha-only layer
      // instead, and the colour is blended through that once.
      cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
      cairo_set_source_rgba(cr, 0, 0, 0, 1);
      cairo_stroke(cr);
      cairo_pattern_t* coverage = cairo_pop_group(cr);
      cairo_mask(cr, coverage);
      cairo_pattern_destroy(coverage);
      return;
    }
    cairo_stroke(cr);
    return;
  }
  detail::SetStrokeState(cr, paint, DeviceScale(cr));
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_restore(cr);
}

std::uint32_t Bits(float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// A filled round rectangle, as drawn: its rectangle and radii.
struct RoundRectShape {
  Rect Box;
  float Rx = 0, Ry = 0;
};

// `shape`, when given, is a filled round rectangle: where it lies whole inside the clip its blurred mask
// depends only on its size, radii, the transform and the sub-pixel offset, so it comes from the shadow
// cache rather than being blurred again every frame.
// The largest mask, in device pixels, a clipped shadow is blurred whole for (a 1280×820 frame is 1 M).
constexpr float kWholeShadowArea = 1024.0f * 1024.0f;

// One axis of a shadow built from a shorter one. The blur's three box passes see, at a column further
// than three box radii from where the straight part of the shape ends, only identical columns: every
// such column of the blurred mask is the same. So a wide shadow is the blurred mask of the same shape
// with `Removed` of those columns taken out at `Seam`, with the column at the seam repeated in their
// place: the same pixels, from a mask whose size does not follow the card's. Removed 0: not shortened.
struct ShadowSeam {
  int Seam = 0;
  int Removed = 0;
};

// `start` and `end` bound the shape's straight part along the axis in mask pixels, `box` the box radius
// of one blur pass. Only worth it when many columns go.
ShadowSeam SeamFor(double start, double end, int box) {
  const int first = static_cast<int>(std::ceil(start)) + 1;  // whole pixels of the straight part, with a
  const int last = static_cast<int>(std::floor(end)) - 2;    // margin for the curve's flattening
  const int keep = 6 * box + 8;
  const int removed = last - first - keep;
  if (removed < 32) return {};
  return {first + keep / 2, removed};
}

// The mask of `width` × `height` from the shortened mask `part`: rows and columns before a seam as they
// are, the seam's row or column repeated over the removed ones, the rest shifted past them.
cairo_surface_t* WidenShadow(cairo_surface_t* part, int width, int height, ShadowSeam across, ShadowSeam down,
                             bool immediate) {
  cairo_surface_flush(part);
  const std::uint8_t* source = cairo_image_surface_get_data(part);
  const int sourceStride = cairo_image_surface_get_stride(part);
  const int partWidth = cairo_image_surface_get_width(part);
  // Drawn at once onto an image target and dropped, so one buffer serves every widened mask: a dialog's
  // shadow otherwise asks for half a megabyte of fresh pages every frame. A target that keeps what it
  // is given for later gets a surface of its own.
  thread_local std::vector<std::uint8_t> scratch;
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, width);
  const std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
  if (immediate && scratch.size() < bytes) scratch.resize(bytes);
  cairo_surface_t* built =
      immediate ? cairo_image_surface_create_for_data(scratch.data(), CAIRO_FORMAT_A8, width, height, stride)
                : cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
  std::uint8_t* target = cairo_image_surface_get_data(built);
  for (int y = 0; y < height; ++y) {
    int from = y;
    if (down.Removed > 0 && y >= down.Seam)
      from = y < down.Seam + down.Removed ? down.Seam : y - down.Removed;
    const std::uint8_t* in = source + static_cast<std::ptrdiff_t>(from) * sourceStride;
    std::uint8_t* out = target + static_cast<std::ptrdiff_t>(y) * stride;
    if (across.Removed == 0) {
      std::memcpy(out, in, static_cast<std::size_t>(partWidth));
      continue;
    }
    std::memcpy(out, in, static_cast<std::size_t>(across.Seam));
    std::memset(out + across.Seam, in[across.Seam], static_cast<std::size_t>(across.Removed));
    std::memcpy(out + across.Seam + across.Removed, in + across.Seam,
                static_cast<std::size_t>(partWidth - across.Seam));
  }
  cairo_surface_mark_dirty(built);
  return built;
}

template <class Emit>
void DrawBlurred(cairo_t* cr, const Paint& paint, PaintStyle style, cairo_fill_rule_t rule, Emit&& emit,
                 const RoundRectShape* shape = nullptr, detail::CanvasImpl* impl = nullptr) {
  cairo_matrix_t ctm;
  cairo_get_matrix(cr, &ctm);
  double sigma = paint.BlurSigma * DeviceScale(cr);
  int pad = static_cast<int>(std::ceil(3 * sigma)) + 1;
  // Device bounds of the sharp shape, limited to the clip: the mask never grows past what can show.
  cairo_new_path(cr);
  emit(cr);
  double x0, y0, x1, y1;
  if (shape && style == PaintStyle::Fill && ctm.xy == 0 && ctm.yx == 0) {
    // Upright, a round rectangle fills out to the extremes of its path (each corner's curve runs
    // between its ends), which the path keeps as it is built: nothing to tessellate.
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  } else if (style == PaintStyle::Fill) {
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  } else {
    cairo_set_line_width(cr, paint.StrokeWidth > 0 ? paint.StrokeWidth : 1 / std::max(DeviceScale(cr), 1e-6));
    cairo_stroke_extents(cr, &x0, &y0, &x1, &y1);
  }
  cairo_new_path(cr);
  Rect user{static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1), static_cast<float>(y1)};
  Matrix m{static_cast<float>(ctm.xx), static_cast<float>(ctm.xy), static_cast<float>(ctm.x0),
           static_cast<float>(ctm.yx), static_cast<float>(ctm.yy), static_cast<float>(ctm.y0)};
  const Rect sharp = m.MapRect(user);
  const Rect whole = sharp.Inflate(static_cast<float>(pad), static_cast<float>(pad));
  double cx0, cy0, cx1, cy1;
  cairo_clip_extents(cr, &cx0, &cy0, &cx1, &cy1);
  Rect clip = m.MapRect({static_cast<float>(cx0), static_cast<float>(cy0), static_cast<float>(cx1),
                         static_cast<float>(cy1)})
                  .Inflate(static_cast<float>(pad), static_cast<float>(pad));
  Rect device = whole.Intersect(clip);
  if (device.IsEmpty()) return;
  // A round rectangle cut by the clip (a card under a scroll view's edge) is blurred whole, so its mask
  // is cached too; only where the whole would be much larger than the part shown is it blurred cut.
  const bool cached = shape && style == PaintStyle::Fill;
  if (cached && device != whole && whole.Width() * whole.Height() <= kWholeShadowArea) device = whole;
  int left = static_cast<int>(std::floor(device.Left)), top = static_cast<int>(std::floor(device.Top));
  int width = static_cast<int>(std::ceil(device.Right)) - left,
      height = static_cast<int>(std::ceil(device.Bottom)) - top;
  if (width <= 0 || height <= 0) return;

  // The mask of the shape, shortened by the columns and rows its seams remove: the shape
  // is drawn once per quarter, each moved past the removed part and clipped to its own quarter, so
  // every pixel's coverage is what the whole shape gives it there.
  auto make = [&](ShadowSeam across, ShadowSeam down) -> cairo_surface_t* {
    const int partWidth = width - across.Removed, partHeight = height - down.Removed;
    cairo_surface_t* built = cairo_image_surface_create(CAIRO_FORMAT_A8, partWidth, partHeight);
    cairo_t* mcr = cairo_create(built);
    Paint solid = paint;
    solid.Shader = nullptr;
    solid.Color = Colors::White;
    cairo_set_source_rgba(mcr, 1, 1, 1, 1);
    for (int qx = 0; qx < (across.Removed > 0 ? 2 : 1); ++qx) {
      for (int qy = 0; qy < (down.Removed > 0 ? 2 : 1); ++qy) {
        cairo_save(mcr);
        if (across.Removed > 0 || down.Removed > 0) {
          const int cl = qx == 0 ? 0 : across.Seam,
                    cr0 = qx == 0 && across.Removed > 0 ? across.Seam : partWidth;
          const int ct = qy == 0 ? 0 : down.Seam, cb = qy == 0 && down.Removed > 0 ? down.Seam : partHeight;
          cairo_rectangle(mcr, cl, ct, cr0 - cl, cb - ct);
          cairo_clip(mcr);
        }
        cairo_matrix_t shifted = ctm;
        shifted.x0 -= left + qx * across.Removed, shifted.y0 -= top + qy * down.Removed;
        cairo_set_matrix(mcr, &shifted);
        cairo_new_path(mcr);
        emit(mcr);
        Render(mcr, solid, style, rule);
        cairo_restore(mcr);
      }
    }
    cairo_destroy(mcr);
    cairo_surface_flush(built);
    detail::GaussianBlurA8(cairo_image_surface_get_data(built), partWidth, partHeight,
                           cairo_image_surface_get_stride(built), sigma);
    cairo_surface_mark_dirty(built);
    return built;
  };
  auto key = [&](ShadowSeam across, ShadowSeam down) -> detail::ShadowMaskCache::Key {
    return {Bits(m.ScaleX),
            Bits(m.SkewX),
            Bits(m.SkewY),
            Bits(m.ScaleY),
            Bits(sharp.Left - left),
            Bits(sharp.Top - top),
            Bits(sharp.Right - left - across.Removed),
            Bits(sharp.Bottom - top - down.Removed),
            Bits(shape->Rx),
            Bits(shape->Ry),
            Bits(float(sigma)),
            static_cast<std::uint32_t>(width - across.Removed),
            static_cast<std::uint32_t>(height - down.Removed),
            static_cast<std::uint32_t>(rule)};
  };
  cairo_surface_t* mask = nullptr;
  if (cached && device == whole) {
    // A card whose size changes (a form growing while it fills, a panel resized) would otherwise blur
    // a new mask every frame: an axis-aligned shadow comes from a shortened mask that every size shares.
    ShadowSeam across, down;
    const Rect& box = shape->Box;
    const bool axisAligned = m.SkewX == 0 && m.SkewY == 0 && m.ScaleX > 0 && m.ScaleY > 0;
    const bool unclamped = shape->Rx * 2 <= box.Width() && shape->Ry * 2 <= box.Height();
    if (axisAligned && unclamped) {
      const int boxRadius = detail::BoxBlurRadius(sigma);
      const double rx = shape->Rx > 0 && shape->Ry > 0 ? shape->Rx * m.ScaleX : 0;
      const double ry = shape->Rx > 0 && shape->Ry > 0 ? shape->Ry * m.ScaleY : 0;
      across = SeamFor(sharp.Left - left + rx, sharp.Right - left - rx, boxRadius);
      down = SeamFor(sharp.Top - top + ry, sharp.Bottom - top - ry, boxRadius);
    }
    if (across.Removed == 0 && down.Removed == 0) {
      mask = detail::ShadowMaskCache::Shared().Get(key({}, {}), [&] { return make({}, {}); });
    } else {
      cairo_surface_t* part =
          detail::ShadowMaskCache::Shared().Get(key(across, down), [&] { return make(across, down); });
      const bool immediate = cairo_surface_get_type(cairo_get_group_target(cr)) == CAIRO_SURFACE_TYPE_IMAGE;
      mask = WidenShadow(part, width, height, across, down, immediate);
      cairo_surface_destroy(part);
    }
  } else {
    mask = make({}, {});
  }

  // A plain colour on an image target is blended here: a dialog's shadow rim through the library cost
  // a third of the dialog's frame.
  cairo_surface_flush(mask);
  if (!impl || !detail::BlendSolidMask(*impl, mask, left, top, paint)) {
    detail::SetSource(cr, paint);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_surface_t* source = detail::SourceFor(cr, mask);
    cairo_mask_surface(cr, source, left, top);
    cairo_surface_destroy(source);
    cairo_restore(cr);
  }
  cairo_surface_destroy(mask);
}

template <class Emit>
void Draw(cairo_t* cr, const Paint& paint, PaintStyle style, cairo_fill_rule_t rule, Emit&& emit) {
  if (detail::IsInvisible(paint)) return;
  if (paint.BlurSigma > 0 && std::isfinite(paint.BlurSigma)) {
    DrawBlurred(cr, paint, style, rule, emit);
    return;
  }
  cairo_new_path(cr);
  emit(cr);
  detail::SetSource(cr, paint);
  Render(cr, paint, style, rule);
  cairo_new_path(cr);
}

// The largest box, in device pixels, a path's coverage is rendered in to be kept: a few window-sized
// boxes of scratch memory at most, while what is kept are the covered pixels only.
constexpr double kLargestPathMask = 2048.0 * 1024.0;

std::int32_t ToFixed256(double value) {
  return static_cast<std::int32_t>(std::nearbyint(value * 256));
}

// Blends the kept coverage of a non-volatile path in a plain colour into an image target, under a
// plain scale-and-translate transform; false when the path is to be drawn directly (volatile, dashed,
// blurred, a hairline, a gradient, rotated or skewed, too large, clipped in a way blending cannot
// follow, or seen for the first time). A path wholly outside the clip is drawn by doing nothing.
// `mayCut`: see CanvasImpl::BlendClip.
bool DrawFromPathMask(detail::CanvasImpl& impl, const Path& path, const Paint& paint, PaintStyle style,
                      cairo_fill_rule_t rule, bool mayCut) {
  cairo_t* cr = impl.Cr;
  if (path.IsVolatile() || path.IsEmpty() || style == PaintStyle::StrokeAndFill || paint.PathEffect ||
      paint.Shader || paint.BlurSigma > 0)
    return false;
  const bool stroke = style == PaintStyle::Stroke;
  if (stroke && !(paint.StrokeWidth > 0 && std::isfinite(paint.StrokeWidth))) return false;
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  if (m.xy != 0 || m.yx != 0 || m.xx != m.yy || !(m.xx > 0) || !std::isfinite(m.xx)) return false;
  cairo_surface_t* target = cairo_get_group_target(cr);
  double offsetX = 0, offsetY = 0;
  cairo_surface_get_device_offset(target, &offsetX, &offsetY);
  if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32 || offsetX != std::floor(offsetX) ||
      offsetY != std::floor(offsetY))
    return false;

  const std::vector<Point>& points = path.Points();
  if (points.empty()) return false;
  const double firstX = m.xx * points[0].X + m.x0, firstY = m.yy * points[0].Y + m.y0;
  if (!std::isfinite(firstX) || !std::isfinite(firstY)) return false;
  const double originX = std::floor(firstX), originY = std::floor(firstY);
  // The hull of the control points, relative to the origin, holds the whole path.
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  for (const Point& p : points) {
    const double x = m.xx * p.X + m.x0 - originX, y = m.yy * p.Y + m.y0 - originY;
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    minX = std::min(minX, x), maxX = std::max(maxX, x);
    minY = std::min(minY, y), maxY = std::max(maxY, y);
  }
  double reach = 0;
  if (stroke) {
    reach = paint.StrokeWidth * m.xx / 2;
    if (paint.Join == StrokeJoin::Miter) reach *= std::max(1.0f, paint.MiterLimit);
    if (paint.Cap == StrokeCap::Square) reach *= std::sqrt(2.0);
  }
  const double pad = 2 + reach;
  const double left = std::floor(minX - pad), top = std::floor(minY - pad);
  const double width = std::ceil(maxX + pad) - left, height = std::ceil(maxY + pad) - top;
  if (!(width * height <= kLargestPathMask) || width > 8192 || height > 8192) return false;
  const double x = originX + offsetX, y = originY + offsetY;
  // The pixels the shape can cover: the hull, with the stroke's reach, out to whole pixels. Only a clip
  // edge (or the target's) that crosses them cuts the shape; a card whose fill ends on the window's
  // edge is not cut by it.
  const std::array<double, 4> box = {x + std::floor(minX - reach), y + std::floor(minY - reach),
                                     x + std::ceil(maxX + reach), y + std::ceil(maxY + reach)};
  // A shape wholly outside the clip (a card scrolled away) shows nothing, whatever its mask.
  if (impl.OutsideClip(box)) return true;
  thread_local std::vector<std::array<int, 4>> one;
  const std::vector<std::array<int, 4>>* clip = impl.BlendClip(box, mayCut, one);
  if (!clip) return false;

  // One key buffer per thread: a frame looks up hundreds of keys.
  thread_local detail::PathMaskCache::Key key;
  key.resize(5 + path.Verbs().size() + 2 * points.size());
  std::int32_t* word = key.data();
  *word++ = static_cast<std::int32_t>(style) | (static_cast<std::int32_t>(rule) << 2) |
            (paint.IsAntialias ? 16 : 0) | (static_cast<std::int32_t>(paint.Cap) << 5) |
            (static_cast<std::int32_t>(paint.Join) << 7) | (paint.IsCoarseAntialias ? 512 : 0);
  *word++ = static_cast<std::int32_t>(Bits(static_cast<float>(m.xx)));
  *word++ = stroke ? static_cast<std::int32_t>(Bits(paint.StrokeWidth)) : 0;
  *word++ = stroke ? static_cast<std::int32_t>(Bits(paint.MiterLimit)) : 0;
  *word++ = static_cast<std::int32_t>(path.Verbs().size());
  for (PathVerb verb : path.Verbs()) *word++ = static_cast<std::int32_t>(verb);
  for (const Point& p : points) {
    *word++ = ToFixed256(m.xx * p.X + m.x0 - originX);
    *word++ = ToFixed256(m.yy * p.Y + m.y0 - originY);
  }

  detail::PathMaskCache& cache = detail::PathMaskCache::Shared();
  detail::PathMaskCache::Sighting sighting = cache.Find(key);
  std::shared_ptr<const detail::PathMaskCache::Mask> mask = std::move(sighting.Kept);
  if (!mask && sighting.SeenBefore) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_A8, static_cast<int>(width), static_cast<int>(height));
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
      cairo_t* mc = cairo_create(surface);
      // The same transform but for whole pixels, so the shape falls on the same sub-pixel grid.
      cairo_matrix_t shifted = m;
      shifted.x0 = m.x0 - originX - left;
      shifted.y0 = m.y0 - originY - top;
      cairo_set_matrix(mc, &shifted);
      AppendPath(mc, path);
      cairo_set_source_rgba(mc, 0, 0, 0, 1);
      Render(mc, paint, style, rule);
      cairo_destroy(mc);
      cairo_surface_flush(surface);
      mask = detail::PathMaskCache::Mask::FromA8(surface, static_cast<int>(left), static_cast<int>(top));
      cache.Keep(key, mask);
    }
    cairo_surface_destroy(surface);
  }
  if (!mask) return false;
  if (mask->Spans.empty()) return true;
  cairo_surface_flush(target);
  const detail::PathMaskCache::Target pixels{
      cairo_image_surface_get_data(target), cairo_image_surface_get_stride(target),
      cairo_image_surface_get_width(target), cairo_image_surface_get_height(target)};
  detail::PathMaskCache::Blend(pixels, *mask, static_cast<int>(x), static_cast<int>(y),
                               detail::PremultipliedSource(paint.Color), *clip);
  cairo_surface_mark_dirty_rectangle(target, static_cast<int>(originX) + mask->Left,
                                     static_cast<int>(originY) + mask->Top, mask->Right - mask->Left,
                                     mask->Bottom - mask->Top);
  return true;
}

constexpr int kLargestStamp = 64 * 64;

// Blends an image drawn at its own size onto whole pixels of an image target straight from its pixels,
// with the drawing library's arithmetic: a pin or a marker is stamped hundreds of times a frame, and
// each of the library's draws costs more in setting up than in blending. False when it is to be drawn
// directly (scaled, rotated, off the pixel grid, or clipped in a way blending cannot follow).
bool DrawImageByPixels(detail::CanvasImpl& impl, const Image& image, const Rect& dest) {
  cairo_t* cr = impl.Cr;
  // Past a sprite's size the library's vector blending wins.
  if (image.Width() * image.Height() > kLargestStamp) return false;
  if (dest.Width() != static_cast<float>(image.Width()) ||
      dest.Height() != static_cast<float>(image.Height()))
    return false;
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  if (m.xx != 1 || m.yy != 1 || m.xy != 0 || m.yx != 0) return false;
  cairo_surface_t* target = cairo_get_group_target(cr);
  cairo_surface_t* source = image.Impl().Surface;
  double offsetX = 0, offsetY = 0;
  cairo_surface_get_device_offset(target, &offsetX, &offsetY);
  if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32 ||
      cairo_image_surface_get_format(source) != CAIRO_FORMAT_ARGB32)
    return false;
  const double left = dest.Left + m.x0 + offsetX, top = dest.Top + m.y0 + offsetY;
  if (left != std::floor(left) || top != std::floor(top) || !(std::abs(left) < 1e8) || !(std::abs(top) < 1e8))
    return false;
  thread_local std::vector<std::array<int, 4>> one;
  const std::vector<std::array<int, 4>>* clip =
      impl.BlendClip({left, top, left + image.Width(), top + image.Height()}, true, one);
  if (!clip) return false;
  cairo_surface_flush(target);
  cairo_surface_flush(source);
  const detail::PathMaskCache::Target pixels{
      cairo_image_surface_get_data(target), cairo_image_surface_get_stride(target),
      cairo_image_surface_get_width(target), cairo_image_surface_get_height(target)};
  const detail::PathMaskCache::Target from{cairo_image_surface_get_data(source),
                                           cairo_image_surface_get_stride(source), image.Width(),
                                           image.Height()};
  detail::PathMaskCache::BlendImage(pixels, from, static_cast<int>(left), static_cast<int>(top), *clip);
  cairo_surface_mark_dirty_rectangle(target, static_cast<int>(left - offsetX),
                                     static_cast<int>(top - offsetY), image.Width(), image.Height());
  return true;
}

// The drawing library's fixed point: 1/256 pixel, rounded to nearest, ties to even.
std::int64_t Fixed(double value) {
  return static_cast<std::int64_t>(std::nearbyint(value * 256));
}

// The pixels the drawing library gives a rectangle `x, y, width, height` (user units, as handed to it)
// in a plain colour, under a scale-and-translate transform on an image target: it turns the rectangle
// into one box in fixed point (the corner, then the corner plus the transformed size), rounds the box's
// edges half down to whole pixels when not antialiased, and fills the box's pixels. Filled here to the
// same pixels; false when the library is to draw it (a fractional box with antialiasing, a gradient, a
// blur, another transform or target, a clip filling cannot follow).
bool FillRectDirect(detail::CanvasImpl& impl, float x, float y, float width, float height,
                    const Paint& paint) {
  if (paint.Style != PaintStyle::Fill || paint.Shader || paint.BlurSigma > 0) return false;
  cairo_t* cr = impl.Cr;
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  if (m.xy != 0 || m.yx != 0 || !(m.xx > 0) || !(m.yy > 0)) return false;
  cairo_surface_t* target = cairo_get_group_target(cr);
  double offsetX = 0, offsetY = 0, scaleX = 1, scaleY = 1;
  cairo_surface_get_device_offset(target, &offsetX, &offsetY);
  cairo_surface_get_device_scale(target, &scaleX, &scaleY);
  if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32 || scaleX != 1 || scaleY != 1)
    return false;
  // As the library maps a point, then a distance: the transform, then the target's offset.
  const double left = (m.xx * x + m.xy * y + m.x0) + offsetX, top = (m.yx * x + m.yy * y + m.y0) + offsetY;
  const double across = m.xx * width + m.xy * 0.0, down = m.yx * 0.0 + m.yy * height;
  constexpr double kReach = 1 << 20;  // well inside the library's 24.8 fixed point
  if (!(std::abs(left) < kReach && std::abs(top) < kReach && std::abs(across) < kReach &&
        std::abs(down) < kReach))
    return false;
  std::int64_t box[4] = {Fixed(left), Fixed(top), 0, 0};
  box[2] = box[0] + Fixed(across);
  box[3] = box[1] + Fixed(down);
  if (box[2] < box[0]) std::swap(box[0], box[2]);
  if (box[3] < box[1]) std::swap(box[1], box[3]);
  for (std::int64_t& edge : box) {
    if (!paint.IsAntialias)
      edge = (edge + 127) & ~std::int64_t{255};
    else if (edge & 255)
      return false;
  }
  const int l = static_cast<int>(box[0] >> 8), t = static_cast<int>(box[1] >> 8),
            r = static_cast<int>(box[2] >> 8), b = static_cast<int>(box[3] >> 8);
  if (l >= r || t >= b) return true;
  const std::array<double, 4> device = {static_cast<double>(l), static_cast<double>(t),
                                        static_cast<double>(r), static_cast<double>(b)};
  if (impl.OutsideClip(device)) return true;
  thread_local std::vector<std::array<int, 4>> one;
  const std::vector<std::array<int, 4>>* clip = impl.BlendClip(device, true, one);
  if (!clip) return false;
  cairo_surface_flush(target);
  std::uint8_t* data = cairo_image_surface_get_data(target);
  const int stride = cairo_image_surface_get_stride(target);
  const int targetWidth = cairo_image_surface_get_width(target),
            targetHeight = cairo_image_surface_get_height(target);
  const std::uint32_t colour = detail::PremultipliedSource(paint.Color);
  for (const std::array<int, 4>& part : *clip) {
    const int x0 = std::max({l, part[0], 0}), x1 = std::min({r, part[2], targetWidth});
    const int y0 = std::max({t, part[1], 0}), y1 = std::min({b, part[3], targetHeight});
    if (x0 >= x1 || y0 >= y1) continue;
    for (int row = y0; row < y1; ++row) {
      auto* pixels = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(row) * stride);
      if (paint.Color.Alpha() == 0xff)
        std::fill(pixels + x0, pixels + x1, colour);
      else
        detail::PathMaskCache::BlendSolid(pixels + x0, x1 - x0, colour);
    }
    cairo_surface_mark_dirty_rectangle(target, x0, y0, x1 - x0, y1 - y0);
  }
  return true;
}

void DrawPathObject(detail::CanvasImpl& impl, const Path& path, const Paint& paint, PaintStyle style,
                    bool mayCut = true) {
  cairo_fill_rule_t rule =
      path.FillType() == PathFillType::EvenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING;
  if (detail::IsInvisible(paint)) return;
  if (DrawFromPathMask(impl, path, paint, style, rule, mayCut)) return;
  Draw(impl.Cr, paint, style, rule, [&](cairo_t* c) { AppendPath(c, path); });
}

void DrawRoundRectObject(detail::CanvasImpl& impl, const Rect& rect, float rx, float ry, const Paint& paint) {
  if (detail::IsInvisible(paint)) return;
  // One path a thread, refilled: a frame draws hundreds of cards, chips and buttons.
  thread_local Path path;
  path.Reset();
  path.AddRoundRect(rect, rx, ry);
  if (paint.BlurSigma > 0 && std::isfinite(paint.BlurSigma)) {
    path.SetIsVolatile(true);
    const RoundRectShape shape{rect.Sorted(), rx, ry};
    DrawBlurred(
        impl.Cr, paint, paint.Style, CAIRO_FILL_RULE_WINDING, [&](cairo_t* c) { AppendPath(c, path); },
        &shape, &impl);
    return;
  }
  // Cards, chips and buttons are drawn in the same place frame after frame: their coverage is kept,
  // and blended where it lies whole inside the clip, to the pixels drawing it would give.
  path.SetIsVolatile(false);
  DrawPathObject(impl, path, paint, paint.Style, false);
}

// The device pixels wholly inside `rect` (left, top, right, bottom), under a transform that keeps
// rectangles upright; none under a rotation or a skew, or when no whole pixel is inside. An inverted
// rectangle is empty: a cross arm of a radius too large for its side is nothing, not its mirror.
std::optional<std::array<int, 4>> WholeDevicePixels(cairo_t* cr, const Rect& rect) {
  cairo_matrix_t ctm;
  cairo_get_matrix(cr, &ctm);
  if (ctm.xy != 0 || ctm.yx != 0 || rect.IsEmpty()) return std::nullopt;
  double x0 = rect.Left, y0 = rect.Top, x1 = rect.Right, y1 = rect.Bottom;
  cairo_user_to_device(cr, &x0, &y0);
  cairo_user_to_device(cr, &x1, &y1);
  const double left = std::ceil(std::min(x0, x1)), top = std::ceil(std::min(y0, y1));
  const double right = std::floor(std::max(x0, x1)), bottom = std::floor(std::max(y0, y1));
  // Also refuses NaN, and what an int cannot hold.
  constexpr double kLimit = 1 << 28;
  if (!(left < right && top < bottom) ||
      !(left > -kLimit && right < kLimit && top > -kLimit && bottom < kLimit))
    return std::nullopt;
  return std::array<int, 4>{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right),
                            static_cast<int>(bottom)};
}

// After a clip of a shape that lies whole over `inside`: only what is inside is still let through whole.
void NarrowWhole(detail::CanvasImpl& impl, std::initializer_list<Rect> inside) {
  std::vector<std::array<int, 4>> pixels;
  for (const Rect& r : inside)
    if (auto whole = WholeDevicePixels(impl.Cr, r)) pixels.push_back(*whole);
  impl.Whole.Intersect(pixels);
}

void ClipShape(detail::CanvasImpl& impl, const Path& path, bool antialias) {
  cairo_t* cr = impl.Cr;
  cairo_new_path(cr);
  AppendPath(cr, path);
  cairo_set_antialias(cr, antialias ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
  cairo_set_fill_rule(
      cr, path.FillType() == PathFillType::EvenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
  // An empty path clips everything away, as an empty clip rectangle should.
  cairo_clip(cr);
  impl.Clipped = true;
  impl.ClipChanged();
}

}  // namespace

Canvas::Canvas(std::unique_ptr<detail::CanvasImpl> impl) : impl_(std::move(impl)) {}
Canvas::~Canvas() = default;

int Canvas::Save() {
  impl_->Folding(detail::DrawFingerprint::Call::Save);
  int before = SaveCount();
  cairo_save(impl_->Cr);
  impl_->Saves.push_back({false, 255, impl_->Clipped, impl_->Whole, impl_->Cutting, impl_->Scrolled});
  return before;
}

int Canvas::SaveLayer(uint8_t alpha) {
  // A fingerprint that draws nothing keeps the save and not the layer: no pixels are composited.
  const detail::DrawFingerprint* print = impl_->Folding(detail::DrawFingerprint::Call::SaveLayer);
  if (print) impl_->Print->Word(alpha);
  const bool layer = !print || print->Draws();
  int before = SaveCount();
  cairo_save(impl_->Cr);
  if (layer) cairo_push_group(impl_->Cr);
  impl_->Saves.push_back({layer, alpha, impl_->Clipped, impl_->Whole, impl_->Cutting, impl_->Scrolled});
  impl_->ClipChanged();
  return before;
}

int Canvas::SaveLayer(const Rect& bounds, uint8_t alpha) {
  const detail::DrawFingerprint* print = impl_->Folding(detail::DrawFingerprint::Call::SaveLayerBounded);
  if (print) impl_->Print->Add(bounds).Word(alpha);
  const bool layer = !print || print->Draws();
  int before = SaveCount();
  cairo_save(impl_->Cr);
  Rect r = bounds.Sorted();
  cairo_rectangle(impl_->Cr, r.Left, r.Top, r.Width(), r.Height());
  cairo_clip(impl_->Cr);
  if (layer) cairo_push_group(impl_->Cr);
  impl_->Saves.push_back({layer, alpha, impl_->Clipped, impl_->Whole, impl_->Cutting, impl_->Scrolled});
  NarrowWhole(*impl_, {r});
  NarrowCutting(r);
  impl_->Clipped = true;
  impl_->ClipChanged();
  return before;
}

void Canvas::Restore() {
  if (impl_->Saves.empty()) return;
  // A save opened before the fingerprint began closes what the fingerprint cannot see the start of.
  if (auto* print = impl_->Folding(detail::DrawFingerprint::Call::Restore);
      print && SaveCount() <= impl_->PrintFloor)
    print->Lose();
  auto entry = impl_->Saves.back();
  impl_->Saves.pop_back();
  cairo_t* cr = impl_->Cr;
  if (entry.IsLayer) {
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, entry.Alpha / 255.0);
  }
  cairo_restore(cr);
  impl_->Clipped = entry.Clipped;
  impl_->Whole = entry.Whole;
  impl_->Cutting = entry.Cutting;
  impl_->Scrolled = entry.Scrolled;
  impl_->ClipChanged();
}

void Canvas::RestoreToCount(int count) {
  while (SaveCount() > std::max(count, 1)) Restore();
}

int Canvas::SaveCount() const {
  return static_cast<int>(impl_->Saves.size()) + 1;
}

// Cairo refuses a singular matrix by failing the context for good; a singular transform can show
// nothing anyway, so instead everything is clipped away until the next Restore.
static void ApplyMatrix(detail::CanvasImpl& impl, const cairo_matrix_t& m) {
  cairo_t* cr = impl.Cr;
  cairo_matrix_t probe = m;
  if (cairo_matrix_invert(&probe) != CAIRO_STATUS_SUCCESS) {
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, 0, 0);
    cairo_clip(cr);
    impl.Clipped = true;
    impl.Whole.Count = 0;
    impl.ClipChanged();
    return;
  }
  cairo_set_matrix(cr, &m);
}

void Canvas::Translate(float dx, float dy) {
  if (auto* print = impl_->Folding(detail::DrawFingerprint::Call::Translate)) print->Float(dx).Float(dy);
  cairo_translate(impl_->Cr, dx, dy);
}
void Canvas::Scale(float sx, float sy) {
  Concat(Matrix::CreateScale(sx, sy));
}
void Canvas::Rotate(float degrees) {
  Concat(Matrix::CreateRotationDegrees(degrees));
}
void Canvas::Concat(const Matrix& m) {
  SetMatrix(Matrix::Concat(TotalMatrix(), m));
}

void Canvas::SetMatrix(const Matrix& m) {
  if (auto* print = impl_->Folding(detail::DrawFingerprint::Call::SetMatrix)) print->Add(m);
  cairo_matrix_t cm{m.ScaleX, m.SkewY, m.SkewX, m.ScaleY, m.TransX, m.TransY};
  ApplyMatrix(*impl_, cm);
}

Matrix Canvas::TotalMatrix() const {
  cairo_matrix_t m;
  cairo_get_matrix(impl_->Cr, &m);
  return {static_cast<float>(m.xx), static_cast<float>(m.xy), static_cast<float>(m.x0),
          static_cast<float>(m.yx), static_cast<float>(m.yy), static_cast<float>(m.y0)};
}

void Canvas::ClipRect(const Rect& rect, bool antialias) {
  if (auto* print = impl_->Folding(detail::DrawFingerprint::Call::ClipRect)) print->Add(rect).Word(antialias);
  Path path;
  path.AddRect(rect);
  ClipShape(*impl_, path, antialias);
  NarrowWhole(*impl_, {rect.Sorted()});
  NarrowCutting(rect.Sorted());
}

void Canvas::ClipRoundRect(const Rect& rect, float rx, float ry, bool antialias) {
  if (auto* print = impl_->Folding(detail::DrawFingerprint::Call::ClipRoundRect))
    print->Add(rect).Float(rx).Float(ry).Word(antialias);
  Path path;
  path.AddRoundRect(rect, rx, ry);
  ClipShape(*impl_, path, antialias);
  // A corner's curve never leaves its box, so the cross between the corners is inside whole; radii too
  // large for the rectangle, shrunk when drawn, only make the cross smaller.
  const Rect r = rect.Sorted();
  const float x = std::isfinite(rx) ? std::max(rx, 0.0f) : 0, y = std::isfinite(ry) ? std::max(ry, 0.0f) : 0;
  NarrowWhole(*impl_, {r.Inflate(-x, 0), r.Inflate(0, -y)});
  NarrowCutting(r);
}

void Canvas::ClipPath(const Path& path, bool antialias) {
  if (auto* print = impl_->Folding(detail::DrawFingerprint::Call::ClipPath)) print->Add(path).Word(antialias);
  ClipShape(*impl_, path, antialias);
  impl_->Whole.Count = 0;
  NarrowCutting(path.Bounds());
}

void Canvas::ClipViewport(const Rect& rect, float radius) {
  viewport_ = true;
  if (radius > 0)
    ClipRoundRect(rect, radius, radius, true);
  else
    ClipRect(rect);
  viewport_ = false;
}

void Canvas::NarrowCutting(const Rect& rect) {
  if (!impl_->Recorder) return;
  Rect& kept = viewport_ ? impl_->Scrolled : impl_->Cutting;
  const Rect device = TotalMatrix().MapRect(rect);
  const Rect narrowed = kept.Intersect(device);
  // An empty clip shows nothing: kept as an empty box where it lies.
  kept = narrowed.IsEmpty() ? Rect{device.Left, device.Top, device.Left, device.Top} : narrowed;
}

void Canvas::SetRecorder(DrawRecorder* recorder) {
  impl_->Recorder = recorder;
  impl_->Cutting = detail::CanvasImpl::Unclipped();
  impl_->Scrolled = detail::CanvasImpl::Unclipped();
}

DrawRecorder* Canvas::Recorder() const {
  return impl_->Recorder;
}

void Canvas::RecordRun(std::string_view text, const Font& font, const Rect& ink, float x, float y) {
  const float s = font.Size();
  const Rect box{x + ink.Left * s, y + ink.Top * s, x + ink.Right * s, y + ink.Bottom * s};
  if (box.IsEmpty()) return;
  DrawRecorder::Run run;
  run.Text = std::string(text);
  run.Face = font.Typeface().get();
  run.Ink = TotalMatrix().MapRect(box);
  run.Clip = impl_->Cutting;
  run.View = impl_->Scrolled;
  run.Owner = impl_->Recorder->Owner();
  impl_->Recorder->AddRun(std::move(run));
}

// Only a plain opaque fill hides what lies under it; a rounded one is counted without its corners.
void Canvas::RecordCover(const Rect& rect, float inset, const Paint& paint) {
  if (paint.Style != PaintStyle::Fill || paint.Shader || paint.Color.Alpha() != 255 || paint.BlurSigma > 0)
    return;
  const Rect inner = rect.Sorted().Inflate(-inset, -inset);
  if (inner.IsEmpty()) return;
  impl_->Recorder->AddCover(TotalMatrix().MapRect(inner).Intersect(DeviceClipBounds()));
}

void Canvas::ClipOutCovered(const Rect& rect) {
  if (auto* print = impl_->Folding(detail::DrawFingerprint::Call::ClipOutCovered)) print->Add(rect);
  detail::CanvasImpl& impl = *impl_;
  const std::optional<std::array<int, 4>> covered = WholeDevicePixels(impl.Cr, rect.Sorted());
  if (!covered) return;
  // Only where the clip lets pixels through whole: at the edge of an anti-aliased clip the fill is
  // blended in part over what lies under it.
  std::vector<std::array<int, 4>> holes;
  for (int i = 0; i < impl.Whole.Count; ++i) {
    const std::array<int, 4>& whole = impl.Whole.Rects[static_cast<std::size_t>(i)];
    const std::array<int, 4> hole = {std::max(whole[0], (*covered)[0]), std::max(whole[1], (*covered)[1]),
                                     std::min(whole[2], (*covered)[2]), std::min(whole[3], (*covered)[3])};
    if (hole[0] < hole[2] && hole[1] < hole[3]) holes.push_back(hole);
  }
  if (holes.empty()) return;
  cairo_t* cr = impl.Cr;
  cairo_matrix_t ctm;
  cairo_get_matrix(cr, &ctm);
  const cairo_antialias_t antialias = cairo_get_antialias(cr);
  const cairo_fill_rule_t rule = cairo_get_fill_rule(cr);
  // In device pixels: each hole is whole pixels and so is the frame round it, so the clip stays a set
  // of boxes. Each hole goes on its own, as the rectangles of the whole area may overlap.
  cairo_identity_matrix(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  for (const std::array<int, 4>& hole : holes) {
    double x0, y0, x1, y1;
    cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
    const double left = std::min(std::floor(x0), double(hole[0])) - 1,
                 top = std::min(std::floor(y0), double(hole[1])) - 1;
    const double right = std::max(std::ceil(x1), double(hole[2])) + 1,
                 bottom = std::max(std::ceil(y1), double(hole[3])) + 1;
    cairo_new_path(cr);
    cairo_rectangle(cr, left, top, right - left, bottom - top);
    cairo_rectangle(cr, hole[0], hole[1], hole[2] - hole[0], hole[3] - hole[1]);
    cairo_clip(cr);
    impl.Whole.Subtract(hole);
  }
  cairo_set_fill_rule(cr, rule);
  cairo_set_antialias(cr, antialias);
  cairo_set_matrix(cr, &ctm);
  impl.Clipped = true;
  impl.ClipChanged();
}

Rect Canvas::DeviceClipBounds() const {
  double x0, y0, x1, y1;
  cairo_clip_extents(impl_->Cr, &x0, &y0, &x1, &y1);
  Rect user{static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1), static_cast<float>(y1)};
  Rect device = TotalMatrix().MapRect(user);
  return device.IsEmpty() ? Rect{} : device;
}

void Canvas::Clear(Color color) {
  if (auto* print = impl_->Folding(detail::DrawFingerprint::Call::Clear);
      print && !print->Word(color.Argb).Draws())
    return;
  cairo_t* cr = impl_->Cr;
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgba(cr, color.Red() / 255.0, color.Green() / 255.0, color.Blue() / 255.0,
                        color.Alpha() / 255.0);
  cairo_paint(cr);
  cairo_restore(cr);
}

void Canvas::DrawRect(const Rect& rect, const Paint& paint) {
  ++FrameWork::Counting().Paths;
  if (auto* print = impl_->Folding(detail::DrawFingerprint::Call::Rect);
      print && !print->Add(rect).Add(paint).Draws())
    return;
  Rect r = rect.Sorted();
  if (detail::IsInvisible(paint)) return;
  if (impl_->Recorder) RecordCover(r, 0, paint);
  // Panels, rows and cells: most of a frame's rectangles are plain fills.
  if (FillRectDirect(*impl_, r.Left, r.Top, r.Width(), r.Height(), paint)) return;
  Draw(impl_->Cr, paint, paint.Style, CAIRO_FILL_RULE_WINDING,
       [&](cairo_t* c) { cairo_rectangle(c, r.Left, r.Top, r.Width(), r.Height()); });
}

void Canvas::DrawRoundRect(const Rect& rect, float rx, float ry, const Paint& paint) {
  ++FrameWork::Counting().Paths;
  if (auto* print = impl_->Folding(detail::DrawFingerprint::Call::RoundRect);
      print && !print->Add(rect).Float(rx).Float(ry).Add(paint).Draws())
    return;
  if (impl_->Recorder && !detail::IsInvisible(paint)) RecordCover(rect, std::max(rx, ry) * 0.3f, paint);
  DrawRoundRectObject(*impl_, rect, rx, ry, paint);
}

void Canvas::DrawOval(const Rect& oval, const Paint& paint) {
  ++FrameWork::Counting().Paths;
  if (auto* print = impl_->Folding(detail::DrawFingerprint::Call::Oval);
      print && !print->Add(oval).Add(paint).Draws())
    return;
  Path path;
  path.AddOval(oval);
  DrawPathObject(*impl_, path, paint, paint.Style);
}

void Canvas::DrawCircle(float cx, float cy, float radius, const Paint& paint) {
  if (!(radius > 0)) return;
  DrawOval({cx - radius, cy - radius, cx + radius, cy + radius}, paint);
}

void Canvas::DrawArc(const Rect& oval, float startAngle, float sweepAngle, bool useCenter,
                     const Paint& paint) {
  if (auto* print = impl_->Folding(detail::DrawFingerprint::Call::Arc);
      print && !print->Add(oval).Float(startAngle).Float(sweepAngle).Word(useCenter).Add(paint).Draws())
    return;
  Path path;
  if (useCenter) {
    Rect o = oval.Sorted();
    path.MoveTo(o.MidX(), o.MidY());
    path.ArcTo(o, startAngle, sweepAngle, false);
    path.Close();
  } else {
    path.AddArc(oval, startAngle, sweepAngle);
  }
  DrawPathObject(*impl_, path, paint, paint.Style);
}

void Canvas::DrawLine(float x0, float y0, float x1, float y1, const Paint& paint) {
  ++FrameWork::Counting().Paths;
  if (auto* print = impl_->Folding(detail::DrawFingerprint::Call::Line);
      print && !print->Float(x0).Float(y0).Float(x1).Float(y1).Add(paint).Draws())
    return;
  Draw(impl_->Cr, paint, PaintStyle::Stroke, CAIRO_FILL_RULE_WINDING, [&](cairo_t* c) {
    cairo_move_to(c, x0, y0);
    cairo_line_to(c, x1, y1);
  });
}

void Canvas::DrawPath(const Path& path, const Paint& paint) {
  ++FrameWork::Counting().Paths;
  if (auto* print = impl_->Folding(detail::DrawFingerprint::Call::Path);
      print && !print->Add(path).Add(paint).Draws())
    return;
  DrawPathObject(*impl_, path, paint, paint.Style);
}

void Canvas::DrawImage(const Image& image, const Rect& dest, SamplingOptions sampling) {
  ++FrameWork::Counting().Paths;
  if (auto* print = impl_->Folding(detail::DrawFingerprint::Call::Image);
      print && !print->Add(image).Add(dest).Add(sampling).Draws())
    return;
  Rect d = dest.Sorted();
  if (d.IsEmpty()) return;
  cairo_t* cr = impl_->Cr;
  // At its own size on whole pixels every sampling gives the image's own pixels.
  if (DrawImageByPixels(*impl_, image, d)) return;
  cairo_save(cr);
  cairo_translate(cr, d.Left, d.Top);
  cairo_scale(cr, d.Width() / image.Width(), d.Height() / image.Height());
  cairo_surface_t* source = detail::SourceFor(cr, image.Impl().Surface);
  cairo_set_source_surface(cr, source, 0, 0);
  cairo_surface_destroy(source);  // the pattern holds it
  cairo_pattern_t* pattern = cairo_get_source(cr);
  // Mipmapped sampling averages the covered pixels when shrinking; Cairo's GOOD filter does that.
  cairo_pattern_set_filter(pattern, sampling.Filter == FilterMode::Nearest ? CAIRO_FILTER_NEAREST
                                    : sampling.Mipmap == MipmapMode::None  ? CAIRO_FILTER_BILINEAR
                                                                           : CAIRO_FILTER_GOOD);
  // Edge pixels repeat outwards instead of fading into transparency.
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  cairo_rectangle(cr, 0, 0, image.Width(), image.Height());
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
  cairo_fill(cr);
  cairo_restore(cr);
}

void Canvas::DrawImageRect(const Image& image, const Rect& source, const Rect& dest, SamplingOptions sampling,
                           uint8_t alpha) {
  if (auto* print = impl_->Folding(detail::DrawFingerprint::Call::ImageRect);
      print && !print->Add(image).Add(source).Add(dest).Add(sampling).Word(alpha).Draws())
    return;
  detail::PaintImagePiece(impl_->Cr, image, source, dest, sampling, alpha, true);
}

void Canvas::DrawText(std::string_view text, float x, float y, TextAlign align, const Font& font,
                      const Paint& paint) {
  if (auto* print = impl_->Folding(detail::DrawFingerprint::Call::Text);
      print && !print->Text(text)
                    .Float(x)
                    .Float(y)
                    .Word(static_cast<std::uint64_t>(align))
                    .Add(font)
                    .Add(paint)
                    .Draws())
    return;
  if (text.empty() || font.Size() <= 0 || detail::IsInvisible(paint)) return;
  auto run = ShapedRunCache::Shared().Get(*font.Typeface(), text);
  float width = run->Advance * font.Size();
  if (align == TextAlign::Center) x -= width / 2;
  if (align == TextAlign::Right) x -= width;
  if (impl_->Recorder)
    RecordRun(text, font, run->InkBounds(), x, y);
  else if (DrawRecorder::AnyLive())
    DrawRecorder::CountUnseen();
  detail::DrawShapedRun(*impl_, run, font, x, y, paint);
}

void Canvas::DrawTextHalo(std::string_view text, float x, float y, const Font& font, float radius,
                          const Paint& paint) {
  if (auto* print = impl_->Folding(detail::DrawFingerprint::Call::TextHalo);
      print && !print->Text(text).Float(x).Float(y).Add(font).Float(radius).Add(paint).Draws())
    return;
  if (text.empty() || font.Size() <= 0 || detail::IsInvisible(paint)) return;
  detail::DrawShapedRunHalo(*impl_, ShapedRunCache::Shared().Get(*font.Typeface(), text), font, x, y, paint,
                            radius);
}

void Canvas::DrawTextBlob(const TextBlob& blob, float x, float y, const Paint& paint) {
  if (auto* print = impl_->Folding(detail::DrawFingerprint::Call::TextBlob);
      print && !(blob.RunPtr() ? print->Add(*blob.RunPtr()) : print->Word(0))
                    .Add(blob.Font())
                    .Float(x)
                    .Float(y)
                    .Add(paint)
                    .Draws())
    return;
  if (!detail::IsInvisible(paint) && blob.Font().Size() > 0) {
    if (impl_->Recorder)
      RecordRun("(shaped run)", blob.Font(), blob.RunPtr()->InkBounds(), x, y);
    else if (DrawRecorder::AnyLive())
      DrawRecorder::CountUnseen();
  }
  detail::DrawShapedRun(*impl_, blob.RunPtr(), blob.Font(), x, y, paint);
}

}  // namespace tirsane::gfx
