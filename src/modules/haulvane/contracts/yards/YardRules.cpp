/*
 * Decides from a yard row's occupied count whether the yard may be deleted, and words the refusal.
 */
#include "modules/haulvane/contracts/yards/YardRules.h"

#include "base/Exceptions.h"

namespace modules::haulvane {

std::optional<std::string> YardRules::DeleteRefusal(const YardRow* row) {
  // Has to come before the row is dereferenced.
  base::ThrowIfNull(row, "row");
  const std::int32_t occupied = row->Occupied();
  if (occupied <= 0) return std::nullopt;
  return YardOccupied(occupied);
}

std::string YardRules::YardOccupied(std::int32_t count) {
  return std::to_string(count) + " units are in this yard. Gate them out before deleting it.";
}

}  // namespace modules::haulvane
