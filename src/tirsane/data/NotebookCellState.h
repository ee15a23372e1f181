#pragma once

#include <cstdint>

namespace tirsane {

enum class NotebookCellState : std::int32_t { Idle = 0, Queued = 1, Running = 2, Done = 3 };

}  // namespace tirsane
