/*
 * Passes the check box's changes on as the row's own event, and draws the command's name and note
 * over the panel, with the muted colour read from the theme at each draw.
 */
#include "modules/chat/screens/SlashCommandRow.h"

#include "tirsane/controls/CheckBox.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {

SlashCommandRow::SlashCommandRow(SlashCommand command, bool checked)
    : CheckTextRow(checked), command_(std::move(command)) {
  Check()->CheckedChanged.Subscribe([this](bool value) { CheckedChanged.Invoke(value); });
}

void SlashCommandRow::OnDraw(tirsane::gfx::Canvas& canvas) {
  tirsane::Panel::OnDraw(canvas);
  DrawTexts(canvas, command_.Name, command_.Note, tirsane::Theme::Current()->Colors.TextMuted);
}

}  // namespace modules::chat
