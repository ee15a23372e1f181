#pragma once

#include <optional>
#include <string>

#include "base/DateOnly.h"

namespace modules::haulvane {

// The date text of record cells.
class RecordDates {
 public:
  // "yyyy-MM-dd", or "—" without a date.
  static std::string Of(const std::optional<base::DateOnly>& date);
};

}  // namespace modules::haulvane
