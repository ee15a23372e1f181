#include "tirsane/gfx/detail/CairoPaint.h"

#include <vector>

namespace tirsane::gfx::detail {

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

void SetSource(cairo_t* cr, const Paint& paint) {
  if (!paint.Shader) {
    const Color c = paint.Color;
    cairo_set_source_rgba(cr, c.Red() / 255.0, c.Green() / 255.0, c.Blue() / 255.0, c.Alpha() / 255.0);
    return;
  }
  const Shader& s = *paint.Shader;
  cairo_pattern_t* pattern = cairo_pattern_create_linear(s.Start().X, s.Start().Y, s.End().X, s.End().Y);
  // The paint's alpha scales the whole gradient, as the shader replaces only the colour.
  double alpha = paint.Color.Alpha() / 255.0;
  for (const Shader::Stop& stop : s.Stops()) {
    const Color c = stop.Color;
    cairo_pattern_add_color_stop_rgba(pattern, stop.Position, c.Red() / 255.0, c.Green() / 255.0,
                                      c.Blue() / 255.0, c.Alpha() / 255.0 * alpha);
  }
  cairo_pattern_set_extend(pattern, s.Mode() == TileMode::Repeat   ? CAIRO_EXTEND_REPEAT
                                    : s.Mode() == TileMode::Mirror ? CAIRO_EXTEND_REFLECT
                                                                   : CAIRO_EXTEND_PAD);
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
  cairo_set_miter_limit(cr, paint.MiterLimit > 1 ? paint.MiterLimit : 1);
  if (paint.PathEffect) {
    std::vector<double> dashes;
    for (float v : paint.PathEffect->Intervals()) dashes.push_back(v * dashScale);
    cairo_set_dash(cr, dashes.data(), static_cast<int>(dashes.size()), paint.PathEffect->Phase() * dashScale);
  } else {
    cairo_set_dash(cr, nullptr, 0, 0);
  }
}

}  // namespace tirsane::gfx::detail
