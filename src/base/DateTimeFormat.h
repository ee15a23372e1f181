#pragma once

#include <string>
#include <string_view>

#include "base/DateTime.h"

namespace base {

// The time in a custom date and time pattern ("dd MMM HH:mm", "MMM d, yyyy h:mm tt", "yyyy-MM-dd
// HH:mm:ss") with the invariant culture's month, day and AM/PM names; quoted and escaped text is copied.
std::string FormatDateTime(const DateTime& time, std::string_view pattern);

}  // namespace base
