#pragma once

#include "base/Event.h"
#include "modules/chat/screens/CheckTextRow.h"
#include "modules/chat/screens/SlashCommands.h"

namespace modules::chat {

// The settings row that shows or hides one slash command.
class SlashCommandRow : public CheckTextRow {
 public:
  SlashCommandRow(SlashCommand command, bool checked);

  const SlashCommand& Command() const { return command_; }
  base::Event<bool> CheckedChanged;

  void OnDraw(tirsane::gfx::Canvas& canvas) override;

 private:
  SlashCommand command_;
};

}  // namespace modules::chat
