/*
 * Abstract port for three searchable lists, of receipts, payments and pairs that can be offset,
 * which share one shape: a query text in, a record list out.
 */
#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/settlement/OffsettablePair.h"
#include "modules/accounting/contracts/settlement/Payment.h"
#include "modules/accounting/contracts/settlement/Receipt.h"

namespace modules::accounting {

// The receipt, payment and offsettable rosters.
class ISettlementQueries {
 public:
  virtual ~ISettlementQueries() = default;
  // The query may be null as well as empty, so an implementation has to accept both. The same
  // holds for the two rosters below.
  virtual base::Task<base::wire::RecordList<Receipt>> ReceiptRosterAsync(
      base::wire::NullableText query, base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<Payment>> PaymentRosterAsync(
      base::wire::NullableText query, base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<OffsettablePair>> OffsettableRosterAsync(
      base::wire::NullableText query, base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::accounting
