#pragma once

#include <optional>
#include <string>

#include "base/wire/Types.h"
#include "modules/datafactory/contracts/Refusable.h"

namespace modules::datafactory {

// Reads which dataset a change-feed trigger watches out of its free-text recurrence.
class TriggerSchedule {
 public:
  // The one catalogue id that the recurrence names as a word (letter case aside, dots around a word
  // dropped), or the sentence saying it names none or several. Null `datasetIds` is an
  // ArgumentNullException.
  static Refusable<std::string> Watch(const std::optional<std::string>& recurrence,
                                      const base::wire::List<std::string>& datasetIds);
};

}  // namespace modules::datafactory
