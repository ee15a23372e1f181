/*
 * Makes sure the store holds each agent of a small fixed table, and undoes its own additions if
 * one cannot be written. EnsureAsync lists the stored agents once, commits the absent ones in
 * table order and returns the ids it added. That list is what RemoveAsync takes, both for the undo
 * here and for a caller that gives up later.
 */
#include "modules/chat/screens/ChatSampleAgents.h"

#include <algorithm>
#include <exception>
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

base::Task<std::vector<std::string>> ChatSampleAgents::EnsureAsync(std::shared_ptr<IChatStore> store,
                                                                   std::shared_ptr<AgentService> agents,
                                                                   base::DateTime now) {
  auto listing = store->ListAgentsAsync({});
  const base::wire::List<ChatAgentData> stored = co_await std::move(listing);
  std::vector<std::string> added;
  std::exception_ptr failed;
  for (const SampleAgent& sample : SampleAgents) {
    // Only the id is compared, so an agent the user renamed or edited still counts as present. A
    // null list counts as empty, and every sample is then added.
    const bool present = stored && std::any_of(stored->begin(), stored->end(),
                                               [&](const ChatAgentData& a) { return a.Id == sample.Id; });
    if (present) continue;
    ChatAgentData agent = ChatAgentData::Create(sample.Id, sample.Name, now);
    agent.Instructions = std::string(sample.Instructions);
    // No folder, solution or module tools: the sample's own tool step does the reading.
    agent.ModuleTools = EmptyTextList();
    try {
      auto committing = agents->CommitAsync(std::move(agent));
      co_await std::move(committing);
    } catch (...) {
      // C++ does not allow co_await inside a catch handler, so the exception is kept and the
      // removal waits until after the loop.
      failed = std::current_exception();
      break;
    }
    // Recorded after the commit succeeds. If the classifier is written and the summariser fails,
    // the list holds just "sample-classifier", which is removed before the summariser's exception
    // is thrown again.
    added.push_back(sample.Id);
  }
  if (failed) {
    base::Task<> removing = RemoveAsync(agents, std::move(added));
    co_await std::move(removing);
    std::rethrow_exception(failed);
  }
  co_return added;
}

base::Task<> ChatSampleAgents::RemoveAsync(std::shared_ptr<AgentService> agents,
                                           std::vector<std::string> ids) {
  for (std::string& id : ids) {
    // Each deletion has its own try, so one failure does not stop the remaining ids, and the
    // removal cannot replace the exception EnsureAsync is about to rethrow.
    try {
      auto deleting = agents->DeleteAsync(std::move(id));
      co_await std::move(deleting);
    } catch (...) {
      // What cannot be removed is an agent the user can remove; the refusal said why nothing was made.
    }
  }
}

}  // namespace modules::chat
