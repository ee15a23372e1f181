#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/wire/Types.h"
#include "modules/haulvane/contracts/map/ZoneHolding.h"

namespace modules::haulvane {

// Postal code to the zones holding it, keyed ordinally. Handed to a cell source whole and never changed
// after, so a fetch on another thread reads one table or the next, never half of each.
using ZoneHoldingsTable = std::unordered_map<std::string, std::vector<ZoneHolding>>;
using SharedZoneHoldings = std::shared_ptr<const ZoneHoldingsTable>;

// The port's answer as a table; null codes and null holdings are passed over, a later code of the same
// text replaces an earlier one.
SharedZoneHoldings ZoneHoldingsFrom(const base::wire::Map<base::wire::RecordList<ZoneHolding>>& map);

}  // namespace modules::haulvane
