/*
 * Asynchronous invoice reads: the roster gives summaries, an invoice number opens the detail, and
 * totals and customer choices are asked for separately.
 */
#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/DateOnly.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/documents/InvoiceDetail.h"
#include "modules/accounting/contracts/documents/InvoiceFilter.h"
#include "modules/accounting/contracts/documents/InvoiceSummary.h"
#include "modules/accounting/contracts/documents/InvoiceTotals.h"
#include "modules/accounting/contracts/parties/Organization.h"

namespace modules::accounting {

// The invoice roster, totals, one invoice and the customers to choose from.
class IInvoiceQueries {
 public:
  virtual ~IInvoiceQueries() = default;
  // The caller supplies today's date, so it decides which day the roster is asked for.
  virtual base::Task<base::wire::RecordList<InvoiceSummary>> RosterAsync(
      InvoiceFilter filter, base::wire::NullableText query, base::DateOnly today,
      base::CancellationToken cancellation = {}) = 0;
  // Takes neither the filter nor the query, so a caller cannot narrow the totals to the roster it
  // is showing.
  virtual base::Task<std::optional<InvoiceTotals>> TotalsAsync(base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<std::optional<InvoiceDetail>> OpenAsync(base::wire::NullableText number,
                                                             base::CancellationToken cancellation = {}) = 0;
  // Gives whole Organization records, roles included, so BalanceFor works on them directly.
  virtual base::Task<base::wire::RecordList<Organization>> CustomerChoicesAsync(
      base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::accounting
