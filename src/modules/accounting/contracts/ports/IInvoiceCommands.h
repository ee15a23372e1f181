/*
 * Asynchronous changes to invoices. Creating a draft takes a customer id, and the calls on an
 * existing invoice find it by its number. Most calls answer with an optional result of their own
 * type, which has to be tested before it is read.
 */
#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/DateOnly.h"
#include "base/Decimal.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/documents/InvoiceBulkSendResult.h"
#include "modules/accounting/contracts/documents/InvoiceCreateOutcome.h"
#include "modules/accounting/contracts/documents/InvoiceDetail.h"
#include "modules/accounting/contracts/documents/InvoiceSendResult.h"
#include "modules/accounting/contracts/documents/InvoiceVoidResult.h"
#include "modules/accounting/contracts/settlement/DocumentLine.h"

namespace modules::accounting {

// Invoice drafts, sending, payments, voiding and deletion.
class IInvoiceCommands {
 public:
  virtual ~IInvoiceCommands() = default;
  // The due date may be absent but has no default, so a caller without one passes std::nullopt;
  // the issue date is required.
  virtual base::Task<std::optional<InvoiceCreateOutcome>> CreateDraftAsync(
      base::wire::NullableText customerId, base::DateOnly issued, base::wire::RecordList<DocumentLine> lines,
      std::optional<base::DateOnly> due, base::CancellationToken cancellation = {}) = 0;
  // Takes the same values as CreateDraftAsync plus the number, with no way to mark one as
  // unchanged, so pass the full set of lines and not just the edited ones.
  virtual base::Task<std::optional<InvoiceCreateOutcome>> UpdateDraftAsync(
      base::wire::NullableText number, base::wire::NullableText customerId, base::DateOnly issued,
      base::wire::RecordList<DocumentLine> lines, std::optional<base::DateOnly> due,
      base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<std::optional<InvoiceSendResult>> SendAsync(
      base::wire::NullableText number, base::wire::NullableText toAddress,
      base::CancellationToken cancellation = {}) = 0;
  // One result covers the whole batch, and unlike SendAsync there is no argument for a recipient
  // address.
  virtual base::Task<std::optional<InvoiceBulkSendResult>> SendEachAsync(
      base::wire::List<base::wire::NullableText> numbers, base::CancellationToken cancellation = {}) = 0;
  // The amount is a base::Decimal, the type used for role balances, and the answer is the
  // invoice's detail.
  virtual base::Task<std::optional<InvoiceDetail>> RecordPaymentAsync(
      base::wire::NullableText number, base::Decimal amount, base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<std::optional<InvoiceVoidResult>> VoidAsync(
      base::wire::NullableText number, base::CancellationToken cancellation = {}) = 0;
  // The install's refusal sentence, or none when the draft was deleted.
  virtual base::Task<base::wire::NullableText> DeleteAsync(base::wire::NullableText number,
                                                           base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::accounting
