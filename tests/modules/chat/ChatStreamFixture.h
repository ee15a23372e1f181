#pragma once

#include <memory>
#include <string>
#include <vector>

#include "modules/chat/contracts/ChatStreamer.h"

namespace modules::chat::test {

// An inner streamer that records each request it is handed and answers "ok" and "stop".
struct RecordingStreamer {
  std::shared_ptr<std::vector<ChatRequest>> Requests = std::make_shared<std::vector<ChatRequest>>();

  Streamer AsStreamer() const {
    return [requests = Requests](ChatRequest request, base::CancellationToken token) {
      requests->push_back(request);
      return Answer(std::move(token));
    };
  }

  static base::AsyncGenerator<ChatDelta> Answer([[maybe_unused]] base::CancellationToken token) {
    // Named first: g++ 12 corrupts a braced temporary inside co_yield.
    ChatDelta text{.TextDelta = "ok"};
    co_yield text;
    ChatDelta stop{.FinishReason = "stop"};
    co_yield stop;
  }
};

// Every delta of the stream; a fault of the stream ends the returned task.
inline base::Task<std::vector<ChatDelta>> Collect(base::AsyncGenerator<ChatDelta> stream,
                                                  base::CancellationToken token = {}) {
  stream.WithCancellation(token);
  std::vector<ChatDelta> deltas;
  while (co_await stream.MoveNextAsync()) deltas.push_back(stream.Current());
  co_return deltas;
}

inline ChatMessage Message(ChatRole role, std::string text) {
  return {role, std::move(text), nullptr};
}

inline ChatRequest Request(std::vector<ChatMessage> messages) {
  return {"model", base::wire::MakeList(std::move(messages))};
}

}  // namespace modules::chat::test
