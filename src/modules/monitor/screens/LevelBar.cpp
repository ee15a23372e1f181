#include "modules/monitor/screens/LevelBar.h"

#include <algorithm>

#include "modules/monitor/screens/LevelDot.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/theme/Theme.h"

namespace modules::monitor {

void LevelBar::OnDraw(tirsane::gfx::Canvas& canvas) {
  const auto& b = Bounds();
  if (!(b.Width() > 0) || !(b.Height() > 0)) return;
  auto theme = tirsane::Theme::Current();
  const auto fill = tirsane::gfx::FillPaint(LevelDot::ColorFor(level_, theme->Colors));
  if (solid_) {
    canvas.DrawRect(b, fill);
    return;
  }
  canvas.DrawRect(b, tirsane::gfx::FillPaint(theme->Colors.Surface));
  // NaN fails the comparison and leaves the track alone: clamping it would give no defined width.
  if (!(value_ > 0)) return;
  const double share = std::min(value_, 1.0);
  canvas.DrawRect(
      tirsane::gfx::Rect::FromLTRB(b.Left, b.Top, b.Left + static_cast<float>(share * b.Width()), b.Bottom),
      fill);
}

}  // namespace modules::monitor
