#include "tirsane/controls/ProgressBar.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

void ProgressBar::SetValue(float value) {
  CheckDrawThread();
  if (minimum_ > maximum_) {
    throw base::ArgumentException("Set a Minimum that is not greater than Maximum before setting Value.",
                                  "value");
  }
  value_ = std::clamp(value, minimum_, maximum_);
}

gfx::Rect ProgressBar::FillRect() const {
  float range = maximum_ - minimum_;
  float f = range > 0 ? (value_ - minimum_) / range : 0;
  if (!(f > 0)) return {};
  // The range may have shrunk since Value was set; never fill past the track.
  f = std::min(f, 1.0f);
  const gfx::Rect& b = Bounds();
  // At least as wide as high, so even a small value shows a whole round cap.
  return gfx::Rect::FromXYWH(b.Left, b.Top, std::max(f * b.Width(), b.Height()), b.Height());
}

void ProgressBar::OnDraw(gfx::Canvas& canvas) {
  const ColorTokens& colors = Theme::Current()->Colors;
  const gfx::Rect& b = Bounds();
  float radius = b.Height() / 2;
  gfx::Paint paint = gfx::FillPaint(colors.TrackBackground);
  canvas.DrawRoundRect(b, radius, radius, paint);

  gfx::Rect fill = FillRect();
  if (fill.IsEmpty()) return;
  paint.Color = IsEffectivelyEnabled() ? fillColor_.value_or(colors.Accent) : colors.AccentDisabled;
  canvas.DrawRoundRect(fill, radius, radius, paint);
}

}  // namespace tirsane
