/*
 * Adds up the taken positions per block, unsigned so that an overflowing sum wraps instead of
 * being undefined.
 */
#include "modules/haulvane/contracts/yards/YardRow.h"

namespace modules::haulvane {

std::int32_t YardRow::Occupied() const {
  std::uint32_t sum = 0;
  if (OccupiedBy)
    for (const auto& [block, occupied] : *OccupiedBy) sum += static_cast<std::uint32_t>(occupied);
  return static_cast<std::int32_t>(sum);
}

}  // namespace modules::haulvane
