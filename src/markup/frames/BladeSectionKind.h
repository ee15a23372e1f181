#pragma once

#include <cstdint>

#include "base/EnumText.h"

namespace markup {

// How a blade section draws its body.
QX_ENUM(BladeSectionKind, std::int32_t, Pairs = 0, Rows = 1, Note = 2, Stanzas = 3, Component = 4)

}  // namespace markup
