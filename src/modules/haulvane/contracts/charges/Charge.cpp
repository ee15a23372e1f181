/*
 * Sums charge lines into one signed total: income of 100 and an expense of 30 give 70.
 */
#include "modules/haulvane/contracts/charges/Charge.h"

#include "base/Exceptions.h"

namespace modules::haulvane {

base::Decimal Charge::Net(const base::wire::RecordList<Charge>& charges) {
  base::ThrowIfNull(charges, "charges");
  base::Decimal net;
  for (const std::optional<Charge>& charge : *charges) {
    if (!charge) continue;
    // Expense alone subtracts; any other direction number adds.
    if (charge->Direction == ChargeDirection::Expense)
      net -= charge->Amount;
    else
      net += charge->Amount;
  }
  return net;
}

}  // namespace modules::haulvane
