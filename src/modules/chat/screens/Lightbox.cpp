/*
 * Draws the picture centred on a backdrop that fills the element's bounds, with a closing hint
 * below it; without a picture, or with one of no width or height, nothing is drawn.
 */
#include "modules/chat/screens/Lightbox.h"

#include <algorithm>

#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/Image.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {

void Lightbox::OnDraw(tirsane::gfx::Canvas& canvas) {
  if (!image_ || image_->Width() <= 0 || image_->Height() <= 0) return;
  auto theme = tirsane::Theme::Current();
  const auto& b = Bounds();
  canvas.DrawRect(b, tirsane::gfx::FillPaint(theme->Colors.Backdrop));
  const float width = static_cast<float>(image_->Width());
  const float height = static_cast<float>(image_->Height());
  // The factor stops at 1, so a small picture is never enlarged. In bounds of 1000 by 800, a 2000
  // by 1000 picture gets min(1, 0.46, 0.736) = 0.46 and is drawn 920 by 460.
  const float scale = std::min({1.0f, 0.92f * b.Width() / width, 0.92f * b.Height() / height});
  const float w = width * scale;
  const float h = height * scale;
  const auto dest =
      tirsane::gfx::Rect::FromXYWH(b.Left + (b.Width() - w) / 2, b.Top + (b.Height() - h) / 2, w, h);
  canvas.Save();
  canvas.ClipRoundRect(dest, 8, 8, true);
  canvas.DrawImage(*image_, dest);
  canvas.Restore();
  canvas.DrawText("click to close", b.Left + b.Width() / 2, std::min(b.Bottom - 8, dest.Bottom + 20),
                  tirsane::gfx::TextAlign::Center, theme->Typography.Font(11),
                  tirsane::gfx::FillPaint(theme->Colors.TextMuted));
}

}  // namespace modules::chat
