#pragma once

#include "base/DateTimeOffset.h"

namespace modules::communications {

// The same clock time `months` calendar months earlier, at the same offset; a day the earlier month
// lacks becomes its last day (31 March minus one month is the last day of February).
base::DateTimeOffset MonthsBefore(const base::DateTimeOffset& time, int months);

}  // namespace modules::communications
