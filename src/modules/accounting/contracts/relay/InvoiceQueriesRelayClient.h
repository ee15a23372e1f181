#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/accounting/contracts/ports/IInvoiceQueries.h"

namespace modules::accounting {

// IInvoiceQueries over the relay: one relay call per operation.
class InvoiceQueriesRelayClient final : public IInvoiceQueries {
 public:
  // A missing relay client throws ArgumentNullException naming "relay".
  explicit InvoiceQueriesRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<base::wire::RecordList<InvoiceSummary>> RosterAsync(
      InvoiceFilter filter, base::wire::NullableText query, base::DateOnly today,
      base::CancellationToken cancellation = {}) override;
  base::Task<std::optional<InvoiceTotals>> TotalsAsync(base::CancellationToken cancellation = {}) override;
  base::Task<std::optional<InvoiceDetail>> OpenAsync(base::wire::NullableText number,
                                                     base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<Organization>> CustomerChoicesAsync(
      base::CancellationToken cancellation = {}) override;

 private:
  application::RelayPort port_;
};

}  // namespace modules::accounting
