/*
 * Shows content through a movable, scalable window: pan_ is the content point at the viewport's
 * origin and zoom_ the screen pixels per content unit. ToContent and ToScreen convert with these
 * two, and Draw applies the same mapping to the canvas, so pointer positions and pixels agree.
 * Changes go through SetZoom and SetPan, which drop no-op changes and raise the events. A press
 * picks a gesture (pan, marquee or none) that decides what the following moves mean until the
 * release resets it; with none, the content hooks get them.
 */
#include "tirsane/controls/ZoomPanSurface.h"

#include <algorithm>
#include <cmath>

#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/Path.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

namespace {

// Travel in screen pixels (|dx| + |dy|) beyond which a press on empty space is a pan, not a click.
constexpr float kClickSlop = 3;
// A marquee smaller than this (width + height, content units) is a click.
constexpr float kMinMarquee = 4;
// Content pixels per unit of horizontal wheel travel, before zoom.
constexpr float kWheelPanStep = 40;

}  // namespace

ZoomPanSurface::ZoomPanSurface() {
  SetIsFocusable(true);
}

void ZoomPanSurface::SetZoom(float value) {
  CheckDrawThread();
  // max-of-min rather than std::clamp: a maximum below the minimum must not be undefined behaviour.
  float clamped = std::max(minZoom_, std::min(maxZoom_, value));
  if (std::fabs(clamped - zoom_) < 0.0001f) return;
  zoom_ = clamped;
  zoomChanged_.Invoke();
}

void ZoomPanSurface::SetMinZoom(float value) {
  CheckDrawThread();
  // The 0.01 floor keeps zoom_ above zero, since the conversions divide by it. The maximum is
  // pushed up with the minimum, and re-applying the current zoom pulls it into the new range.
  minZoom_ = std::max(0.01f, value);
  if (maxZoom_ < minZoom_) maxZoom_ = minZoom_;
  SetZoom(zoom_);
}

void ZoomPanSurface::SetMaxZoom(float value) {
  CheckDrawThread();
  maxZoom_ = value;
  SetZoom(zoom_);
}

void ZoomPanSurface::SetPan(gfx::Point value) {
  CheckDrawThread();
  if (value == pan_) return;
  pan_ = value;
  if (panChanged_) panChanged_(pan_);
}

gfx::Rect ZoomPanSurface::Viewport() const {
  const gfx::Rect& b = Bounds();
  return gfx::Rect::FromXYWH(b.Left, b.Top, std::max(0.0f, b.Width()), std::max(0.0f, b.Height()));
}

gfx::Size ZoomPanSurface::ViewportSize() const {
  return {std::max(1.0f, Bounds().Width()), std::max(1.0f, Bounds().Height())};
}

gfx::Point ZoomPanSurface::ToContent(gfx::Point screen) const {
  gfx::Point origin = ViewportOrigin();
  return {(screen.X - origin.X) / zoom_ + pan_.X, (screen.Y - origin.Y) / zoom_ + pan_.Y};
}

gfx::Point ZoomPanSurface::ToScreen(gfx::Point content) const {
  gfx::Point origin = ViewportOrigin();
  return {(content.X - pan_.X) * zoom_ + origin.X, (content.Y - pan_.Y) * zoom_ + origin.Y};
}

float ZoomPanSurface::Snap(float coordinate) const {
  // Written so that a NaN unit also returns the coordinate untouched. With a unit of 10, 27
  // becomes 30; a tie such as 25 goes to the even multiple, 20, in the default rounding mode.
  if (!(snapUnit_ > 1)) return coordinate;
  return std::nearbyint(coordinate / snapUnit_) * snapUnit_;
}

