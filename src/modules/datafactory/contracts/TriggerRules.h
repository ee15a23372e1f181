#pragma once

#include <optional>
#include <string>

#include "modules/datafactory/contracts/TriggerSummary.h"

namespace modules::datafactory {

// The checks a trigger passes before it is sent for saving.
class TriggerRules {
 public:
  // The first refusal sentence, or none. Schedule, tumbling and change-feed recurrences are the
  // install's to interpret; only the blob and file locations are read here.
  static std::optional<std::string> Refuse(const TriggerSummary& trigger);
};

}  // namespace modules::datafactory
