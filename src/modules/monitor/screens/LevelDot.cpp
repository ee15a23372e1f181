/*
 * Paints a level as a filled circle with optional text to its right, taking its colours from the
 * theme current when it draws.
 */
#include "modules/monitor/screens/LevelDot.h"

#include "tirsane/gfx/Canvas.h"
#include "tirsane/theme/Theme.h"

namespace modules::monitor {

tirsane::gfx::Color LevelDot::ColorFor(FaultLevel level, const tirsane::ColorTokens& colors) {
  switch (level) {
    case FaultLevel::Critical:
      return colors.StatusFail;
    case FaultLevel::Error:
      return colors.StatusMismatch;
    default:
      return colors.StatusWarnText;
  }
}

void LevelDot::OnDraw(tirsane::gfx::Canvas& canvas) {
  const auto& b = Bounds();
  // Written as negated comparisons so that a NaN size returns here too.
  if (!(b.Width() > 0) || !(b.Height() > 0)) return;
  auto theme = tirsane::Theme::Current();
  const float middle = b.Top + b.Height() / 2;
  canvas.DrawCircle(b.Left + 4, middle, 4, tirsane::gfx::FillPaint(ColorFor(level_, theme->Colors)));
  if (label_.empty()) return;
  // The circle spans 0 to 8, so text at 16 leaves a gap of 8; at size 12.5 its y is 4.375 below
  // the middle.
  canvas.DrawText(label_, b.Left + 16, middle + 0.35f * fontSize_, theme->Typography.Font(fontSize_),
                  tirsane::gfx::FillPaint(theme->Colors.Text));
}

}  // namespace modules::monitor
