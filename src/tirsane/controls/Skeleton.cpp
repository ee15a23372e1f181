/*
 * Fills a rounded block and moves a translucent gradient band across it. Update advances phase_,
 * BandCentre turns it into a position, and OnDraw paints the band there and asks for the next
 * frame, which keeps the movement going.
 */
#include "tirsane/controls/Skeleton.h"

#include <cmath>

#include "tirsane/animation/FrameRequests.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/Shader.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

namespace {
constexpr float kHalfBand = 80;
}

void Skeleton::Update(float elapsedSeconds) {
  if (!Theme::Current()->Motion.IsReduced() && shimmerSeconds_ > 0) {
    // At 1.75 seconds a step of 0.35 adds 0.2, so 0.9 wraps to 0.1. fmod keeps the sign of its
    // input, hence the correction below.
    phase_ = std::fmod(phase_ + elapsedSeconds / shimmerSeconds_, 1.0f);
    if (phase_ < 0) phase_ += 1;
  }
  UiElement::Update(elapsedSeconds);
}

float Skeleton::BandCentre() const {
  const gfx::Rect& b = Bounds();
  // For a width of 200 the centre runs from Left - 80 to Left + 280, so the band is outside the
  // block when the phase wraps.
  return b.Left + (b.Width() + 2 * kHalfBand) * phase_ - kHalfBand;
}

void Skeleton::OnDraw(gfx::Canvas& canvas) {
  auto theme = Theme::Current();
  const gfx::Rect& b = Bounds();
  gfx::Paint paint = gfx::FillPaint(theme->Colors.SurfaceHover);
  canvas.DrawRoundRect(b, cornerRadius_, cornerRadius_, paint);
  if (theme->Motion.IsReduced()) return;
  if (shimmerSeconds_ > 0) FrameRequests::Next();

  float centre = BandCentre();
  gfx::Color surface = theme->Colors.Surface;
  paint.Color = gfx::Colors::White;  // the shader supplies the colour; white keeps its alpha whole
  paint.Shader =
      gfx::Shader::CreateLinearGradient({centre - kHalfBand, b.MidY()}, {centre + kHalfBand, b.MidY()},
                                        {surface.WithAlpha(0), surface.WithAlpha(176), surface.WithAlpha(0)});
  canvas.DrawRoundRect(b, cornerRadius_, cornerRadius_, paint);
}

}  // namespace tirsane
