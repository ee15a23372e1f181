#pragma once

#include <optional>

#include "modules/monitor/contracts/AlertThreshold.h"

namespace modules::monitor {

// What a host that composes alert delivery tells the Monitor screens: the threshold in force (none:
// the default rule) and whether an alert delivery is composed.
struct AlertsSummary {
  std::optional<AlertThreshold> Threshold;
  bool DeliveryComposed = false;

  bool operator==(const AlertsSummary&) const = default;
};

}  // namespace modules::monitor
