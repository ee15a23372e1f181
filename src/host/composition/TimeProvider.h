#pragma once

#include <chrono>
#include <memory>

namespace host {

// Where every module's services read the current time, so tests can hold it still.
class TimeProvider {
 public:
  virtual ~TimeProvider() = default;
  virtual std::chrono::system_clock::time_point GetUtcNow() const { return std::chrono::system_clock::now(); }

  // The machine's clock, one shared instance.
  static const std::shared_ptr<TimeProvider>& System();
};

}  // namespace host
