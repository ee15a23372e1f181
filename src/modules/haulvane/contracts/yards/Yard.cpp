#include "modules/haulvane/contracts/yards/Yard.h"

namespace modules::haulvane {

std::int32_t Yard::Positions() const {
  // Wraps as the install's 32-bit sum does rather than overflowing.
  std::uint32_t sum = 0;
  if (Blocks)
    for (const std::optional<YardBlockSize>& block : *Blocks)
      if (block) sum += static_cast<std::uint32_t>(block->Positions);
  return static_cast<std::int32_t>(sum);
}

}  // namespace modules::haulvane
