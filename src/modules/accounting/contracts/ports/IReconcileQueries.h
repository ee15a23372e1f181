/*
 * Abstract port for reading one bank reconciliation and the match proposals that belong to it,
 * each fetched by its own call with an id.
 */
#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/books/MatchProposal.h"
#include "modules/accounting/contracts/books/Reconciliation.h"

namespace modules::accounting {

// One bank reconciliation and its match proposals.
class IReconcileQueries {
 public:
  virtual ~IReconcileQueries() = default;
  // The result can be none, so test it before reading the reconciliation.
  virtual base::Task<std::optional<Reconciliation>> OpenAsync(base::wire::NullableText id,
                                                              base::CancellationToken cancellation = {}) = 0;
  // The list itself and each entry in it can be absent; Tariff::On tests both on a list of this
  // kind.
  virtual base::Task<base::wire::RecordList<MatchProposal>> ProposalsAsync(
      base::wire::NullableText id, base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::accounting
