#pragma once

#include <cstdint>
#include <string>

#include "base/EnumText.h"

namespace modules::chat {

QX_ENUM(WorkflowPortSide, std::int32_t, In = 0, Out = 1)

// One port of a step on the designer's canvas, counted from 0 on its side, top to bottom.
struct WorkflowPortRef {
  std::string NodeId;
  WorkflowPortSide Side = WorkflowPortSide::Out;
  std::int32_t Index = 0;
  bool operator==(const WorkflowPortRef&) const = default;
};

}  // namespace modules::chat
