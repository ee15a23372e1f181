/*
 * Totals the taken tiles over the board's blocks and puts that total in the header line.
 */
#include "modules/haulvane/contracts/yards/YardBoard.h"

namespace modules::haulvane {

std::int32_t YardBoard::Occupied() const {
  // Unsigned, because signed overflow would be undefined.
  std::uint32_t sum = 0;
  if (Blocks)
    for (const std::optional<YardBlockView>& block : *Blocks)
      if (block) sum += static_cast<std::uint32_t>(block->Occupied());
  return static_cast<std::int32_t>(sum);
}

std::string YardBoard::Header() const {
  if (!Yard) return std::string();
  // Positions come from the yard's block sizes, the occupied count from this board's tiles.
  return base::wire::TextOf(Yard->Name) + " \xC2\xB7 " + std::to_string(Yard->Positions()) +
         " positions \xC2\xB7 " + std::to_string(Occupied()) +
         " occupied \xC2\xB7 storage accrues per day in position";
}

}  // namespace modules::haulvane
