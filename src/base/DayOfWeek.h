#pragma once

#include <cstdint>

namespace base {

enum class DayOfWeek : std::int32_t { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

}  // namespace base
