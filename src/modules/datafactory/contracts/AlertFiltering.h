#pragma once

#include "base/wire/Types.h"
#include "modules/datafactory/contracts/Alert.h"
#include "modules/datafactory/contracts/AlertFilter.h"

namespace modules::datafactory {

// Narrows the install's alerts by the alert list's filter.
class AlertFiltering {
 public:
  // Firing: neither acknowledged nor cleared; Acknowledged: acknowledged and not cleared; All, and any
  // value outside the enumeration: every alert. A new list in the given order; a null list is an
  // ArgumentNullException naming "alerts", as there is nothing to filter.
  static base::wire::List<Alert> Apply(const base::wire::List<Alert>& alerts, AlertFilter filter);
  static bool Passes(const Alert& alert, AlertFilter filter);
};

}  // namespace modules::datafactory
