/*
 * Keeps one offset per axis, changed by the wheel, thumb drags, the setters and ScrollIntoView,
 * and turns both into a position for the content when Layout runs. The axes are linked: a
 * horizontal bar takes BarWidth from the viewport's height, which lengthens the vertical range.
 * MaxHorizontalOffset reads only widths, so ViewportHeight can call it without a cycle. A bar is
 * drawn and takes presses only while its axis has a range above zero.
 */
#include "tirsane/layout/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "tirsane/gfx/Canvas.h"
#include "tirsane/layout/ScrollBarMath.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

void ScrollView::SetContent(std::shared_ptr<UiElement> content) {
  CheckDrawThread();
  ClearChildren();
  content_ = std::move(content);
  if (content_) AddChild(content_);
  scrollOffset_ = 0;
  horizontalOffset_ = 0;
}

double ScrollView::ContentExtent() const {
  if (!content_) return 0;
  // With a virtual extent the content is laid out only as tall as the viewport, so its bounds do
  // not tell how far there is to scroll.
  return virtualExtent_ ? virtualExtent_() : content_->Bounds().Height();
}

void ScrollView::SetMinContentWidth(float value) {
  CheckDrawThread();
  // Only a finite minimum is stored, so MaxHorizontalOffset has to guard just the view's own
  // width.
  minContentWidth_ = std::isfinite(value) && value > 0 ? value : 0.0f;
}

double ScrollView::MaxOffset() const {
  if (!content_) return 0;
  return std::max(0.0, ContentExtent() - ViewportHeight());
}

float ScrollView::MaxHorizontalOffset() const {
  if (!content_) return 0;
  const float width = Bounds().Width() - contentInsetRight_;
  // A negative or non-finite width counts as 0. A minimum of 300 in a view with 200 free leaves
  // 100 to scroll.
  const float overflow = minContentWidth_ - (std::isfinite(width) ? std::max(0.0f, width) : 0.0f);
  return overflow > 0 ? overflow : 0.0f;
}

float ScrollView::ViewportHeight() const {
  const float height = Bounds().Height() - (MaxHorizontalOffset() > 0 ? BarWidth : 0.0f);
  return height > 0 ? height : 0.0f;
}

float ScrollView::ThumbHeight() const {
  float track = ViewportHeight() - 2 * TrackInset;
  // Without content the extent is 0, so this returns before the division below.
  if (!content_) return std::max(MinThumb, track);
  // The thumb takes the visible share of the track: a viewport of 100 has a track of 92, so
  // content of 400 gives 23, raised to 24 by MinThumb.
  return std::max(MinThumb, static_cast<float>(track * ViewportHeight() / ContentExtent()));
}

gfx::Rect ScrollView::ThumbRect() const {
  const gfx::Rect& b = Bounds();
  float track = ViewportHeight() - 2 * TrackInset;
  float height = ThumbHeight();
  double max = MaxOffset();
  // A stored offset can lie past the end until the next layout, so it is clamped here too, and the
  // thumb stays on its track.
  float fraction = max > 0 ? static_cast<float>(std::clamp(scrollOffset_, 0.0, max) / max) : 0.0f;
  float top = b.Top + TrackInset + fraction * (track - height);
  // The thumb is 5 wide and ends 4 short of the right edge, while presses count over the whole
  // BarWidth strip.
  return gfx::Rect::FromLTRB(b.Right - 9, top, b.Right - 4, top + height);
}

float ScrollView::HorizontalTrackLength() const {
  // The vertical bar keeps the corner.
  return Bounds().Width() - 2 * TrackInset - (MaxOffset() > 0 ? BarWidth : 0.0f);
}

gfx::Rect ScrollView::HorizontalThumbRect() const {
  const gfx::Rect& b = Bounds();
  const float viewport = std::max(0.0f, b.Width() - contentInsetRight_);
  // The content length passed is the viewport plus the sideways range, so the range Thumb works
  // out matches MaxHorizontalOffset.
  const ScrollBarMath::ThumbSpan thumb =
      ScrollBarMath::Thumb(b.Left + TrackInset, HorizontalTrackLength(), viewport,
                           viewport + MaxHorizontalOffset(), horizontalOffset_, MinThumb);
  return gfx::Rect::FromLTRB(thumb.Start, b.Bottom - 9, thumb.Start + thumb.Length, b.Bottom - 4);
}

bool ScrollView::InBar(gfx::Point point) const {
  const gfx::Rect& b = Bounds();
  // The strip stops at the viewport's bottom, so a press in the corner where both bars meet counts
  // for the horizontal one.
  return gfx::Rect::FromLTRB(b.Right - BarWidth, b.Top, b.Right, b.Top + ViewportHeight())
      .Contains(point.X, point.Y);
}

