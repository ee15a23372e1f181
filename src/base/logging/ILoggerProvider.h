#pragma once

namespace base {

struct LogRecord;

// A sink. Write may be called from any thread, and concurrently.
class ILoggerProvider {
 public:
  virtual ~ILoggerProvider() = default;
  virtual void Write(const LogRecord& record) = 0;
};

}  // namespace base
