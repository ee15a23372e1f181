#pragma once

#include <cstdint>

namespace tirsane {

enum class NotebookCellKind : std::int32_t { Code = 0, Markdown = 1 };

}  // namespace tirsane
