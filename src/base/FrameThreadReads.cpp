/*
 * Counts the open scopes of each thread and, when a read is checked inside one, hands a sentence
 * to the installed handler.
 */
#include "base/FrameThreadReads.h"

#include <mutex>
#include <utility>

namespace base {

namespace {

// Per thread, so a Scope marks only the thread that made it; a count rather than a flag, so an
// inner scope's end leaves the outer one in force.
thread_local int frameDepth = 0;

std::mutex& HandlerMutex() {
  static std::mutex mutex;
  return mutex;
}

FrameThreadReads::Handler& Installed() {
  static FrameThreadReads::Handler handler;
  return handler;
}

}  // namespace

FrameThreadReads::Scope::Scope() {
  ++frameDepth;
}

FrameThreadReads::Scope::~Scope() {
  --frameDepth;
}

bool FrameThreadReads::OnFrame() {
  return frameDepth > 0;
}

void FrameThreadReads::Check(std::string_view call, const std::filesystem::path& path) {
  if (!OnFrame()) return;
  Handler handler;
  {
    std::lock_guard lock(HandlerMutex());
    // Copied so that the handler runs without the lock: it may call Exchange itself, and a swap
    // meanwhile cannot destroy it mid-call.
    handler = Installed();
  }
  if (!handler) return;
  std::string sentence = std::string(call) + " ran on the frame thread";
  if (!path.empty()) sentence += " for '" + path.string() + "'";
  handler(sentence + ": stored data is read on the pool and landed on the frame.");
}

FrameThreadReads::Handler FrameThreadReads::Exchange(Handler handler) {
  std::lock_guard lock(HandlerMutex());
  return std::exchange(Installed(), std::move(handler));
}

}  // namespace base
