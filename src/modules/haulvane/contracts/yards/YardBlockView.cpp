/*
 * Counts the taken tiles of one block and words that count for display.
 */
#include "modules/haulvane/contracts/yards/YardBlockView.h"

namespace modules::haulvane {

std::int32_t YardBlockView::Occupied() const {
  std::int32_t occupied = 0;
  if (Tiles)
    for (const std::optional<YardTile>& tile : *Tiles)
      if (tile && !tile->Open()) ++occupied;
  return occupied;
}

std::string YardBlockView::Summary() const {
  // Counts null elements too, which Occupied passes over: twelve tiles, one of them null, still
  // read "12 positions".
  const std::size_t tiles = Tiles ? Tiles->size() : 0;
  const std::int32_t occupied = Occupied();
  std::string summary = std::to_string(tiles) + (tiles == 1 ? " position" : " positions") + " \xC2\xB7 " +
                        std::to_string(occupied) + " occupied";
  if (Block == YardBlock::B && occupied > 0) summary += " \xC2\xB7 storage accruing";
  return summary;
}

}  // namespace modules::haulvane
