/*
 * Puts the number of rates into the text that refuses a tariff's deletion.
 */
#include "modules/haulvane/contracts/rates/TariffRules.h"

namespace modules::haulvane {

std::string TariffRules::RatesOnIt(std::int32_t count) {
  return std::to_string(count) + " rates are on this tariff. Archive it instead.";
}

}  // namespace modules::haulvane
