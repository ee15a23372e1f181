/*
 * Finds an agent's label by searching the already loaded column in order; the first matching id
 * decides.
 */
#include "modules/chat/services/HomeRecords.h"

namespace modules::chat {

std::string HomeColumns::AgentLabel(std::string_view agentId) const {
  if (Agents)
    for (const auto& agent : *Agents)
      if (agent.Id == agentId) return agent.Name ? *agent.Name : "No agent";
  return "No agent";
}

}  // namespace modules::chat
