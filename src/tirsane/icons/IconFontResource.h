#pragma once

#include <cstdint>
#include <span>

namespace tirsane::detail {

// The subset icon font file, generated and embedded at build time.
std::span<const uint8_t> IconFontResourceData();

}  // namespace tirsane::detail
