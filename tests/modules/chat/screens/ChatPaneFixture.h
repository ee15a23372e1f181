#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/Exceptions.h"
#include "modules/chat/contracts/ChatStreamer.h"
#include "modules/chat/screens/ChatPanel.h"
#include "tirsane/gfx/Rect.h"

namespace modules::chat::pane_test {

// A streamer that plays a fixed script: its deltas, then, when asked, a wait that only the pane's stop
// ends, or a failure. Every request it is handed is kept.
struct ScriptedStreamer {
  std::vector<ChatDelta> Deltas;
  bool HoldOpen = false;
  std::optional<std::string> Failure;
  // A pause before each delta, so that a frame sees them one at a time.
  std::chrono::milliseconds Pace{0};
  std::shared_ptr<std::vector<ChatRequest>> Requests = std::make_shared<std::vector<ChatRequest>>();

  Streamer AsStreamer() const {
    return [script = *this](ChatRequest request, base::CancellationToken token) {
      script.Requests->push_back(request);
      return Play(script.Deltas, script.HoldOpen, script.Failure, script.Pace, std::move(token));
    };
  }

  static base::AsyncGenerator<ChatDelta> Play(std::vector<ChatDelta> deltas, bool hold,
                                              std::optional<std::string> failure,
                                              std::chrono::milliseconds pace, base::CancellationToken token) {
    for (const auto& delta : deltas) {
      if (pace.count() > 0) co_await base::Delay(pace, token);
      ChatDelta next = delta;
      co_yield next;
    }
    if (hold) co_await base::Delay(std::chrono::hours(1), token);
    if (failure) throw base::InvalidOperationException(*failure);
  }
};

inline ChatDelta Text(std::string text) {
  ChatDelta delta;
  delta.TextDelta = std::move(text);
  return delta;
}

inline ChatDelta Tool(std::string name, ChatToolPhase phase, std::string detail = {}) {
  ChatDelta delta;
  delta.Tool = ChatToolEvent{std::move(name), std::move(detail), phase, nullptr};
  return delta;
}

inline ChatDelta Ask(std::shared_ptr<ChatApproval> approval) {
  ChatDelta delta;
  delta.Approval = std::move(approval);
  return delta;
}

// Frames until the condition holds (at most five seconds); the pane's Update is the frame.
inline bool FramesUntil(ChatPanel& pane, const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (std::chrono::steady_clock::now() < deadline) {
    pane.Update(0);
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

inline bool FramesUntilIdle(ChatPanel& pane) {
  return FramesUntil(pane, [&] { return !pane.IsStreaming(); });
}

inline void LayOut(tirsane::UiElement& element, float width, float height) {
  tirsane::UiElement::Place(element, tirsane::gfx::Rect::FromXYWH(0, 0, width, height));
  element.Layout();
}

}  // namespace modules::chat::pane_test
