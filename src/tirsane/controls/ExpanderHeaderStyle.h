#pragma once

#include <cstdint>

namespace tirsane {

// Card: leading chevron, glyph and title on a surface. SectionLabel: glyph and a small upper-case muted
// label, no surface, trailing chevron.
enum class ExpanderHeaderStyle : std::int32_t { Card = 0, SectionLabel = 1 };

}  // namespace tirsane