bool ScrollView::InHorizontalBar(gfx::Point point) const {
  const gfx::Rect& b = Bounds();
  return gfx::Rect::FromLTRB(b.Left, b.Bottom - BarWidth, b.Right, b.Bottom).Contains(point.X, point.Y);
}

void ScrollView::ScrollIntoView(const gfx::Rect& rect) {
  CheckDrawThread();
  const gfx::Rect& b = Bounds();
  double offset = scrollOffset_;
  const float bottom = b.Top + ViewportHeight();
  if (rect.Bottom > bottom) offset += rect.Bottom - bottom;
  // The viewport has moved down by what was just added.
  double viewportTop = b.Top + (offset - scrollOffset_);
  // Tested after the bottom edge so that the top wins. With a viewport from 0 to 100 at offset 0,
  // a rectangle from 150 to 300 first adds 200, then gives back 50, and its top lands on the
  // viewport's top at offset 150.
  if (rect.Top < viewportTop) offset -= viewportTop - rect.Top;
  scrollOffset_ = std::clamp(offset, 0.0, MaxOffset());
}

void ScrollView::BringIntoView(const gfx::Rect& rect) {
  // The difference to this value is taken after Layout has rounded the new offset, so the shift
  // passed outward matches where the content was placed.
  const double before = scrollOffset_;
  ScrollIntoView(rect);
  // The content is placed for the new offset at once: the next key may move the focus before a frame.
  if (scrollOffset_ != before) Layout();
  // An outer scroller shows the rectangle where this one's move has put it.
  UiElement::BringIntoView(rect.Offset(0, static_cast<float>(before - scrollOffset_)));
}

void ScrollView::Layout() {
  if (content_) {
    const gfx::Rect& b = Bounds();
    // The content or the view may have changed size since the offsets were stored, so both are
    // brought back into range before anything is placed by them.
    scrollOffset_ = std::nearbyint(std::clamp(scrollOffset_, 0.0, MaxOffset()));
    horizontalOffset_ = std::nearbyint(std::clamp(horizontalOffset_, 0.0f, MaxHorizontalOffset()));
    // A NaN offset would otherwise spread into the content's left edge.
    if (!std::isfinite(horizontalOffset_)) horizontalOffset_ = 0;
    const float left = b.Left - horizontalOffset_;
    const float width = std::max(std::max(0.0f, b.Width() - contentInsetRight_), minContentWidth_);
    if (virtualExtent_) {
      // The content places its rows for the offset itself.
      Place(*content_, gfx::Rect::FromLTRB(left, b.Top, left + width, b.Top + ViewportHeight()));
      content_->SetPlacedThisFrame(true);
      UiElement::Layout();
      return;
    }
    // A float holds every whole pixel only up to 16,777,216; taller content belongs in the virtual
    // branch above.
    const auto offset = static_cast<float>(scrollOffset_);
    // Filling the viewport reads the content's request, not its last height: a content stretched to a
    // taller viewport before would otherwise never shrink back with it.
    float height = fillViewport_ ? std::max(content_->SizeRequest().Height, ViewportHeight())
                                 : content_->Bounds().Height();
    float top = b.Top - offset;
    gfx::Rect slot = gfx::Rect::FromLTRB(left, top, left + width, top + height);
    Place(*content_, AlignInSlot(*content_, slot));
    content_->SetPlacedThisFrame(true);
  }
  UiElement::Layout();
}

void ScrollView::Draw(gfx::Canvas& canvas) {
  const gfx::Rect& b = Bounds();
  if ((b.Width() <= 0 && b.Height() <= 0) || !IsVisible()) return;
  OnDraw(canvas);
  // The clip lasts only until Restore, so it cuts the children but not the thumbs drawn
  // afterwards.
  canvas.Save();
  const gfx::Rect viewport = gfx::Rect::FromLTRB(b.Left, b.Top, b.Right, b.Top + ViewportHeight());
  canvas.ClipViewport(viewport, CornerRadius());
  for (std::size_t i = 0; i < Children().size(); ++i) Children()[i]->Draw(canvas);
  canvas.Restore();
  const ColorTokens& colors = Theme::Current()->Colors;
  if (MaxOffset() > 0) {
    gfx::Paint paint = gfx::FillPaint(dragging_ == Drag::Vertical ? colors.TextMuted : colors.Border);
    canvas.DrawRoundRect(ThumbRect(), 2.5f, 2.5f, paint);
  }
  if (MaxHorizontalOffset() > 0) {
    gfx::Paint paint = gfx::FillPaint(dragging_ == Drag::Horizontal ? colors.TextMuted : colors.Border);
    canvas.DrawRoundRect(HorizontalThumbRect(), 2.5f, 2.5f, paint);
  }
}

