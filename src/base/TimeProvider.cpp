/*
 * Derives universal and local date-times from a single overridable clock reading, and builds the
 * shared system clock on first use.
 */
#include "base/TimeProvider.h"

namespace base {

DateTime TimeProvider::UtcNow() const {
  return DateTimeOffset::FromSystemClock(GetUtcNow()).UtcDateTime();
}

DateTimeOffset TimeProvider::GetLocalNow() const {
  return DateTimeOffset::FromSystemClock(GetUtcNow()).ToLocalTime();
}

const std::shared_ptr<TimeProvider>& TimeProvider::System() {
  static const std::shared_ptr<TimeProvider> system = std::make_shared<TimeProvider>();
  return system;
}

}  // namespace base
