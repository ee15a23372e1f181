/*
 * Creates an enabled, global agent with empty instructions and model and a null grant list.
 */
#include "modules/chat/contracts/ChatAgentData.h"

namespace modules::chat {

ChatAgentData ChatAgentData::Create(std::string id, std::string name, base::DateTime now) {
  return ChatAgentData{std::move(id), std::move(name), std::string(), std::string(), false, false, now, now};
}

}  // namespace modules::chat
