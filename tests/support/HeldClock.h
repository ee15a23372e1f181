#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <utility>

#include "base/DateTime.h"
#include "base/DateTimeOffset.h"
#include "base/TimeProvider.h"

namespace test_support {

// A clock whose time a test gives: each reading asks `now` for the universal date-time (its kind is
// ignored), so a test can hold the clock still or move it on every reading.
class HeldClock final : public base::TimeProvider {
 public:
  explicit HeldClock(std::function<base::DateTime()> now) : now_(std::move(now)) {}

  // A clock that always reads `nowUtc`.
  static std::shared_ptr<HeldClock> At(base::DateTime nowUtc) {
    return std::make_shared<HeldClock>([nowUtc] { return nowUtc; });
  }

  std::chrono::system_clock::time_point GetUtcNow() const override {
    return base::DateTimeOffset(now_().WithKind(base::DateTimeKind::Utc)).ToSystemClock();
  }

 private:
  std::function<base::DateTime()> now_;
};

}  // namespace test_support
