#pragma once

#include <memory>

#include "tirsane/gfx/Color.h"
#include "tirsane/gfx/PathEffect.h"
#include "tirsane/gfx/Shader.h"

namespace tirsane::gfx {

enum class PaintStyle { Fill, Stroke, StrokeAndFill };
enum class StrokeCap { Butt, Round, Square };
enum class StrokeJoin { Miter, Round, Bevel };

// How a shape or text is drawn. A plain value: copy it and change what differs.
struct Paint {
  gfx::Color Color = Colors::Black;
  PaintStyle Style = PaintStyle::Fill;
  // 0 is a hairline: one device pixel wide whatever the canvas's scale.
  float StrokeWidth = 0;
  StrokeCap Cap = StrokeCap::Butt;
  StrokeJoin Join = StrokeJoin::Miter;
  float MiterLimit = 4;
  bool IsAntialias = false;
  // With IsAntialias: coverage from a coarser grid of samples (4 × 4 a pixel rather than 256 × 15). Long
  // thin strokes rasterise several times faster, their edges a little coarser; what the map's line layers
  // draw with. A backend with analytic coverage may ignore it.
  bool IsCoarseAntialias = false;
  // Replaces the colour's RGB when set; the colour's alpha still applies.
  std::shared_ptr<const gfx::Shader> Shader;
  std::shared_ptr<const gfx::PathEffect> PathEffect;
  // A normal (Gaussian) blur of the shape's coverage, sigma in local units; 0 = sharp. Shadows use it.
  float BlurSigma = 0;
};

// An anti-aliased fill in one colour: what nearly every control draws with.
inline Paint FillPaint(gfx::Color color) {
  Paint paint;
  paint.Color = color;
  paint.IsAntialias = true;
  return paint;
}

// An anti-aliased stroke of the given width, centred on the edge.
inline Paint StrokePaint(gfx::Color color, float width) {
  Paint paint = FillPaint(color);
  paint.Style = PaintStyle::Stroke;
  paint.StrokeWidth = width;
  return paint;
}

}  // namespace tirsane::gfx
