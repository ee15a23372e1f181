/*
 * Builds a one-line-per-call text form of the task by chaining its fields, in declaration order,
 * into a labelled record.
 */
#include "modules/chat/screens/ChatActivityTask.h"

#include "base/RecordText.h"

namespace modules::chat {

std::string ChatActivityTask::ToString() const {
  return base::RecordText("ChatActivityTask")
      .Add("Name", Name)
      .Add("ToolUses", ToolUses)
      .Add("Tokens", Tokens)
      .Add("Done", Done)
      .Add("Failed", Failed)
      .Build();
}

}  // namespace modules::chat
