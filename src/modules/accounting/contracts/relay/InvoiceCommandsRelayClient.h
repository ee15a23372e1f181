#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/accounting/contracts/ports/IInvoiceCommands.h"

namespace modules::accounting {

// IInvoiceCommands over the relay: one relay call per operation.
class InvoiceCommandsRelayClient final : public IInvoiceCommands {
 public:
  // A missing relay client throws ArgumentNullException naming "relay".
  explicit InvoiceCommandsRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<std::optional<InvoiceCreateOutcome>> CreateDraftAsync(
      base::wire::NullableText customerId, base::DateOnly issued, base::wire::RecordList<DocumentLine> lines,
      std::optional<base::DateOnly> due, base::CancellationToken cancellation = {}) override;
  base::Task<std::optional<InvoiceCreateOutcome>> UpdateDraftAsync(
      base::wire::NullableText number, base::wire::NullableText customerId, base::DateOnly issued,
      base::wire::RecordList<DocumentLine> lines, std::optional<base::DateOnly> due,
      base::CancellationToken cancellation = {}) override;
  base::Task<std::optional<InvoiceSendResult>> SendAsync(base::wire::NullableText number,
                                                         base::wire::NullableText toAddress,
                                                         base::CancellationToken cancellation = {}) override;
  base::Task<std::optional<InvoiceBulkSendResult>> SendEachAsync(
      base::wire::List<base::wire::NullableText> numbers, base::CancellationToken cancellation = {}) override;
  base::Task<std::optional<InvoiceDetail>> RecordPaymentAsync(
      base::wire::NullableText number, base::Decimal amount,
      base::CancellationToken cancellation = {}) override;
  base::Task<std::optional<InvoiceVoidResult>> VoidAsync(base::wire::NullableText number,
                                                         base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::NullableText> DeleteAsync(base::wire::NullableText number,
                                                   base::CancellationToken cancellation = {}) override;

 private:
  application::RelayPort port_;
};

}  // namespace modules::accounting
