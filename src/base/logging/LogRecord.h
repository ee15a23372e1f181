#pragma once

#include <chrono>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "base/logging/LogLevel.h"

namespace base {

// Placeholder name to value text, in template order, ending with "{OriginalFormat}" = the template.
using LogProperties = std::vector<std::pair<std::string, std::string>>;

// What a sink receives for one log call.
struct LogRecord {
  std::chrono::system_clock::time_point Timestamp;
  std::string Category;
  LogLevel Level = LogLevel::Information;
  int EventId = 0;
  std::string Template;
  std::string Message;
  LogProperties Properties;
  std::exception_ptr Exception;

  bool operator==(const LogRecord&) const = default;
};

}  // namespace base
