/*
 * Supplies the default alert rule as one shared constant object, built on first use.
 */
#include "modules/monitor/contracts/AlertThreshold.h"

namespace modules::monitor {

const AlertThreshold& AlertThreshold::Default() {
  static const AlertThreshold threshold{FaultLevel::Error, 5, base::TimeSpan(1, 0, 0)};
  return threshold;
}

}  // namespace modules::monitor
