#pragma once

#include <memory>

#include "tirsane/scene/FrameDispatcher.h"

namespace modules::accounting {

// Continues on the dispatcher's thread when there is one and this is not it; otherwise at once.
inline tirsane::FrameSwitchAwaitable OnFrame(const std::shared_ptr<tirsane::FrameDispatcher>& dispatcher) {
  return tirsane::FrameSwitchAwaitable(dispatcher);
}

}  // namespace modules::accounting
