/*
 * Renders a message as record text, where a marker tells only that an image list is present.
 */
#include "modules/chat/contracts/ChatMessage.h"

#include "base/RecordText.h"

namespace modules::chat {

std::string ChatMessage::ToString() const {
  return base::RecordText("ChatMessage")
      .Add("Role", ChatRoleName(Role))
      .Add("Text", Text)
      .Add("Images", Images ? "List<ChatImage>" : "")
      .Build();
}

}  // namespace modules::chat
