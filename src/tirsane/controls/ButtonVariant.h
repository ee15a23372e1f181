#pragma once

#include <cstdint>

namespace tirsane {

// A button's visual role.
enum class ButtonVariant : std::int32_t { Primary = 0, Secondary = 1, Subtle = 2 };

}  // namespace tirsane
