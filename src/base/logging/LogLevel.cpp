/*
 * Maps a level to a fixed tag; the views point at string literals, so they stay valid for the
 * whole run.
 */
#include "base/logging/LogLevel.h"

namespace base {

std::string_view LogLevelShortName(LogLevel level) {
  switch (level) {
    case LogLevel::Trace:
      return "trce";
    case LogLevel::Debug:
      return "dbug";
    case LogLevel::Information:
      return "info";
    case LogLevel::Warning:
      return "warn";
    case LogLevel::Error:
      return "fail";
    case LogLevel::Critical:
      return "crit";
    // Listed instead of a default label, so a compiler that checks switches can report a newly
    // added level.
    case LogLevel::None:
      break;
  }
  return {};
}

}  // namespace base
