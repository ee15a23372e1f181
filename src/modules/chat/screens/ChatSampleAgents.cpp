#include "modules/chat/screens/ChatSampleAgents.h"

#include <algorithm>
#include <string>

#include "modules/chat/contracts/ChatAgentData.h"
#include "modules/chat/contracts/IChatStore.h"
#include "modules/chat/services/AgentService.h"

namespace modules::chat {
namespace {

struct SampleAgent {
  const char* Id;
  const char* Name;
  const char* Instructions;
};

constexpr SampleAgent SampleAgents[] = {
    {ChatSampleAgents::ClassifierId, "Sample classifier",
     "Classify the message you are given as clean or spam. Answer with the one word clean or spam."},
    {ChatSampleAgents::SummariserId, "Sample summariser",
     "Summarise the text you are given in two or three plain sentences."},
};

}  // namespace

base::Task<> ChatSampleAgents::EnsureAsync(std::shared_ptr<IChatStore> store,
                                           std::shared_ptr<AgentService> agents, base::DateTime now) {
  auto listing = store->ListAgentsAsync({});
  const base::wire::List<ChatAgentData> stored = co_await std::move(listing);
  for (const SampleAgent& sample : SampleAgents) {
    const bool present = stored && std::any_of(stored->begin(), stored->end(),
                                               [&](const ChatAgentData& a) { return a.Id == sample.Id; });
    if (present) continue;
    ChatAgentData agent = ChatAgentData::Create(sample.Id, sample.Name, now);
    agent.Instructions = std::string(sample.Instructions);
    // No folder, solution or module tools: the sample's own tool step does the reading.
    agent.ModuleTools = EmptyTextList();
    auto committing = agents->CommitAsync(std::move(agent));
    co_await std::move(committing);
  }
}

}  // namespace modules::chat
