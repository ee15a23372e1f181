#include "modules/chat/screens/SlashCommandRow.h"

#include "tirsane/controls/CheckBox.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {

SlashCommandRow::SlashCommandRow(SlashCommand command, bool checked)
    : command_(std::move(command)), check_(std::make_shared<tirsane::CheckBox>()) {
  check_->SetIsChecked(checked);
  check_->CheckedChanged.Subscribe([this](bool value) { CheckedChanged.Invoke(value); });
  AddChild(check_);
}

void SlashCommandRow::Layout() {
  const auto& b = Bounds();
  Place(*check_, tirsane::gfx::Rect::FromXYWH(b.Left + 8, b.Top + (b.Height() - 22) / 2, 22, 22));
  tirsane::Panel::Layout();
}

void SlashCommandRow::OnDraw(tirsane::gfx::Canvas& canvas) {
  tirsane::Panel::OnDraw(canvas);
  auto theme = tirsane::Theme::Current();
  const auto& b = Bounds();
  const float middle = b.Top + b.Height() / 2;
  canvas.DrawText(command_.Name, b.Left + 40, middle + 0.35f * 13, theme->Typography.Font(13),
                  tirsane::gfx::FillPaint(theme->Colors.Text));
  canvas.DrawText(command_.Note, b.Right - 10, middle + 0.35f * 11.5f, tirsane::gfx::TextAlign::Right,
                  theme->Typography.Font(11.5f), tirsane::gfx::FillPaint(theme->Colors.TextMuted));
}

}  // namespace modules::chat
