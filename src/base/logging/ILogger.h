/*
 * Turns a typed logging call into one virtual Write that deals in strings. The per-level methods
 * choose the level and forward to Log, which asks IsEnabled first and converts the arguments with
 * ToLogText only when the answer is yes. An implementation therefore supplies IsEnabled and Write
 * and needs no templates of its own. Values are bound by position, so the arguments have to follow
 * the order of the placeholders.
 */
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "base/logging/LogLevel.h"
#include "base/logging/LogValue.h"

namespace base {

// Writes messages with named placeholders: logger.LogWarning("{Module} did not load", key).
// Arguments become text only when the level is enabled.
class ILogger {
 public:
  virtual ~ILogger() = default;

  // Log asks this before it converts anything, so it also runs for calls that end up writing
  // nothing; keep it cheap.
  virtual bool IsEnabled(LogLevel level) const = 0;
  // Builds the record from the template and the arguments' text and hands it to the sinks.
  virtual void Write(LogLevel level, int eventId, std::string_view messageTemplate,
                     std::exception_ptr exception, std::vector<std::string> values) = 0;

  // The other overload and the per-level methods end here. Arguments are taken by reference and
  // become text before Write is called, so Write never sees the caller's objects.
  template <class... Args>
  void Log(LogLevel level, int eventId, std::string_view messageTemplate, std::exception_ptr exception,
           const Args&... args) {
    if (!IsEnabled(level)) return;
    // The braces convert the arguments from left to right, so values[0] belongs to the first
    // placeholder. A call without arguments passes an empty vector.
    Write(level, eventId, messageTemplate, std::move(exception),
          std::vector<std::string>{ToLogText(args)...});
  }
  template <class... Args>
  void Log(LogLevel level, std::string_view messageTemplate, std::exception_ptr exception,
           const Args&... args) {
    // A call that names no event id is written with id 0.
    Log(level, 0, messageTemplate, std::move(exception), args...);
  }

  template <class... Args>
  void LogTrace(std::string_view messageTemplate, const Args&... args) {
    Log(LogLevel::Trace, messageTemplate, nullptr, args...);
  }
  // The first argument selects the overload: an exception_ptr does not convert to string_view, nor
  // a string to exception_ptr. The pairs for the other levels rely on the same.
  template <class... Args>
  void LogTrace(std::exception_ptr exception, std::string_view messageTemplate, const Args&... args) {
    Log(LogLevel::Trace, messageTemplate, std::move(exception), args...);
  }
  template <class... Args>
  void LogDebug(std::string_view messageTemplate, const Args&... args) {
    Log(LogLevel::Debug, messageTemplate, nullptr, args...);
  }
  template <class... Args>
  void LogDebug(std::exception_ptr exception, std::string_view messageTemplate, const Args&... args) {
    Log(LogLevel::Debug, messageTemplate, std::move(exception), args...);
  }
  template <class... Args>
  void LogInformation(std::string_view messageTemplate, const Args&... args) {
    Log(LogLevel::Information, messageTemplate, nullptr, args...);
  }
  template <class... Args>
  void LogInformation(std::exception_ptr exception, std::string_view messageTemplate, const Args&... args) {
    Log(LogLevel::Information, messageTemplate, std::move(exception), args...);
  }
  template <class... Args>
  void LogWarning(std::string_view messageTemplate, const Args&... args) {
    Log(LogLevel::Warning, messageTemplate, nullptr, args...);
  }
  template <class... Args>
  void LogWarning(std::exception_ptr exception, std::string_view messageTemplate, const Args&... args) {
    Log(LogLevel::Warning, messageTemplate, std::move(exception), args...);
  }
  template <class... Args>
  void LogError(std::string_view messageTemplate, const Args&... args) {
    Log(LogLevel::Error, messageTemplate, nullptr, args...);
  }
  template <class... Args>
  void LogError(std::exception_ptr exception, std::string_view messageTemplate, const Args&... args) {
    Log(LogLevel::Error, messageTemplate, std::move(exception), args...);
  }
  template <class... Args>
  void LogCritical(std::string_view messageTemplate, const Args&... args) {
    Log(LogLevel::Critical, messageTemplate, nullptr, args...);
  }
  template <class... Args>
  void LogCritical(std::exception_ptr exception, std::string_view messageTemplate, const Args&... args) {
    Log(LogLevel::Critical, messageTemplate, std::move(exception), args...);
  }
};

}  // namespace base
