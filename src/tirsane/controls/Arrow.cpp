/*
 * Strokes a shaft between the two ends that LineEnds gives for the bounds, then fills the heads
 * from Heads in the same colour. Both work from the same bounds and direction, so tips and shaft
 * ends coincide.
 */
#include "tirsane/controls/Arrow.h"

#include <cmath>

#include "tirsane/controls/detail/ShapePaint.h"
#include "tirsane/gfx/Canvas.h"

namespace tirsane {

namespace {

// Tip at p pointing along the unit vector u; the base is 1.1 × length wide.
gfx::Path Head(gfx::Point p, gfx::Point u, float length) {
  // For a tip at (100, 0), u = (1, 0) and length 10, the base is (90, 0) and the corners are (90,
  // 5.5) and (90, -5.5).
  gfx::Point base = p - u * length;
  gfx::Point across = gfx::Point{-u.Y, u.X} * (0.55f * length);
  gfx::Path path;
  path.MoveTo(p.X, p.Y);
  path.LineTo(base.X + across.X, base.Y + across.Y);
  path.LineTo(base.X - across.X, base.Y - across.Y);
  path.Close();
  return path;
}

}  // namespace

std::vector<gfx::Path> Arrow::Heads() const {
  std::vector<gfx::Path> heads;
  LineEnds ends = LineEnds::Across(Bounds(), direction_);
  gfx::Point d = ends.End - ends.Start;
  float length = std::hypot(d.X, d.Y);
  // Written as a negated comparison so that a NaN length is turned away too, before the division.
  if (!(length >= 0.001f)) return heads;
  gfx::Point u = d * (1 / length);
  if (arrowEnd_) heads.push_back(Head(ends.End, u, headLength_));
  if (arrowStart_) heads.push_back(Head(ends.Start, u * -1, headLength_));
  return heads;
}

void Arrow::OnDraw(gfx::Canvas& canvas) {
  if (strokeWidth_ <= 0) return;
  gfx::Paint stroke = detail::ShapeStroke(*this, stroke_, strokeWidth_);
  stroke.Cap = gfx::StrokeCap::Round;
  LineEnds ends = LineEnds::Across(Bounds(), direction_);
  canvas.DrawLine(ends.Start.X, ends.Start.Y, ends.End.X, ends.End.Y, stroke);
  gfx::Paint fill = stroke;
  fill.Style = gfx::PaintStyle::Fill;
  for (const auto& head : Heads()) canvas.DrawPath(head, fill);
}

}  // namespace tirsane
