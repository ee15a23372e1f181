#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "base/Task.h"
#include "modules/chat/contracts/ChatStreamer.h"
#include "modules/chat/contracts/RagHit.h"

namespace modules::chat {

// Grounds a plain chat answer in the toolkit's documentation: passages found for the user's latest
// message go in as a system message right before it. Looking them up never fails the chat: a blank
// query or a failed lookup just means no grounding.
class RagGrounding {
 public:
  using Retrieval =
      std::function<base::Task<std::vector<RagHit>>(std::string query, base::CancellationToken)>;

  static Streamer Wrap(Retrieval retrieval, Streamer inner);
  static base::AsyncGenerator<ChatDelta> Stream(Retrieval retrieval, Streamer inner, ChatRequest request,
                                                base::CancellationToken token);
  // Never faults: a blank query is not looked up, and a failure or cancellation gives no hits.
  static base::Task<std::vector<RagHit>> SafelyAsync(Retrieval retrieval, std::string query,
                                                     base::CancellationToken token);
  // The messages with a system message holding `context` before the last user message (at the end
  // when there is none).
  static std::vector<ChatMessage> InsertContext(std::span<const ChatMessage> messages, std::string context);
  // The header line, then for each hit a "--- Title [Source] ---" line and its passage, without a line
  // break at the end.
  static std::string BuildContext(std::span<const RagHit> hits);
};

}  // namespace modules::chat
