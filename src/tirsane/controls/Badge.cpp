/*
 * Sizes and paints a small pill from one string. Content decides the string, Layout turns it into
 * a size and OnDraw asks for it again, so size and picture follow the same rule; an empty string
 * means the dot in both.
 */
#include "tirsane/controls/Badge.h"

#include <algorithm>

#include "tirsane/controls/detail/ControlVisuals.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/DrawRecorder.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

std::string Badge::Content() const {
  if (text_) return *text_;
  if (count_ >= 100) return "99+";
  if (count_ <= 0) return {};
  return std::to_string(count_);
}

void Badge::Layout() {
  std::string content = Content();
  const gfx::Rect& b = Bounds();
  if (content.empty()) {
    SelfSize(*this, gfx::Rect::FromXYWH(b.Left, b.Top, 10, 10));
  } else {
    gfx::Font font = Theme::Current()->Typography.Font(fontSize_);
    // Six pixels pad each side, but the pill never gets narrower than it is high: text 5 wide asks
    // for 17 and gets 18, a circle.
    float width = std::max(18.0f, detail::TextWidth(content, font) + 12);
    SelfSize(*this, gfx::Rect::FromXYWH(b.Left, b.Top, width, 18));
  }
  UiElement::Layout();
}

void Badge::OnDraw(gfx::Canvas& canvas) {
  auto theme = Theme::Current();
  const gfx::Rect& b = Bounds();
  float radius = b.Height() / 2;
  // A badge sits on the corner of what it counts for, over part of it on purpose.
  gfx::DrawRecorder* recorder = canvas.Recorder();
  // The flag covers the fill alone and is cleared before the text is drawn.
  if (recorder) recorder->SetOverlaying(true);
  canvas.DrawRoundRect(b, radius, radius, detail::FillPaint(background_.value_or(theme->Colors.Accent)));
  if (recorder) recorder->SetOverlaying(false);
  std::string content = Content();
  if (content.empty()) return;
  gfx::Font font = theme->Typography.Font(fontSize_);
  detail::DrawText(canvas, content, b.MidX(), detail::CentredBaseline(b.MidY(), font), font,
                   theme->Colors.TextOnAccent, gfx::TextAlign::Center);
}

}  // namespace tirsane
