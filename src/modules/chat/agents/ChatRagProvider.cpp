/*
 * Turns a retrieval function into a context message for the model. ContextAsync builds a query
 * from the conversation, SearchAsync runs it and maps the hits, and Format writes the passages
 * into one system message. The search function is the object's one piece of state and is not
 * changed after construction.
 */
#include "modules/chat/agents/ChatRagProvider.h"

#include <utility>

namespace modules::chat {

std::shared_ptr<ChatRagProvider> ChatRagProvider::Create(RagGrounding::Retrieval search) {
  // The caller gets a null pointer here, not a provider that finds nothing, and has to test for
  // it.
  if (!search) return nullptr;
  return std::make_shared<ChatRagProvider>(std::move(search));
}

TextSearchResult ChatRagProvider::Map(const RagHit& hit) {
  return {hit.Title, hit.Source, hit.Text.value_or("")};
}

base::Task<std::vector<TextSearchResult>> ChatRagProvider::SearchAsync(std::string query,
                                                                       base::CancellationToken token) const {
  base::Task<std::vector<RagHit>> searching = RagGrounding::SafelyAsync(search_, std::move(query), token);
  std::vector<RagHit> hits = co_await searching.Take();
  std::vector<TextSearchResult> results;
  results.reserve(hits.size());
  for (const RagHit& hit : hits) results.push_back(Map(hit));
  co_return results;
}

base::Task<std::optional<AiMessage>> ChatRagProvider::ContextAsync(std::vector<AiMessage> conversation,
                                                                   base::CancellationToken token) const {
  // The query is the latest user messages, oldest first.
  std::vector<std::string> recent;
  // Walks back from the newest message and inserts at the front, which restores the order: of user
  // messages u1 to u5, u2 to u5 remain. Other roles don't use up the limit.
  for (auto it = conversation.rbegin(); it != conversation.rend() && recent.size() < RecentMessageLimit; ++it)
    if (it->Role == "user") recent.insert(recent.begin(), it->Text());
  std::string query;
  for (const std::string& text : recent) query += (query.empty() ? "" : "\n") + text;
  base::Task<std::vector<TextSearchResult>> searching = SearchAsync(std::move(query), token);
  std::vector<TextSearchResult> results = co_await searching.Take();
  if (results.empty()) co_return std::nullopt;
  co_return AiMessage::FromText("system", Format(results));
}

std::string ChatRagProvider::Format(const std::vector<TextSearchResult>& results) {
  std::string text =
      "## Additional Context\nConsider the following information from source documents when responding to "
      "the "
      "user:";
  for (const TextSearchResult& result : results) {
    // A passage without a name or link keeps its label with nothing after it, so each block has
    // the same shape.
    text += "\nSourceDocName: " + result.SourceName.value_or("");
    text += "\nSourceDocLink: " + result.SourceLink.value_or("");
    text += "\nContents: " + result.Text + "\n----";
  }
  return text;
}

}  // namespace modules::chat
