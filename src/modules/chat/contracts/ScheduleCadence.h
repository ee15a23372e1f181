#pragma once

#include <cstdint>
#include <string_view>

#include "base/wire/Kinds.h"

namespace modules::chat {

// Which kind of schedule: every few minutes, daily, weekly, or only when asked.
// Numbers that name no member pass unchanged.
QX_ENUM_STYLED(ScheduleCadence, std::int32_t, base::EnumStyle<base::EnumOpen>, Interval = 0, Daily = 1,
               Weekly = 2, OnDemand = 3)

}  // namespace modules::chat
