/*
 * Builds a message of one text part and reads a message's text back, joining the text parts
 * without a separator and skipping images.
 */
#include "modules/chat/agents/AiMessage.h"

#include <utility>

namespace modules::chat {

AiMessage AiMessage::FromText(std::string role, std::string text) {
  AiMessage message;
  message.Role = std::move(role);
  message.Contents.push_back({std::move(text), nullptr, {}});
  return message;
}

std::string AiMessage::Text() const {
  std::string text;
  for (const AiContent& content : Contents)
    if (!content.Data) text += content.Text;
  return text;
}

}  // namespace modules::chat
