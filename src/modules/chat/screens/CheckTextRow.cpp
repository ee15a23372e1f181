/*
 * Places a check box and paints two texts around it by hand: Layout positions the box, while
 * DrawTexts takes its colours and fonts from the current theme on each call.
 */
#include "modules/chat/screens/CheckTextRow.h"

#include "tirsane/controls/CheckBox.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {

CheckTextRow::CheckTextRow(bool checked) : check_(std::make_shared<tirsane::CheckBox>()) {
  check_->SetIsChecked(checked);
  AddChild(check_);
}

void CheckTextRow::Layout() {
  const auto& b = Bounds();
  // A 22 by 22 box centred vertically: in a row 40 high it starts 9 below the top.
  Place(*check_, tirsane::gfx::Rect::FromXYWH(b.Left + 8, b.Top + (b.Height() - 22) / 2, 22, 22));
  tirsane::Panel::Layout();
}

void CheckTextRow::DrawTexts(tirsane::gfx::Canvas& canvas, std::string_view name, std::string_view note,
                             tirsane::gfx::Color noteColor) const {
  auto theme = tirsane::Theme::Current();
  const auto& b = Bounds();
  const float middle = b.Top + b.Height() / 2;
  // The baseline sits 0.35 of the font size below the middle, 4.55 at size 13, so both sizes look
  // centred.
  canvas.DrawText(name, b.Left + 40, middle + 0.35f * 13, theme->Typography.Font(13),
                  tirsane::gfx::FillPaint(theme->Colors.Text));
  canvas.DrawText(note, b.Right - 10, middle + 0.35f * 11.5f, tirsane::gfx::TextAlign::Right,
                  theme->Typography.Font(11.5f), tirsane::gfx::FillPaint(noteColor));
}

}  // namespace modules::chat
