#pragma once

#include <string_view>

namespace base {

enum class LogLevel { Trace = 0, Debug = 1, Information = 2, Warning = 3, Error = 4, Critical = 5, None = 6 };

// The four-letter tag a text sink shows ("info", "fail"); empty for None and out-of-range values.
std::string_view LogLevelShortName(LogLevel level);

}  // namespace base
