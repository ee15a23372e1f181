/*
 * Declares the abstract read side of quotes. Calls without a key fetch lists to choose from, while
 * the others take a quote reference, an organisation id or a set of codes and answer for that
 * alone. The interface keeps no state between calls, so whatever a read depends on has to be
 * passed in again.
 */
#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/charges/ChargeCodeSummary.h"
#include "modules/haulvane/contracts/lanes/Lane.h"
#include "modules/haulvane/contracts/parties/OrganizationSummary.h"
#include "modules/haulvane/contracts/parties/PartyContact.h"
#include "modules/haulvane/contracts/quotes/QuoteContainer.h"
#include "modules/haulvane/contracts/quotes/QuoteRow.h"
#include "modules/haulvane/contracts/rows/QuoteCharges.h"

namespace modules::haulvane {

// The reads behind the quotes list and the quote editor: customers, lanes, a quote's container lines and
// charges, a party's contacts and the charge codes not yet used on the record.
class IQuoteQueries {
 public:
  virtual ~IQuoteQueries() = default;
  virtual base::Task<base::wire::RecordList<QuoteRow>> ListAsync(
      base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<OrganizationSummary>> CustomerChoicesAsync(
      base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<Lane>> LaneChoicesAsync(
      base::CancellationToken cancellation = {}) = 0;
  // Keyed by the same kind of reference as ChargesAsync, so an editor opening one quote makes two
  // separate reads with one value.
  virtual base::Task<base::wire::RecordList<QuoteContainer>> ContainersAsync(
      base::wire::NullableText reference, base::CancellationToken cancellation = {}) = 0;
  // One optional record rather than a list, so check that it is present before use.
  virtual base::Task<std::optional<QuoteCharges>> ChargesAsync(base::wire::NullableText reference,
                                                               base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<PartyContact>> PartyContactsAsync(
      base::wire::NullableText organizationId, base::CancellationToken cancellation = {}) = 0;
  // The caller supplies the codes already taken, so an earlier answer goes stale once the record
  // gains or loses a charge.
  virtual base::Task<base::wire::RecordList<ChargeCodeSummary>> ChargeCodeChoicesAsync(
      base::wire::List<base::wire::NullableText> used, base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::haulvane
