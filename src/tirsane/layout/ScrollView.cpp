#include "tirsane/layout/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "tirsane/gfx/Canvas.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

void ScrollView::SetContent(std::shared_ptr<UiElement> content) {
  ClearChildren();
  content_ = std::move(content);
  if (content_) AddChild(content_);
  scrollOffset_ = 0;
}

double ScrollView::ContentExtent() const {
  if (!content_) return 0;
  return virtualExtent_ ? virtualExtent_() : content_->Bounds().Height();
}

double ScrollView::MaxOffset() const {
  if (!content_) return 0;
  return std::max(0.0, ContentExtent() - Bounds().Height());
}

float ScrollView::ThumbHeight() const {
  float track = Bounds().Height() - 2 * TrackInset;
  if (!content_) return std::max(MinThumb, track);
  return std::max(MinThumb, static_cast<float>(track * Bounds().Height() / ContentExtent()));
}

gfx::Rect ScrollView::ThumbRect() const {
  const gfx::Rect& b = Bounds();
  float track = b.Height() - 2 * TrackInset;
  float height = ThumbHeight();
  double max = MaxOffset();
  float fraction = max > 0 ? static_cast<float>(std::clamp(scrollOffset_, 0.0, max) / max) : 0.0f;
  float top = b.Top + TrackInset + fraction * (track - height);
  return gfx::Rect::FromLTRB(b.Right - 9, top, b.Right - 4, top + height);
}

bool ScrollView::InBar(gfx::Point point) const {
  const gfx::Rect& b = Bounds();
  return gfx::Rect::FromLTRB(b.Right - BarWidth, b.Top, b.Right, b.Bottom).Contains(point.X, point.Y);
}

void ScrollView::ScrollIntoView(const gfx::Rect& rect) {
  const gfx::Rect& b = Bounds();
  double offset = scrollOffset_;
  if (rect.Bottom > b.Bottom) offset += rect.Bottom - b.Bottom;
  // The viewport has moved down by what was just added.
  double viewportTop = b.Top + (offset - scrollOffset_);
  if (rect.Top < viewportTop) offset -= viewportTop - rect.Top;
  scrollOffset_ = std::clamp(offset, 0.0, MaxOffset());
}

void ScrollView::Layout() {
  if (content_) {
    const gfx::Rect& b = Bounds();
    scrollOffset_ = std::nearbyint(std::clamp(scrollOffset_, 0.0, MaxOffset()));
    if (virtualExtent_) {
      // The content places its rows for the offset itself.
      Place(*content_, gfx::Rect::FromLTRB(
                           b.Left, b.Top, b.Left + std::max(0.0f, b.Width() - contentInsetRight_), b.Bottom));
      content_->SetPlacedThisFrame(true);
      UiElement::Layout();
      return;
    }
    const auto offset = static_cast<float>(scrollOffset_);
    float height = content_->Bounds().Height();
    if (fillViewport_) height = std::max(height, b.Height());
    float top = b.Top - offset;
    gfx::Rect slot = gfx::Rect::FromLTRB(b.Left, top, b.Left + std::max(0.0f, b.Width() - contentInsetRight_),
                                         top + height);
    Place(*content_, AlignInSlot(*content_, slot));
    content_->SetPlacedThisFrame(true);
  }
  UiElement::Layout();
}

void ScrollView::Draw(gfx::Canvas& canvas) {
  const gfx::Rect& b = Bounds();
  if ((b.Width() <= 0 && b.Height() <= 0) || !IsVisible()) return;
  OnDraw(canvas);
  canvas.Save();
  if (CornerRadius() > 0)
    canvas.ClipRoundRect(b, CornerRadius(), CornerRadius(), true);
  else
    canvas.ClipRect(b);
  for (std::size_t i = 0; i < Children().size(); ++i) Children()[i]->Draw(canvas);
  canvas.Restore();
  if (MaxOffset() > 0) {
    const ColorTokens& colors = Theme::Current()->Colors;
    gfx::Paint paint = gfx::FillPaint(dragging_ ? colors.TextMuted : colors.Border);
    canvas.DrawRoundRect(ThumbRect(), 2.5f, 2.5f, paint);
  }
}

UiElement* ScrollView::FindElementAt(gfx::Point point) {
  if (!IsVisible() || !Bounds().Contains(point.X, point.Y)) return nullptr;
  if (MaxOffset() > 0 && InBar(point)) return IsHitTestVisible() ? this : nullptr;
  return UiElement::FindElementAt(point);
}

UiElement* ScrollView::FindFocusableAt(gfx::Point point) {
  if (!Bounds().Contains(point.X, point.Y)) return nullptr;
  return UiElement::FindFocusableAt(point);
}

void ScrollView::ScrollToThumbTop(float thumbTop) {
  OnUserScrolled();
  const gfx::Rect& b = Bounds();
  float free = (b.Height() - 2 * TrackInset) - ThumbHeight();
  if (free <= 0) return;
  scrollOffset_ = MaxOffset() * std::clamp((thumbTop - (b.Top + TrackInset)) / free, 0.0f, 1.0f);
}

void ScrollView::OnPointerDown(const PointerEvent& e) {
  if (MaxOffset() <= 0 || !InBar(e.Position)) return;
  gfx::Rect thumb = ThumbRect();
  float y = e.Position.Y;
  if (y >= thumb.Top && y <= thumb.Bottom) {
    OnUserScrolled();
    grabOffset_ = y - thumb.Top;
  } else {
    // A press beside the thumb centres it under the pointer, then drags from there.
    grabOffset_ = thumb.Height() * 0.5f;
    ScrollToThumbTop(y - grabOffset_);
  }
  dragging_ = true;
}

void ScrollView::OnPointerMove(const PointerEvent& e) {
  if (dragging_ && IsPressed()) ScrollToThumbTop(e.Position.Y - grabOffset_);
}

void ScrollView::OnPointerUp(const PointerEvent&) {
  dragging_ = false;
}

bool ScrollView::OnScroll(float deltaY, float) {
  double max = MaxOffset();
  if (max <= 0) return false;
  OnUserScrolled();
  scrollOffset_ = std::clamp(scrollOffset_ - static_cast<double>(deltaY) * scrollSpeed_, 0.0, max);
  return true;
}

void ScrollView::OnUserScrolled() {}

}  // namespace tirsane
