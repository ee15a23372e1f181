/*
 * Keeps a sideways pan offset for content wider than the surface. Wheel and drag input change the
 * offset and call Layout again, where a derived class places its content by PanOffset. Drawing
 * clips the children to the surface and puts the scroll bar over them.
 */
#include "tirsane/markdown/PanSurface.h"

#include <algorithm>
#include <cmath>

#include "tirsane/gfx/Canvas.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

float PanSurface::Overflow() const {
  return std::max(0.0f, ContentWidth() - Bounds().Width());
}

float PanSurface::PanOffset() const {
  // Clamped on reading too, because the widths can change after offset_ was stored: with content
  // 600 wide, an offset of 200 reads as 100 once the surface grows to 500.
  return std::clamp(offset_, 0.0f, Overflow());
}

bool PanSurface::PanBy(float delta) {
  CheckDrawThread();
  const float old = PanOffset();
  const float next = std::clamp(old + delta, 0.0f, Overflow());
  // At either end of the range `next` equals `old`, so a further push returns false and skips the
  // layout.
  if (std::abs(next - old) < 0.01f) return false;
  offset_ = next;
  Layout();
  return true;
}

bool PanSurface::OnScroll(float deltaY, float deltaX, KeyModifiers modifiers) {
  if (Overflow() <= 0.5f) return false;
  float delta = 0;
  // Horizontal movement wins over Shift with vertical. The sign flips: a delta of -1 pans 40
  // pixels to the right.
  if (std::abs(deltaX) > 0.01f)
    delta = -WheelStep * deltaX;
  else if (HasFlag(modifiers, KeyModifiers::Shift))
    delta = -WheelStep * deltaY;
  if (delta == 0) return false;
  return PanBy(delta);
}

void PanSurface::OnPointerDown(const PointerEvent& e) {
  // A drag starts only in the bottom lane, and only when there is something to pan.
  if (Overflow() <= 0.5f || e.Position.Y < Bounds().Bottom - BarLane) return;
  dragging_ = true;
  dragX_ = e.Position.X;
  dragOffset_ = PanOffset();
}

void PanSurface::OnPointerMove(const PointerEvent& e) {
  const float width = Bounds().Width();
  if (!dragging_ || width <= 0) return;
  // Pointer travel is scaled from surface to content: at width 400 and content 800, moving 10
  // pixels pans 20. Measuring from the drag's start keeps clamped moves from adding up.
  offset_ = std::clamp(dragOffset_ + (e.Position.X - dragX_) * ContentWidth() / width, 0.0f, Overflow());
  Layout();
}

void PanSurface::OnPointerUp(const PointerEvent&) {
  dragging_ = false;
}

void PanSurface::Draw(gfx::Canvas& canvas) {
  const gfx::Rect& b = Bounds();
  if ((b.Width() <= 0 && b.Height() <= 0) || !IsVisible()) return;
  OnDraw(canvas);
  canvas.Save();
  canvas.ClipViewport(b);
  for (const auto& child : Children()) child->Draw(canvas);
  canvas.Restore();
  // Drawn after Restore, so the bar lies over the children and outside their clip.
  DrawScrollBar(canvas);
}

void PanSurface::DrawScrollBar(gfx::Canvas& canvas) {
  const gfx::Rect& b = Bounds();
  const float overflow = Overflow();
  // Also keeps the divisions by `overflow` and ContentWidth() below away from zero.
  if (overflow <= 0.5f || b.Width() <= 0) return;
  const ColorTokens& colors = Theme::Current()->Colors;
  const float top = b.Bottom - 7;
  const float bottom = b.Bottom - 3;
  const float trackLength = b.Width() - 6;
  canvas.DrawRoundRect(gfx::Rect::FromLTRB(b.Left + 3, top, b.Right - 3, bottom), 2, 2,
                       gfx::FillPaint(colors.Border.WithAlpha(102)));
  // For width 300 and content 600 the track is 294 and the thumb 147; an offset of 150 of 300 puts
  // the thumb 73.5 along its travel.
  const float thumb = std::max(24.0f, b.Width() / ContentWidth() * trackLength);
  const float left = b.Left + 3 + PanOffset() / overflow * std::max(0.0f, trackLength - thumb);
  canvas.DrawRoundRect(gfx::Rect::FromLTRB(left, top, left + thumb, bottom), 2, 2,
                       gfx::FillPaint(colors.TextMuted.WithAlpha(170)));
}

}  // namespace tirsane
