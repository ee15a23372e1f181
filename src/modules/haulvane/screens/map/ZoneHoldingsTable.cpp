/*
 * Converts the holdings map from its wire form, where the map, its lists and their entries may be
 * null, into a plain lookup table.
 */
#include "modules/haulvane/screens/map/ZoneHoldingsTable.h"

namespace modules::haulvane {

SharedZoneHoldings ZoneHoldingsFrom(const base::wire::Map<base::wire::RecordList<ZoneHolding>>& map) {
  auto table = std::make_shared<ZoneHoldingsTable>();
  if (!map) return table;
  for (const auto& [code, holdings] : *map) {
    std::vector<ZoneHolding> list;
    if (holdings)
      for (const auto& holding : *holdings)
        if (holding) list.push_back(*holding);
    // A null list still yields an entry, with no holdings in it.
    table->insert_or_assign(code, std::move(list));
  }
  return table;
}

}  // namespace modules::haulvane
