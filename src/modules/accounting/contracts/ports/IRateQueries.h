#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/pricing/Tariff.h"

namespace modules::accounting {

// The tariff roster. Accounting's own rate port, whatever other modules call theirs.
class IRateQueries {
 public:
  virtual ~IRateQueries() = default;
  virtual base::Task<base::wire::RecordList<Tariff>> RosterAsync(
      base::wire::NullableText query, base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::accounting
