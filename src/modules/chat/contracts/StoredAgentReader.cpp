/*
 * Takes an agent id out of a stored chat and looks an agent up in the store's listing. AgentIdOf's
 * result can go straight into ReadStoredAgentAsync, which accepts an absent id.
 */
#include "modules/chat/contracts/StoredAgentReader.h"

#include <utility>

#include "modules/chat/contracts/ChatAgentData.h"
#include "modules/chat/contracts/ChatSessionData.h"
#include "modules/chat/contracts/IChatStore.h"

namespace modules::chat {

std::optional<std::string> StoredAgentReader::AgentIdOf(const ChatSessionData& session) {
  if (!session.AgentIds) return std::nullopt;
  // Walks from the end past null and empty entries: "a", "b", "" gives "b".
  for (auto id = session.AgentIds->rbegin(); id != session.AgentIds->rend(); ++id)
    if (*id && !(*id)->empty()) return **id;
  return std::nullopt;
}

base::Task<std::shared_ptr<const ChatAgentData>> StoredAgentReader::ReadStoredAgentAsync(
    std::shared_ptr<IChatStore> store, std::optional<std::string> id, base::CancellationToken stop) {
  if (!id) co_return nullptr;
  auto listing = store->ListAgentsAsync(stop);
  const auto agents = co_await std::move(listing);
  // A null listing counts as no match. A match is copied, so the result does not depend on the
  // listing's lifetime.
  if (agents)
    for (const ChatAgentData& agent : *agents)
      if (agent.Id == *id) co_return std::make_shared<const ChatAgentData>(agent);
  co_return nullptr;
}

}  // namespace modules::chat
