#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "base/Task.h"
#include "modules/chat/contracts/ChatStreamer.h"

namespace modules::chat {

// Keeps a long conversation within a character budget before it reaches a model: everything between
// the leading system messages and the last eight messages becomes one system message holding a summary
// the model wrote. The summary is kept and extended, so each request sends the summariser only the
// messages that left the window since the last one.
//
// One instance serves one streamer, whose requests run one at a time: the cache takes no lock.
class HistoryReduction : public std::enable_shared_from_this<HistoryReduction> {
 public:
  using Summariser = std::function<base::Task<std::string>(std::string prompt, base::CancellationToken)>;

  // The messages always sent as they are.
  static constexpr int KeptMessages = 8;

  static std::shared_ptr<HistoryReduction> Create(Summariser summariser, std::int32_t budget);

  Streamer Wrap(Streamer inner);
  base::AsyncGenerator<ChatDelta> Stream(Streamer inner, ChatRequest request, base::CancellationToken token);
  // The request itself when it is within the budget or has nothing to summarise.
  base::Task<ChatRequest> ReduceAsync(ChatRequest request, base::CancellationToken token);

  // Text lengths in UTF-16 units, system messages included; images do not count.
  static std::int64_t TotalChars(std::span<const ChatMessage> messages);
  // "User:" and the text of the message at `index`; empty past the end.
  static std::string Fingerprint(std::span<const ChatMessage> messages, std::size_t index);

 private:
  HistoryReduction(Summariser summariser, std::int32_t budget);

  Summariser summariser_;
  std::int32_t budget_;
  std::optional<std::string> summary_;
  std::string fingerprint_;
  std::size_t covered_ = 0;
};

}  // namespace modules::chat
