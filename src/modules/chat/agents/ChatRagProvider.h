#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "modules/chat/agents/AiMessage.h"
#include "modules/chat/contracts/RagGrounding.h"
#include "modules/chat/contracts/RagHit.h"

namespace modules::chat {

// One passage found for the model's context.
struct TextSearchResult {
  std::optional<std::string> SourceName;
  std::optional<std::string> SourceLink;
  std::string Text;

  bool operator==(const TextSearchResult&) const = default;
};

// Grounds an agent's answers: before every model call it searches with the text of the latest user
// messages and puts what it found in front of the conversation. A failing search leaves the answer
// ungrounded and raises nothing.
class ChatRagProvider {
 public:
  // How many of the latest messages the query is built from.
  static constexpr int RecentMessageLimit = 4;

  // None without a search.
  static std::shared_ptr<ChatRagProvider> Create(RagGrounding::Retrieval search);
  static TextSearchResult Map(const RagHit& hit);

  explicit ChatRagProvider(RagGrounding::Retrieval search) : search_(std::move(search)) {}

  // The passages for `query`, in the order found; none when the search fails.
  base::Task<std::vector<TextSearchResult>> SearchAsync(std::string query,
                                                        base::CancellationToken token) const;
  // The context message for a conversation about to go to the model, or none when nothing was found.
  base::Task<std::optional<AiMessage>> ContextAsync(std::vector<AiMessage> conversation,
                                                    base::CancellationToken token) const;
  // The context text the model sees for these passages.
  static std::string Format(const std::vector<TextSearchResult>& results);

 private:
  RagGrounding::Retrieval search_;
};

}  // namespace modules::chat
