#pragma once

#include <chrono>
#include <memory>

#include "base/DateTime.h"
#include "base/DateTimeOffset.h"

namespace base {

// Where every service reads the current time, so tests can hold it still. A test clock overrides
// GetUtcNow; the rest follows from it.
class TimeProvider {
 public:
  virtual ~TimeProvider() = default;
  virtual std::chrono::system_clock::time_point GetUtcNow() const { return std::chrono::system_clock::now(); }

  // Now as the universal date-time records carry.
  DateTime UtcNow() const;
  // Now at the machine's offset then, by the zone rules (TZ honoured).
  DateTimeOffset GetLocalNow() const;

  // The machine's clock, one shared instance.
  static const std::shared_ptr<TimeProvider>& System();
};

}  // namespace base
