/*
 * Renders a command as record text, with a set Execute shown as the word "Action" and never run.
 */
#include "modules/chat/contracts/ChatCommand.h"

#include "base/RecordText.h"

namespace modules::chat {

std::string ChatCommand::ToString() const {
  return base::RecordText("ChatCommand")
      .Add("Name", Name)
      .Add("Description", Description)
      .Add("Execute", Execute ? "Action" : "")
      .Build();
}

}  // namespace modules::chat
