/*
 * Update advances the spin angle; OnDraw paints the full track, then an arc of 270 degrees at that
 * angle or one sized by Fraction. While spinning, each draw requests another frame.
 */
#include "tirsane/controls/ProgressRing.h"

#include <algorithm>
#include <cmath>

#include "tirsane/animation/FrameRequests.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

void ProgressRing::Update(float elapsedSeconds) {
  if (isIndeterminate_ && !Theme::Current()->Motion.IsReduced() && revolutionSeconds_ > 0) {
    // At 1.125 seconds a turn, half a second adds 160 degrees, so 300 becomes 460 and wraps to
    // 100.
    rotation_ = std::fmod(rotation_ + 360 / revolutionSeconds_ * elapsedSeconds, 360.0f);
    // fmod keeps the sign, so a negative angle is moved up into range.
    if (rotation_ < 0) rotation_ += 360;
  }
  UiElement::Update(elapsedSeconds);
}

float ProgressRing::Fraction() const {
  float range = maximum_ - minimum_;
  // Written as a negation so that a NaN range also gives 0.
  if (!(range > 0)) return 0;
  float f = (value_ - minimum_) / range;
  return std::isnan(f) ? 0 : std::clamp(f, 0.0f, 1.0f);
}

void ProgressRing::OnDraw(gfx::Canvas& canvas) {
  const gfx::Rect& b = Bounds();
  float r = std::min(b.Width(), b.Height()) / 2 - thickness_;
  if (!(r > 0)) return;
  const ColorTokens& colors = Theme::Current()->Colors;
  gfx::Paint paint = gfx::StrokePaint(colors.TrackBackground, thickness_);
  paint.Cap = gfx::StrokeCap::Round;
  canvas.DrawCircle(b.MidX(), b.MidY(), r, paint);

  paint.Color = IsEffectivelyEnabled() ? color_.value_or(colors.Accent) : colors.AccentDisabled;
  gfx::Rect oval = gfx::Rect::FromLTRB(b.MidX() - r, b.MidY() - r, b.MidX() + r, b.MidY() + r);
  if (isIndeterminate_) {
    canvas.DrawArc(oval, rotation_, 270, false, paint);
    if (!Theme::Current()->Motion.IsReduced() && revolutionSeconds_ > 0) FrameRequests::Next();
  } else if (float f = Fraction(); f > 0) {
    // -90 is twelve o'clock; a fraction of 0.25 sweeps 90 degrees.
    canvas.DrawArc(oval, -90, f * 360, false, paint);
  }
}

}  // namespace tirsane