void ZoomPanSurface::ZoomAbout(gfx::Point screen, float newZoom) {
  CheckDrawThread();
  // Read before the zoom changes: this content point must stay under the screen point. The pan
  // then uses zoom_, not newZoom, because SetZoom may have clamped it. From pan 0 and zoom 1,
  // doubling at 100 pixels from the origin gives a pan of 100 - 50 = 50.
  gfx::Point content = ToContent(screen);
  SetZoom(newZoom);
  gfx::Point origin = ViewportOrigin();
  SetPan({content.X - (screen.X - origin.X) / zoom_, content.Y - (screen.Y - origin.Y) / zoom_});
}

void ZoomPanSurface::CenterOn(gfx::Point content) {
  CheckDrawThread();
  gfx::Size size = ViewportSize();
  SetPan({content.X - size.Width / zoom_ / 2, content.Y - size.Height / zoom_ / 2});
}

void ZoomPanSurface::FitToView(float padding, float minimumZoom) {
  CheckDrawThread();
  const gfx::Rect& b = Bounds();
  // Without a real size there is nothing to fit to, so the request is kept for Layout; a later one
  // replaces it.
  if (!(b.Width() > 1) || !(b.Height() > 1)) {
    fitPending_ = true;
    pendingPadding_ = padding;
    pendingMinimumZoom_ = minimumZoom;
    return;
  }
  gfx::Rect content = ContentBounds();
  if (!(content.Width() > 0) || !(content.Height() > 0)) return;
  // Padding is in content units and is shared by both sides. For 800 by 600 bounds, content of
  // 1500 by 500 and padding 100, the ratios are 0.5 and 1, so the fit is 0.5.
  float fit = std::min(b.Width() / (content.Width() + padding), b.Height() / (content.Height() + padding));
  if (fit >= minimumZoom) {
    SetZoom(fit);
    CenterOn({content.MidX(), content.MidY()});
    return;
  }
  // At the minimum the content no longer fits whole, so the view starts at its left edge, half the
  // padding before it, and keeps just the vertical centring.
  SetZoom(minimumZoom);
  CenterOn({content.MidX(), content.MidY()});
  SetPan({content.Left - padding / 2, Pan().Y});
}

void ZoomPanSurface::Layout() {
  const gfx::Rect& b = Bounds();
  if (fitPending_ && b.Width() > 1 && b.Height() > 1) {
    fitPending_ = false;
    FitToView(pendingPadding_, pendingMinimumZoom_);
  }
  UiElement::Layout();
}

void ZoomPanSurface::Draw(gfx::Canvas& canvas) {
  const gfx::Rect& b = Bounds();
  if (b.Width() <= 0 && b.Height() <= 0) return;
  // A hidden surface keeps its hidden subtree hidden, as every other element does.
  if (!IsVisible()) return;

  canvas.Save();
  canvas.ClipRect(b);
  OnDraw(canvas);
  canvas.Restore();

  canvas.Save();
  canvas.ClipViewport(Viewport());
  gfx::Point origin = ViewportOrigin();
  canvas.Translate(origin.X, origin.Y);
  canvas.Scale(zoom_);
  // A content point meets these calls in reverse order: pan, then scale, then origin, which is
  // ToScreen's formula.
  canvas.Translate(-pan_.X, -pan_.Y);
  if (showGrid_) DrawGrid(canvas);
  DrawContent(canvas);
  canvas.Restore();

  if (gesture_ == Gesture::Marquee) {
    gfx::Point a = ToScreen(marqueeStart_);
    gfx::Point c = ToScreen(marqueeCurrent_);
    gfx::Rect rect = gfx::Rect::FromLTRB(a.X, a.Y, c.X, c.Y).Sorted();
    gfx::Color accent = Theme::Current()->Colors.Accent;
    gfx::Paint fill = gfx::FillPaint(accent.WithAlpha(28));
    canvas.DrawRect(rect, fill);
    gfx::Paint stroke = gfx::StrokePaint(accent, 1);
    canvas.DrawRect(rect, stroke);
  }
}

void ZoomPanSurface::OnDraw(gfx::Canvas& canvas) {
  gfx::Paint paint;
  paint.Color = Theme::Current()->Colors.AppBackground;
  canvas.DrawRect(Bounds(), paint);
}

