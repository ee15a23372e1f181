#include "tirsane/controls/VectorPath.h"

#include <algorithm>
#include <exception>

#include "tirsane/gfx/Canvas.h"

namespace tirsane {

void VectorPath::SetData(std::string value) {
  CheckDrawThread();
  if (value == data_) return;
  data_ = std::move(value);
  path_.reset();
  try {
    path_ = gfx::Path::FromSvgPathData(data_);
  } catch (const std::exception&) {
    // Markup may carry broken data; the element then shows nothing.
  }
}

void VectorPath::OnDraw(gfx::Canvas& canvas) {
  if (!path_ || path_->IsEmpty()) return;
  gfx::Rect shape = path_->TightBounds();
  const gfx::Rect& b = Bounds();
  if (shape.Width() == 0 || shape.Height() == 0 || b.Width() == 0 || b.Height() == 0) return;
  float s = std::min(b.Width() / shape.Width(), b.Height() / shape.Height());

  int saved = canvas.Save();
  canvas.Translate(b.Left + (b.Width() - shape.Width() * s) / 2,
                   b.Top + (b.Height() - shape.Height() * s) / 2);
  canvas.Scale(s);
  canvas.Translate(-shape.Left, -shape.Top);
  if (auto fill = FillToDraw()) canvas.DrawPath(*path_, *fill);
  // The outline keeps its width in the element's pixels, whatever the path's scale.
  if (auto outline = OutlineToDraw()) {
    outline->StrokeWidth /= s;
    canvas.DrawPath(*path_, *outline);
  }
  canvas.RestoreToCount(saved);
}

}  // namespace tirsane
