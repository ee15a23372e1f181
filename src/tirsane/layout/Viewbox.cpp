/*
 * Lays the content out unscaled at the viewbox's top left and applies the scale only to the
 * canvas, so the content's bounds differ from where it appears. Hit tests therefore answer with
 * the viewbox itself.
 */
#include "tirsane/layout/Viewbox.h"

#include <algorithm>

#include "tirsane/gfx/Canvas.h"

namespace tirsane {

void Viewbox::SetContent(std::shared_ptr<UiElement> content) {
  CheckDrawThread();
  ClearChildren();
  content_ = std::move(content);
  if (content_) AddChild(content_);
}

void Viewbox::Layout() {
  if (content_) {
    const gfx::Rect& b = Bounds();
    Place(*content_, gfx::Rect::FromXYWH(b.Left, b.Top, contentSize_.Width, contentSize_.Height));
    content_->SetPlacedThisFrame(true);
  }
  UiElement::Layout();
}

// Divides by the content size, so Draw rejects non-positive sizes first. A 200 by 100 box with 100
// by 100 content gives 2 and 1: Uniform takes 1, UniformToFill 2.
gfx::Point Viewbox::ContentScale() const {
  const gfx::Rect& b = Bounds();
  float sx = b.Width() / contentSize_.Width;
  float sy = b.Height() / contentSize_.Height;
  switch (stretch_) {
    case Stretch::None:
      return {1, 1};
    case Stretch::Fill:
      return {sx, sy};
    case Stretch::UniformToFill:
      return {std::max(sx, sy), std::max(sx, sy)};
    default:
      return {std::min(sx, sy), std::min(sx, sy)};
  }
}

void Viewbox::Draw(gfx::Canvas& canvas) {
  if (!content_ || contentSize_.Width <= 0 || contentSize_.Height <= 0 || !IsVisible()) return;
  const gfx::Rect& b = Bounds();
  gfx::Point scale = ContentScale();
  canvas.Save();
  canvas.ClipRect(b);
  // Scaling also multiplies the content's own left offset, hence the last term. With left 10,
  // width 300, content 100 and scale 2, the shift is 40, so the content spans 60 to 260.
  canvas.Translate(b.Left + (b.Width() - contentSize_.Width * scale.X) * 0.5f - b.Left * scale.X,
                   b.Top + (b.Height() - contentSize_.Height * scale.Y) * 0.5f - b.Top * scale.Y);
  canvas.Scale(scale.X, scale.Y);
  content_->Draw(canvas);
  canvas.Restore();
}

void Viewbox::OnDraw(gfx::Canvas&) {}

UiElement* Viewbox::FindElementAt(gfx::Point point) {
  return HitTest(point) ? this : nullptr;
}

UiElement* Viewbox::FindFocusableAt(gfx::Point) {
  return nullptr;
}

}  // namespace tirsane
