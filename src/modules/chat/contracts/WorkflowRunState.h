#pragma once

#include <cstdint>

#include "base/EnumText.h"

namespace modules::chat {

// What the designer's canvas shows of a step during and after a run.
QX_ENUM(WorkflowRunState, std::int32_t, Idle = 0, Waiting = 1, Running = 2, Done = 3, Failed = 4, Skipped = 5)

}  // namespace modules::chat
