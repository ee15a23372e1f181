#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/ledger/Account.h"
#include "modules/accounting/contracts/ledger/AccountKind.h"
#include "modules/accounting/contracts/pricing/ChargeCode.h"

namespace modules::accounting {

// The charge-code roster and the ledger accounts of a kind to choose from.
class IChargeCodeQueries {
 public:
  virtual ~IChargeCodeQueries() = default;
  virtual base::Task<base::wire::RecordList<ChargeCode>> RosterAsync(
      base::wire::NullableText query, base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<Account>> AccountChoicesAsync(
      AccountKind kind, base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::accounting
