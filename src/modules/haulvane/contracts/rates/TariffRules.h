#pragma once

#include <cstdint>
#include <string>

namespace modules::haulvane {

// The tariffs list's refusal to delete a tariff that still has rates.
class TariffRules {
 public:
  // "3 rates are on this tariff. Archive it instead." The wording stays plural, for 1 too.
  static std::string RatesOnIt(std::int32_t count);
};

}  // namespace modules::haulvane
