/*
 * Builds a new project with empty memory, no folders, and one instant as both timestamps.
 */
#include "modules/chat/contracts/ChatProjectData.h"

namespace modules::chat {

ChatProjectData ChatProjectData::Create(std::string id, std::string name, base::DateTime now) {
  return ChatProjectData{std::move(id), std::move(name), std::string(), EmptyList<LinkedFolder>(), now, now};
}

}  // namespace modules::chat
