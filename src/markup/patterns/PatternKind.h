#pragma once

#include <cstdint>

namespace markup {

// The kind of screen a pattern frames.
enum class PatternKind : std::int32_t { Form = 0, View = 1, Dialog = 2 };

// What fills a region of a pattern.
enum class PatternRegionKind : std::int32_t { Slot = 0, Component = 1, Code = 2 };

}  // namespace markup
