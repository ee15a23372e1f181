/*
 * Numbers the states of a run and its triggers explicitly; AgentRunData counts a run as running
 * only in state 0.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "base/wire/Kinds.h"

namespace modules::chat {

QX_ENUM_STYLED(AgentRunStatus, std::int32_t, base::EnumStyle<base::EnumOpen>, Running = 0, Done = 1,
               Stopped = 2, Failed = 3)

// What started a run.
QX_ENUM_STYLED(AgentRunTrigger, std::int32_t, base::EnumStyle<base::EnumOpen>, Manual = 0, Schedule = 1,
               Event = 2)

}  // namespace modules::chat
