/*
 * Translates a paint into state on a Cairo context. SetSource picks between a plain colour, an
 * image shader and a linear gradient, and SetStrokeState sets caps, joins, miter limit and dashes.
 * PremultipliedSource stands apart: it works out a solid colour as one pixel word without touching
 * a context. Patterns take the context's matrix at the moment they are set, so the matrix must be
 * in place before SetSource.
 */
#include "tirsane/gfx/detail/CairoPaint.h"

#include <vector>

#include "tirsane/gfx/Image.h"
#include "tirsane/gfx/detail/CanvasImpl.h"
#include "tirsane/gfx/detail/ImageImpl.h"

namespace tirsane::gfx::detail {

// The high byte is cut off, not rounded, so results can be one lower than Premultiply's. A channel
// of 3 at alpha 128 gives 387 in 16 bits and 387 >> 8 = 1, where Premultiply rounds to 2.
std::uint32_t PremultipliedSource(Color c) {
  const double alpha = c.Alpha() / 255.0;
  auto channel = [alpha](double value) {
    return static_cast<std::uint32_t>(static_cast<std::uint16_t>(value * alpha * 65535.0 + 0.5) >> 8);
  };
  return (static_cast<std::uint32_t>(static_cast<std::uint16_t>(alpha * 65535.0 + 0.5) >> 8) << 24) |
         (channel(c.Red() / 255.0) << 16) | (channel(c.Green() / 255.0) << 8) | channel(c.Blue() / 255.0);
}

bool IsInvisible(const Paint& paint) {
  return !paint.Shader && paint.Color.Alpha() == 0;
}

namespace {

cairo_extend_t ExtendOf(TileMode mode) {
  return mode == TileMode::Repeat   ? CAIRO_EXTEND_REPEAT
         : mode == TileMode::Mirror ? CAIRO_EXTEND_REFLECT
                                    : CAIRO_EXTEND_PAD;
}

void SetImageSource(cairo_t* cr, const Shader& s, std::uint8_t alpha) {
  // SourceFor hands over a reference of our own; the pattern takes another, so ours is dropped at
  // once.
  cairo_surface_t* pixels = SourceFor(cr, s.ImageSource()->Impl().Surface);
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(pixels);
  cairo_surface_destroy(pixels);
  // The pattern's matrix takes user space to the image's pixels: the shader's matrix inverted, in double.
  const Matrix& m = s.ImageMatrix();
  // Cairo's field order is xx, yx, xy, yy, x0, y0, which is why SkewY comes before SkewX.
  cairo_matrix_t toUser{m.ScaleX, m.SkewY, m.SkewX, m.ScaleY, m.TransX, m.TransY};
  cairo_matrix_invert(&toUser);
  cairo_pattern_set_matrix(pattern, &toUser);
  cairo_pattern_set_extend(pattern, ExtendOf(s.Mode()));
  const SamplingOptions sampling = s.Sampling();
  // Nearest wins whatever the mipmap mode; mipmaps only choose between Cairo's bilinear and good
  // filters.
  cairo_pattern_set_filter(pattern, sampling.Filter == FilterMode::Nearest ? CAIRO_FILTER_NEAREST
                                    : sampling.Mipmap == MipmapMode::None  ? CAIRO_FILTER_BILINEAR
                                                                           : CAIRO_FILTER_GOOD);
  if (alpha == 255) {
    cairo_set_source(cr, pattern);
    cairo_pattern_destroy(pattern);
    return;
  }
  // A source has no alpha of its own: the image scaled by it over what the clip lets through instead.
  cairo_push_group(cr);
  // The group keeps the context's matrix, so the pattern lands where it would without the group.
  cairo_set_source(cr, pattern);
  cairo_paint_with_alpha(cr, alpha / 255.0);
  cairo_pattern_destroy(pattern);
  cairo_pop_group_to_source(cr);
}

}  // namespace

void SetSource(cairo_t* cr, const Paint& paint) {
  if (!paint.Shader) {
    const Color c = paint.Color;
    cairo_set_source_rgba(cr, c.Red() / 255.0, c.Green() / 255.0, c.Blue() / 255.0, c.Alpha() / 255.0);
    return;
  }
  const Shader& s = *paint.Shader;
  if (s.ImageSource()) {
    SetImageSource(cr, s, paint.Color.Alpha());
    return;
  }
  cairo_pattern_t* pattern = cairo_pattern_create_linear(s.Start().X, s.Start().Y, s.End().X, s.End().Y);
  // The paint's alpha scales the whole gradient, as the shader replaces only the colour.
  double alpha = paint.Color.Alpha() / 255.0;
  for (const Shader::Stop& stop : s.Stops()) {
    const Color c = stop.Color;
    // Cairo takes stops unpremultiplied, so only the alpha is scaled: a stop at 128 under a paint
    // at 128 gets about 0.25.
    cairo_pattern_add_color_stop_rgba(pattern, stop.Position, c.Red() / 255.0, c.Green() / 255.0,
                                      c.Blue() / 255.0, c.Alpha() / 255.0 * alpha);
  }
  cairo_pattern_set_extend(pattern, ExtendOf(s.Mode()));
  cairo_set_source(cr, pattern);
  cairo_pattern_destroy(pattern);
}

void SetStrokeState(cairo_t* cr, const Paint& paint, double dashScale) {
  cairo_set_line_cap(cr, paint.Cap == StrokeCap::Round    ? CAIRO_LINE_CAP_ROUND
                         : paint.Cap == StrokeCap::Square ? CAIRO_LINE_CAP_SQUARE
                                                          : CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr, paint.Join == StrokeJoin::Round   ? CAIRO_LINE_JOIN_ROUND
                          : paint.Join == StrokeJoin::Bevel ? CAIRO_LINE_JOIN_BEVEL
                                                            : CAIRO_LINE_JOIN_MITER);
  // Limits below 1 are raised to 1, the smallest ratio a miter join can have.
  cairo_set_miter_limit(cr, paint.MiterLimit > 1 ? paint.MiterLimit : 1);
  if (paint.PathEffect) {
    std::vector<double> dashes;
    // Phase and intervals take the same scale, so the pattern keeps its starting point: intervals
    // 4 and 2 at a scale of 0.5 become 2 and 1.
    for (float v : paint.PathEffect->Intervals()) dashes.push_back(v * dashScale);
    cairo_set_dash(cr, dashes.data(), static_cast<int>(dashes.size()), paint.PathEffect->Phase() * dashScale);
  } else {
    // Dashes persist in the context, so a solid stroke has to clear those of an earlier paint.
    cairo_set_dash(cr, nullptr, 0, 0);
  }
}

}  // namespace tirsane::gfx::detail
