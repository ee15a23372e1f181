#include "tirsane/controls/RatingControl.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/Exceptions.h"
#include "base/NumberFormat.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/icons/IconRenderer.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

void RatingControl::SetValue(int value) {
  CheckDrawThread();
  value = std::clamp(value, 0, maximum_);
  if (value == value_) return;
  value_ = value;
  ValueChanged.Invoke(value);
}

void RatingControl::SetMaximum(int value) {
  CheckDrawThread();
  if (value < 1) {
    throw base::ArgumentOutOfRangeException("value", "A rating needs at least one star.");
  }
  maximum_ = value;
  if (value_ > maximum_) SetValue(maximum_);
}

int RatingControl::StarFromX(float x) const {
  int star = base::ClampToInteger<int>((x - Bounds().Left) / (starSize_ + spacing_)) + 1;
  return std::clamp(star, 1, maximum_);
}

void RatingControl::OnPointerDown(const PointerEvent& e) {
  starUnderPointer_ = StarFromX(e.Position.X);
  releasedStar_ = -1;
}

void RatingControl::OnPointerMove(const PointerEvent& e) {
  if (IsPressed()) starUnderPointer_ = StarFromX(e.Position.X);
}

void RatingControl::OnPointerUp(const PointerEvent&) {
  releasedStar_ = starUnderPointer_;
  starUnderPointer_ = -1;
}

void RatingControl::OnClick() {
  int candidate = starUnderPointer_ >= 0 ? starUnderPointer_ : releasedStar_;
  starUnderPointer_ = -1;
  releasedStar_ = -1;
  if (candidate < 0) return;
  if (allowClear_ && candidate == value_) candidate = 0;
  SetValue(candidate);
}

void RatingControl::OnDraw(gfx::Canvas& canvas) {
  const ColorTokens& c = Theme::Current()->Colors;
  const bool enabled = IsEffectivelyEnabled();
  const gfx::Rect& b = Bounds();
  const int shown = IsPressed() && starUnderPointer_ >= 0 ? starUnderPointer_ : value_;

  gfx::Paint fill = gfx::FillPaint(enabled ? c.Accent : c.AccentDisabled);
  for (int i = 0; i < maximum_; ++i) {
    gfx::Rect square = gfx::Rect::FromXYWH(b.Left + static_cast<float>(i) * (starSize_ + spacing_),
                                           b.MidY() - starSize_ / 2, starSize_, starSize_);
    if (i < shown) {
      const float g = std::min(square.Width(), square.Height());
      const float cx = square.MidX();
      const float cy = square.MidY() + 0.02f * g;
      gfx::Path star;
      for (int k = 0; k < 10; ++k) {
        const double angle = k * std::numbers::pi / 5 - std::numbers::pi / 2;
        const float r = (k % 2 == 0 ? 0.4f : 0.17f) * g;
        const float x = cx + r * static_cast<float>(std::cos(angle));
        const float y = cy + r * static_cast<float>(std::sin(angle));
        if (k == 0) {
          star.MoveTo(x, y);
        } else {
          star.LineTo(x, y);
        }
      }
      star.Close();
      canvas.DrawPath(star, fill);
    } else {
      IconRenderer::Draw(canvas, IconGlyph::Star, square, enabled ? c.TextMuted : c.TextDisabled, 1.4f);
    }
  }
}

}  // namespace tirsane
