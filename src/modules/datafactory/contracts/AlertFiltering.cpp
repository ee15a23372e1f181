/*
 * Selects alerts by testing each one against the filter and copying those that pass, so the given
 * list stays untouched.
 */
#include "modules/datafactory/contracts/AlertFiltering.h"

#include <vector>

#include "base/Exceptions.h"

namespace modules::datafactory {

base::wire::List<Alert> AlertFiltering::Apply(const base::wire::List<Alert>& alerts, AlertFilter filter) {
  if (!alerts) throw base::ArgumentNullException("alerts");
  std::vector<Alert> kept;
  for (const Alert& alert : *alerts)
    if (Passes(alert, filter)) kept.push_back(alert);
  return base::wire::MakeList(std::move(kept));
}

bool AlertFiltering::Passes(const Alert& alert, AlertFilter filter) {
  switch (filter) {
    case AlertFilter::Firing:
      // A cleared alert fails this case and the next, acknowledged or not, so it appears only
      // through the final return.
      return !alert.Acknowledged && !alert.Cleared;
    case AlertFilter::Acknowledged:
      return alert.Acknowledged && !alert.Cleared;
    case AlertFilter::All:
      break;
  }
  return true;
}

}  // namespace modules::datafactory
