#pragma once

#include <memory>
#include <string_view>

#include "base/logging/ILoggerFactory.h"
#include "base/logging/LogLevel.h"

namespace base {

// Hands out loggers that write every enabled record to all providers. Providers and the minimum level
// may change at any time, from any thread; loggers see the change at their next call.
class LoggerFactory final : public ILoggerFactory {
 public:
  explicit LoggerFactory(LogLevel minimumLevel = LogLevel::Information);
  ~LoggerFactory() override;

  std::shared_ptr<ILogger> CreateLogger(std::string_view category) override;
  void AddProvider(std::shared_ptr<ILoggerProvider> provider) override;

  LogLevel MinimumLevel() const;
  void SetMinimumLevel(LogLevel level);

 private:
  struct State;
  class CategoryLogger;
  std::shared_ptr<State> state_;
};

}  // namespace base
