#include "modules/haulvane/contracts/operations/OperationsSnapshot.h"

namespace modules::haulvane {

base::Decimal OperationsSnapshot::UnbilledScale() const {
  base::Decimal scale = UnbilledOnQuotes.value_or(base::Decimal());
  for (const std::optional<base::Decimal>* amount : {&UnbilledOnBookings, &UnbilledOnOrders}) {
    const base::Decimal value = amount->value_or(base::Decimal());
    // Strictly greater, so a tie keeps the earlier amount. Amounts of -5, none and -2 give 0,
    // taken from the missing one.
    if (value > scale) scale = value;
  }
  return scale;
}

}  // namespace modules::haulvane
