#pragma once

#include <memory>

#include "base/Event.h"
#include "modules/chat/screens/SlashCommands.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class CheckBox;
}

namespace modules::chat {

// The settings row that shows or hides one slash command.
class SlashCommandRow : public tirsane::Panel {
 public:
  SlashCommandRow(SlashCommand command, bool checked);

  const SlashCommand& Command() const { return command_; }
  const std::shared_ptr<tirsane::CheckBox>& Check() const { return check_; }
  base::Event<bool> CheckedChanged;

  void Layout() override;
  void OnDraw(tirsane::gfx::Canvas& canvas) override;

 private:
  SlashCommand command_;
  std::shared_ptr<tirsane::CheckBox> check_;
};

}  // namespace modules::chat
