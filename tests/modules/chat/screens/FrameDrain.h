#pragma once

#include <chrono>
#include <thread>

#include "tirsane/scene/FrameDispatcher.h"

namespace modules::chat {

// Drains the frame until `done` holds or ten seconds pass: what the pool read comes back through it.
template <class Done>
bool DrainUntil(tirsane::FrameDispatcher& frame, Done done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done() && std::chrono::steady_clock::now() < deadline) {
    frame.Drain({});
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

}  // namespace modules::chat
