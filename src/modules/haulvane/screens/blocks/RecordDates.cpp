/*
 * Turns a date into cell text: 5 March 2024 gives 2024-03-05.
 */
#include "modules/haulvane/screens/blocks/RecordDates.h"

namespace modules::haulvane {

std::string RecordDates::Of(const std::optional<base::DateOnly>& date) {
  return date ? date->ToString("yyyy-MM-dd") : std::string("\u2014");
}

}  // namespace modules::haulvane
