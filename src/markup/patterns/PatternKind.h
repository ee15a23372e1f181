#pragma once

#include <cstdint>

#include "base/EnumText.h"

namespace markup {

// The kind of screen a pattern frames.
enum class PatternKind : std::int32_t { Form = 0, View = 1, Dialog = 2 };

// What fills a region of a pattern.
QX_ENUM(PatternRegionKind, std::int32_t, Slot = 0, Component = 1, Code = 2)

}  // namespace markup