void ZoomPanSurface::DrawGrid(gfx::Canvas& canvas) const {
  if (gridSpacing_ < 4) return;
  const gfx::Rect viewport = Viewport();
  gfx::Point topLeft = ToContent({viewport.Left, viewport.Top});
  gfx::Point bottomRight = ToContent({viewport.Right, viewport.Bottom});
  gfx::Color border = Theme::Current()->Colors.Border;

  auto pass = [&](float spacing, std::uint8_t alpha) {
    // Lines nearer than 6 screen pixels are left out: at zoom 0.25 a spacing of 20 is 5 pixels and
    // disappears, while the fivefold pass, at 25, stays.
    if (spacing * zoom_ < 6) return;
    gfx::Paint paint;
    paint.Style = gfx::PaintStyle::Stroke;
    paint.StrokeWidth = 1 / zoom_;
    paint.Color = border.WithAlpha(alpha);
    // Lines are counted from an index rather than accumulated: far from the origin a float sum can
    // stop advancing. A pass never needs more lines than the viewport has 6-pixel steps. The lines of
    // one direction never touch (6 pixels apart at least), so stroking them as one path gives the
    // pixels of stroking them one by one, at a fraction of the cost.
    gfx::Path lines;
    const double first = std::floor(static_cast<double>(topLeft.X) / spacing);
    const int columns = static_cast<int>(viewport.Width() / 6) + 2;
    for (int i = 0; i < columns; ++i) {
      auto x = static_cast<float>((first + i) * spacing);
      if (!(x < bottomRight.X)) break;
      lines.MoveTo(x, topLeft.Y);
      lines.LineTo(x, bottomRight.Y);
    }
    if (!lines.IsEmpty()) canvas.DrawPath(lines, paint);
    lines.Reset();
    const double firstRow = std::floor(static_cast<double>(topLeft.Y) / spacing);
    const int rows = static_cast<int>(viewport.Height() / 6) + 2;
    for (int i = 0; i < rows; ++i) {
      auto y = static_cast<float>((firstRow + i) * spacing);
      if (!(y < bottomRight.Y)) break;
      lines.MoveTo(topLeft.X, y);
      lines.LineTo(bottomRight.X, y);
    }
    if (!lines.IsEmpty()) canvas.DrawPath(lines, paint);
  };
  pass(gridSpacing_, 34);
  pass(gridSpacing_ * 5, 70);
}

void ZoomPanSurface::DrawHostedChildren(gfx::Canvas& canvas) {
  const auto& children = Children();
  for (std::size_t i = 0; i < children.size(); ++i) children[i]->Draw(canvas);
}

UiElement* ZoomPanSurface::FindElementAt(gfx::Point point) {
  // Hosted children are not offered here; the surface takes the pointer itself and passes it on
  // through the content hooks.
  return HitTest(point) ? this : nullptr;
}

UiElement* ZoomPanSurface::FindFocusableAt(gfx::Point point) {
  return IsEffectivelyEnabled() && HitTest(point) ? this : nullptr;
}

void ZoomPanSurface::OnPointerDown(const PointerEvent& e) {
  downPosition_ = e.Position;
  lastPointer_ = e.Position;
  hasLastPointer_ = true;
  downModifiers_ = e.Modifiers;
  gesture_ = Gesture::None;
  moved_ = false;

  // The middle button pans whatever lies beneath. For other buttons the content has first claim,
  // then Shift or Control starts a marquee, and a plain right press is left with no gesture.
  if (e.Button != PointerButton::Middle) {
    gfx::Point content = ToContent(e.Position);
    if (OnContentPointerDown(e, content)) return;
    if (HasFlag(e.Modifiers, KeyModifiers::Shift) || HasFlag(e.Modifiers, KeyModifiers::Control)) {
      gesture_ = Gesture::Marquee;
      marqueeStart_ = content;
      marqueeCurrent_ = content;
      return;
    }
    if (e.Button == PointerButton::Right) return;
  }
  gesture_ = Gesture::Pan;
  panAtDown_ = pan_;
}

