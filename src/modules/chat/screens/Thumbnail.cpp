#include "modules/chat/screens/Thumbnail.h"

#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/Image.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {

Thumbnail::Thumbnail(std::shared_ptr<const tirsane::gfx::Image> image) {
  SetCornerRadius(10);
  SetTooltip("Open");
  SetStretch(tirsane::Stretch::UniformToFill);
  if (image && image->Height() > 0)
    aspect_ = static_cast<float>(image->Width()) / static_cast<float>(image->Height());
  SetBitmap(std::move(image));
}

void Thumbnail::OnDraw(tirsane::gfx::Canvas& canvas) {
  CheckDrawThread();
  const auto& colors = tirsane::Theme::Current()->Colors;
  const auto& b = Bounds();
  canvas.DrawRoundRect(b, 10, 10, tirsane::gfx::FillPaint(colors.Surface));
  canvas.DrawRoundRect(b, 10, 10, tirsane::gfx::StrokePaint(colors.Border, 1));
  tirsane::Image::OnDraw(canvas);
}

void Thumbnail::OnClick() {
  CheckDrawThread();
  if (Bitmap()) Opened.Invoke(Bitmap());
}

}  // namespace modules::chat
