#pragma once

#include <chrono>

#include "base/TimeProvider.h"

namespace test_support {

// The clock of composed test applications: always the same instant, so pages that show "today" draw
// the same on every run. The only test clock the edition helpers name.
class FixedClock : public base::TimeProvider {
 public:
  explicit FixedClock(std::chrono::system_clock::time_point now) : now_(now) {}
  std::chrono::system_clock::time_point GetUtcNow() const override { return now_; }

 private:
  std::chrono::system_clock::time_point now_;
};

}  // namespace test_support