void ZoomPanSurface::OnPointerMove(const PointerEvent& e) {
  lastPointer_ = e.Position;
  hasLastPointer_ = true;
  switch (gesture_) {
    case Gesture::Pan: {
      float dx = e.Position.X - downPosition_.X;
      float dy = e.Position.Y - downPosition_.Y;
      // Once the slop is passed moved_ stays set, so dragging back to the start does not count as
      // a click. The pan is worked out from the press, not step by step, so rounding does not
      // build up.
      if (std::fabs(dx) + std::fabs(dy) > kClickSlop) moved_ = true;
      SetPan({panAtDown_.X - dx / zoom_, panAtDown_.Y - dy / zoom_});
      break;
    }
    case Gesture::Marquee:
      marqueeCurrent_ = ToContent(e.Position);
      break;
    case Gesture::None:
      if (IsPressed()) OnContentPointerMove(e, ToContent(e.Position));
      break;
  }
}

void ZoomPanSurface::OnPointerUp(const PointerEvent& e) {
  Gesture gesture = gesture_;
  gesture_ = Gesture::None;
  switch (gesture) {
    case Gesture::Pan:
      if (!moved_) ClearSelection();
      break;
    case Gesture::Marquee: {
      gfx::Rect rect =
          gfx::Rect::FromLTRB(marqueeStart_.X, marqueeStart_.Y, marqueeCurrent_.X, marqueeCurrent_.Y)
              .Sorted();
      if (rect.Width() + rect.Height() < kMinMarquee)
        ClearSelection();
      else
        OnMarqueeCommitted(rect);
      break;
    }
    case Gesture::None:
      OnContentPointerUp(e, ToContent(e.Position));
      break;
  }
}

bool ZoomPanSurface::OnScroll(float deltaY, float deltaX, KeyModifiers modifiers) {
  bool shift = HasFlag(modifiers, KeyModifiers::Shift);
  bool stepped = HasFlag(modifiers, KeyModifiers::Control) || HasFlag(modifiers, KeyModifiers::Super);
  if (!shift || stepped) {
    if (deltaY != 0 || deltaX == 0) {
      // Control or Super zooms by a fixed step per event, by sign; otherwise the factor follows
      // the travel, 1.2 for a deltaY of 2. A deltaY of -10 or lower makes the factor zero or
      // negative, which SetZoom turns into the minimum zoom.
      float factor = stepped ? (deltaY >= 0 ? wheelZoomStep_ : 1 / wheelZoomStep_) : 1 + 0.1f * deltaY;
      gfx::Point anchor = lastPointer_;
      if (!hasLastPointer_) {
        gfx::Size size = ViewportSize();
        anchor = {Bounds().Left + size.Width / 2, Bounds().Top + size.Height / 2};
      }
      ZoomAbout(anchor, zoom_ * factor);
    } else {
      PanHorizontally(deltaX);
    }
    return true;
  }
  PanHorizontally(deltaX != 0 ? deltaX : deltaY);
  return true;
}

void ZoomPanSurface::PanHorizontally(float amount) {
  // Dividing by zoom_ makes a unit of travel 40 screen pixels at any zoom: 20 content units at
  // zoom 2.
  SetPan({pan_.X - amount * kWheelPanStep / zoom_, pan_.Y});
}

bool ZoomPanSurface::OnContentPointerDown(const PointerEvent&, gfx::Point) {
  CheckDrawThread();
  // False lets the press become a pan or marquee; an override returning true keeps the gesture at
  // none, so moves and the release reach the content hooks.
  return false;
}

void ZoomPanSurface::OnContentPointerMove(const PointerEvent&, gfx::Point) {}
void ZoomPanSurface::OnContentPointerUp(const PointerEvent&, gfx::Point) {}

}  // namespace tirsane
