/*
 * Keeps one nesting count per thread, so an inner scope that ends leaves the outer one still
 * suppressing.
 */
#include "modules/monitor/capture/SuppressInstrumentationScope.h"

namespace modules::monitor {

namespace {
// A scope must end on the thread that began it, or both threads' counts go wrong.
thread_local int depth = 0;
}

SuppressInstrumentationScope::SuppressInstrumentationScope() {
  ++depth;
}

SuppressInstrumentationScope::~SuppressInstrumentationScope() {
  --depth;
}

bool SuppressInstrumentationScope::IsSuppressed() {
  return depth > 0;
}

}  // namespace modules::monitor
