/*
 * Renders a request as record text, with the conversation reduced to a marker for its presence.
 */
#include "modules/chat/contracts/ChatRequest.h"

#include "base/RecordText.h"

namespace modules::chat {

std::string ChatRequest::ToString() const {
  return base::RecordText("ChatRequest")
      .Add("Model", Model)
      .Add("Messages", Messages ? "List<ChatMessage>" : "")
      .Build();
}

}  // namespace modules::chat