UiElement* ScrollView::FindElementAt(gfx::Point point) {
  if (!IsVisible() || !Bounds().Contains(point.X, point.Y)) return nullptr;
  // A shown bar wins over content beneath it. If the view itself takes no hits, the answer is null
  // rather than that content.
  if ((MaxOffset() > 0 && InBar(point)) || (MaxHorizontalOffset() > 0 && InHorizontalBar(point)))
    return IsHitTestVisible() ? this : nullptr;
  return UiElement::FindElementAt(point);
}

UiElement* ScrollView::FindFocusableAt(gfx::Point point) {
  // Content can reach past the view, so a point outside must not find an element that is scrolled
  // out of sight.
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

void ScrollView::ScrollToThumbLeft(float thumbLeft) {
  OnUserScrolled();
  const float free = HorizontalTrackLength() - HorizontalThumbRect().Width();
  // Written as a negated test so that NaN returns too, as does a thumb that fills its track.
  if (!(free > 0)) return;
  const float start = Bounds().Left + TrackInset;
  // With 60 of free track and a range of 120, a thumb 15 from the start gives an offset of 30.
  horizontalOffset_ = MaxHorizontalOffset() * std::clamp((thumbLeft - start) / free, 0.0f, 1.0f);
}

void ScrollView::OnPointerDown(const PointerEvent& e) {
  Drag drag = Drag::None;
  if (MaxOffset() > 0 && InBar(e.Position))
    drag = Drag::Vertical;
  else if (MaxHorizontalOffset() > 0 && InHorizontalBar(e.Position))
    drag = Drag::Horizontal;
  if (drag == Drag::None) return;
  const bool vertical = drag == Drag::Vertical;
  const gfx::Rect thumb = vertical ? ThumbRect() : HorizontalThumbRect();
  const float at = vertical ? e.Position.Y : e.Position.X;
  const float start = vertical ? thumb.Top : thumb.Left;
  const float length = vertical ? thumb.Height() : thumb.Width();
  if (at >= start && at <= start + length) {
    OnUserScrolled();
    // Remembers where the thumb was taken, so the first move does not make it jump to the pointer.
    grabOffset_ = at - start;
  } else {
    // A press beside the thumb centres it under the pointer, then drags from there.
    grabOffset_ = length * 0.5f;
    if (vertical)
      ScrollToThumbTop(at - grabOffset_);
    else
      ScrollToThumbLeft(at - grabOffset_);
  }
  dragging_ = drag;
}

void ScrollView::OnPointerMove(const PointerEvent& e) {
  if (!IsPressed()) return;
  if (dragging_ == Drag::Vertical) ScrollToThumbTop(e.Position.Y - grabOffset_);
  if (dragging_ == Drag::Horizontal) ScrollToThumbLeft(e.Position.X - grabOffset_);
}

void ScrollView::OnPointerUp(const PointerEvent&) {
  dragging_ = Drag::None;
}

bool ScrollView::OnScroll(float deltaY, float) {
  double max = MaxOffset();
  // False says the wheel was not used here. At either end of a real range the answer is still
  // true, although the offset stays put.
  if (max <= 0) return false;
  OnUserScrolled();
  // A positive delta scrolls towards the top: at speed 40, a delta of 1 takes offset 100 to 60.
  scrollOffset_ = std::clamp(scrollOffset_ - static_cast<double>(deltaY) * scrollSpeed_, 0.0, max);
  return true;
}

bool ScrollView::OnScroll(float deltaY, float deltaX, KeyModifiers modifiers) {
  float across = std::isfinite(deltaX) ? deltaX : 0.0f;
  // Shift redirects the wheel only when there is no horizontal delta; deltaY is then cleared so
  // one movement is not used on both axes.
  if (across == 0 && HasFlag(modifiers, KeyModifiers::Shift)) {
    across = deltaY;
    deltaY = 0;
  }
  bool moved = false;
  const float max = MaxHorizontalOffset();
  if (across != 0 && std::isfinite(across) && max > 0) {
    OnUserScrolled();
    horizontalOffset_ = std::clamp(horizontalOffset_ - across * scrollSpeed_, 0.0f, max);
    moved = true;
  }
  // The call stands left of the || so that a sideways move cannot skip the vertical one.
  if (deltaY != 0) moved = OnScroll(deltaY, 0) || moved;
  return moved;
}

void ScrollView::OnUserScrolled() {}

}  // namespace tirsane
