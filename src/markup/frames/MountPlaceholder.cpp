#include "markup/frames/MountPlaceholder.h"

#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/PathEffect.h"
#include "tirsane/theme/Theme.h"

namespace markup {

void MountPlaceholder::OnDraw(tirsane::gfx::Canvas& canvas) {
  namespace gfx = tirsane::gfx;
  const auto& theme = tirsane::Theme::Current();
  const gfx::Rect& b = Bounds();
  gfx::Paint outline = gfx::StrokePaint(theme->Colors.Border, 1);
  outline.PathEffect = gfx::PathEffect::CreateDash({4, 4}, 0);
  canvas.DrawRoundRect(b.Inflate(-0.5f, -0.5f), 6, 6, outline);
  if (text_.empty()) return;
  // Never clipped or elided: a placeholder's caption is for the designer, who needs all of it.
  canvas.DrawText(text_, b.Left + 10, b.MidY() + 4, theme->Typography.Font(11.5f),
                  gfx::FillPaint(theme->Colors.TextMuted));
}

}  // namespace markup
