#pragma once

#include <cstdint>

namespace tirsane {

enum class SortDirection : std::int32_t { Ascending = 0, Descending = 1 };

}  // namespace tirsane
