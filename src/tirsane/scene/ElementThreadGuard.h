#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace tirsane {

class UiElement;
class ElementThreadGuardTestApi;

// Catches an element changed by another thread than the one its scene draws on: such a change races
// the frame's layout and drawing and ends, sooner or later, in a crash far from its cause. An element
// learns its scene's thread when the scene attaches it; until then (a tree built off the frame, to be
// handed over) any thread may change it. A debug or sanitizer build stops at once with the sentence;
// an optimised one says it once on standard error and carries on.
class ElementThreadGuard {
 public:
  using Handler = std::function<void(const std::string& sentence)>;

  // `change` names the member that changes, as "SetText" or "AddChild".
  static void Check(const std::atomic<std::thread::id>& drawThread, const UiElement& element,
                    const char* change) {
    const std::thread::id owner = drawThread.load(std::memory_order_relaxed);
    if (owner != std::thread::id() && owner != std::this_thread::get_id()) Report(element, change);
  }

 private:
  friend class ElementThreadGuardTestApi;
  [[gnu::cold]] static void Report(const UiElement& element, const char* change);
  static Handler& Installed();
};

}  // namespace tirsane
