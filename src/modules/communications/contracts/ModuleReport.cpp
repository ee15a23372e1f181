/*
 * Computes a module's bounce rate. Nothing accepted gives none instead of dividing by zero, and
 * the cast avoids integer division, so 3 bounced of 200 gives 0.015, not 0.
 */
#include "modules/communications/contracts/ModuleReport.h"

namespace modules::communications {

std::optional<double> ModuleReport::BounceRate() const {
  if (Accepted == 0) return std::nullopt;
  return static_cast<double>(Bounced) / Accepted;
}

}  // namespace modules::communications
