/*
 * Asynchronous organization reads, either by query text and shown state or by a list of known ids.
 */
#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/parties/Organization.h"
#include "modules/accounting/contracts/parties/PartyShown.h"

namespace modules::accounting {

// The organization roster and organizations by id.
class IOrganizationQueries {
 public:
  virtual ~IOrganizationQueries() = default;
  virtual base::Task<base::wire::RecordList<Organization>> RosterAsync(
      base::wire::NullableText query, PartyShown shown, base::CancellationToken cancellation = {}) = 0;
  // Match results to the request by Organization::Id, since the signature promises neither order
  // nor one result for each id.
  virtual base::Task<base::wire::RecordList<Organization>> ByIdsAsync(
      base::wire::List<base::wire::NullableText> ids, base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::accounting
