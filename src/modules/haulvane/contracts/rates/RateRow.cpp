/*
 * Chooses the party text of a rates list row, a dash standing in where no party can be named.
 */
#include "modules/haulvane/contracts/rates/RateRow.h"

namespace modules::haulvane {

std::string RateRow::Party() const {
  if (!Tariff) return "\u2014";
  if (Tariff->IsStandard()) return "\u2014 tenant standard";
  const std::string& name = base::wire::TextOf(PartyName);
  return name.empty() ? base::wire::TextOf(Tariff->PartyOrganizationId) : name;
}

}  // namespace modules::haulvane
