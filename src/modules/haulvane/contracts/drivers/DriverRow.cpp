/*
 * Chooses the text a driver goes by, falling from the trading names to the registered name.
 */
#include "modules/haulvane/contracts/drivers/DriverRow.h"

#include "base/Text.h"

namespace modules::haulvane {

using base::wire::TextOf;

std::string DriverRow::RegisteredName() const {
  // Tests presence, not emptiness, so an empty organisation name still hides the driver's own
  // names.
  if (Organization && Organization->Name) return *Organization->Name;
  if (!Driver) return std::string();
  // The trim drops the joining space when one name is empty.
  return base::Trim(TextOf(Driver->First) + " " + TextOf(Driver->Last));
}

std::string DriverRow::Name() const {
  if (Driver && !TextOf(Driver->TradingName).empty()) return *Driver->TradingName;
  if (Organization && !TextOf(Organization->TradingName).empty()) return *Organization->TradingName;
  return RegisteredName();
}

}  // namespace modules::haulvane
