#pragma once

#include <cstdint>

#include "base/EnumText.h"

namespace modules::chat {

// The step kinds as the designer's graph holds them.
QX_ENUM(WorkflowStepKind, std::int32_t, Agent = 0, Tool = 1, Condition = 2, Approval = 3, FanOut = 4,
        FanIn = 5, SetVariable = 6, SubWorkflow = 7, Output = 8)

}  // namespace modules::chat
