#include "tirsane/controls/RegularPolygon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tirsane/gfx/Canvas.h"

namespace tirsane {

gfx::Path RegularPolygon::BuildPath() const {
  int n = sides_ < 4 ? 3 : sides_;
  float inset = std::clamp(pointInset_, 0.0f, 0.95f);
  if (std::isnan(pointInset_)) inset = 0;
  bool star = inset > 0;
  int count = star ? 2 * n : n;
  const gfx::Rect& b = Bounds();
  float cx = b.MidX(), cy = b.MidY(), rx = b.Width() / 2, ry = b.Height() / 2;
  gfx::Path path;
  for (int i = 0; i < count; ++i) {
    double a = i * 2 * std::numbers::pi / count - std::numbers::pi / 2;
    float f = star && i % 2 == 1 ? 1 - inset : 1;
    float x = cx + static_cast<float>(std::cos(a)) * rx * f;
    float y = cy + static_cast<float>(std::sin(a)) * ry * f;
    if (i == 0) {
      path.MoveTo(x, y);
    } else {
      path.LineTo(x, y);
    }
  }
  path.Close();
  return path;
}

void RegularPolygon::OnDraw(gfx::Canvas& canvas) {
  gfx::Path path = BuildPath();
  if (auto fill = FillToDraw()) canvas.DrawPath(path, *fill);
  if (auto outline = OutlineToDraw()) {
    outline->Join = gfx::StrokeJoin::Round;
    canvas.DrawPath(path, *outline);
  }
}

}  // namespace tirsane
