#pragma once

namespace modules::monitor {

// While one lives on a thread, what that thread logs is not captured, so that reporting a failed
// capture cannot become a new fault. Scopes nest.
class SuppressInstrumentationScope {
 public:
  SuppressInstrumentationScope();
  ~SuppressInstrumentationScope();
  SuppressInstrumentationScope(const SuppressInstrumentationScope&) = delete;
  SuppressInstrumentationScope& operator=(const SuppressInstrumentationScope&) = delete;

  static bool IsSuppressed();
};

}  // namespace modules::monitor
