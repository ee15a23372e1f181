#pragma once

#include <memory>
#include <string_view>

namespace base {

class ILogger;
class ILoggerProvider;

class ILoggerFactory {
 public:
  virtual ~ILoggerFactory() = default;
  virtual std::shared_ptr<ILogger> CreateLogger(std::string_view category) = 0;
  // Loggers created earlier write to `provider` too from now on.
  virtual void AddProvider(std::shared_ptr<ILoggerProvider> provider) = 0;
};

}  // namespace base
