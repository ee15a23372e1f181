#pragma once

#include <chrono>

namespace base {

// The machine's local calendar date now (universal time's date where no time-zone database exists).
std::chrono::year_month_day LocalToday();

}  // namespace base
