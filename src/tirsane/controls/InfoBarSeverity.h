#pragma once

#include <cstdint>

namespace tirsane {

enum class InfoBarSeverity : std::int32_t { Info = 0, Success = 1, Warning = 2, Error = 3 };

}  // namespace tirsane
