/*
 * Renders a delta as record text in which an unset member and an empty string look alike, and an
 * approval shows only its type name.
 */
#include "modules/chat/contracts/ChatDelta.h"

#include "base/RecordText.h"

namespace modules::chat {

std::string ChatDelta::ToString() const {
  return base::RecordText("ChatDelta")
      .Add("TextDelta", TextDelta.value_or(""))
      .Add("FinishReason", FinishReason.value_or(""))
      .Add("Tool", Tool ? Tool->ToString() : "")
      .Add("Approval", Approval ? "ChatApproval" : "")
      .Build();
}

}  // namespace modules::chat
