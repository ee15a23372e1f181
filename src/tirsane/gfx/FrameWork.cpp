/*
 * Keeps one set of counters per thread, so counting and taking need no lock.
 */
#include "tirsane/gfx/FrameWork.h"

#include <utility>

namespace tirsane::gfx {

FrameWork& FrameWork::Counting() {
  thread_local FrameWork counting;
  return counting;
}

FrameWork FrameWork::Take() {
  return std::exchange(Counting(), FrameWork{});
}

}  // namespace tirsane::gfx
