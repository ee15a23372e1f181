#pragma once

#include "base/DateTime.h"
#include "base/DateTimeOffset.h"
#include "host/composition/TimeProvider.h"

namespace modules::chat {

// The time provider's now as the UTC date-time the chat records carry.
inline base::DateTime UtcNow(const host::TimeProvider& clock) {
  return base::DateTimeOffset::FromSystemClock(clock.GetUtcNow()).UtcDateTime();
}

}  // namespace modules::chat
