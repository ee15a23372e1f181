#pragma once

#include <chrono>
#include <memory>

namespace modules::administration {

// Where the session reads the current UTC time, so tests can hold it still.
class SessionClock {
 public:
  virtual ~SessionClock() = default;
  virtual std::chrono::system_clock::time_point GetUtcNow() const { return std::chrono::system_clock::now(); }

  // The machine's clock, one shared instance.
  static const std::shared_ptr<SessionClock>& System();
};

}  // namespace modules::administration
