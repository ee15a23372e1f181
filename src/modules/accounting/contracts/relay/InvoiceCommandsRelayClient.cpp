/*
 * Carries the invoice commands over the relay: creating, updating, sending, paying, voiding and
 * deleting. Each method makes one call through the port, pairing an operation id with descriptions
 * of its reply and arguments from a shared table. No method checks its input or keeps invoice
 * state, so nothing here enforces an order between, say, creating a draft and sending it. Except
 * for the delete, replies are optional and may be empty.
 */
#include "modules/accounting/contracts/relay/InvoiceCommandsRelayClient.h"

#include "modules/accounting/contracts/relay/AccountingOperations.h"
#include "modules/accounting/contracts/relay/AccountingRefusedException.h"
#include "modules/accounting/contracts/relay/AccountingTypes.h"

namespace modules::accounting {
namespace {

struct InvoiceCommandsTypes {
  // Plain DateOnly and optional DateOnly are separate entries because a draft needs both: the
  // issue date is required and the due date may be absent. The five outcome and result types are
  // listed in plain form, and the members below wrap them as optionals.
  AccountingTypes<base::wire::NullableText, base::DateOnly, base::wire::RecordList<DocumentLine>,
                  std::optional<base::DateOnly>, InvoiceCreateOutcome, InvoiceSendResult,
                  base::wire::List<base::wire::NullableText>, InvoiceBulkSendResult, base::Decimal,
                  InvoiceDetail, InvoiceVoidResult>
      Declared;
  // All five optional descriptions are built from Declared during construction. Members are
  // initialised in declaration order, so Declared must remain the first one.
  base::JsonTypeInfo<std::optional<InvoiceCreateOutcome>> OptionalInvoiceCreateOutcome =
      application::OptionalTypeInfo(Declared.Of<InvoiceCreateOutcome>());
  base::JsonTypeInfo<std::optional<InvoiceSendResult>> OptionalInvoiceSendResult =
      application::OptionalTypeInfo(Declared.Of<InvoiceSendResult>());
  base::JsonTypeInfo<std::optional<InvoiceBulkSendResult>> OptionalInvoiceBulkSendResult =
      application::OptionalTypeInfo(Declared.Of<InvoiceBulkSendResult>());
  base::JsonTypeInfo<std::optional<InvoiceDetail>> OptionalInvoiceDetail =
      application::OptionalTypeInfo(Declared.Of<InvoiceDetail>());
  base::JsonTypeInfo<std::optional<InvoiceVoidResult>> OptionalInvoiceVoidResult =
      application::OptionalTypeInfo(Declared.Of<InvoiceVoidResult>());
};

}  // namespace

// The shared pointer is taken by value and moved into the port, which avoids a further reference
// count change.
InvoiceCommandsRelayClient::InvoiceCommandsRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), AccountingRefusedException::FromRelayFault) {}

base::Task<std::optional<InvoiceCreateOutcome>> InvoiceCommandsRelayClient::CreateDraftAsync(
    base::wire::NullableText customerId, base::DateOnly issued, base::wire::RecordList<DocumentLine> lines,
    std::optional<base::DateOnly> due, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<InvoiceCommandsTypes>();
  // Arguments follow the parameter order. An absent due date is still passed, through the optional
  // description, where the issue date uses the plain one.
  return port_.Invoke(operations::InvoiceCommandsCreateDraft, types.OptionalInvoiceCreateOutcome,
                      std::move(cancellation),
                      application::Arg(customerId, types.Declared.Of<base::wire::NullableText>()),
                      application::Arg(issued, types.Declared.Of<base::DateOnly>()),
                      application::Arg(lines, types.Declared.Of<base::wire::RecordList<DocumentLine>>()),
                      application::Arg(due, types.Declared.Of<std::optional<base::DateOnly>>()));
}

base::Task<std::optional<InvoiceCreateOutcome>> InvoiceCommandsRelayClient::UpdateDraftAsync(
    base::wire::NullableText number, base::wire::NullableText customerId, base::DateOnly issued,
    base::wire::RecordList<DocumentLine> lines, std::optional<base::DateOnly> due,
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<InvoiceCommandsTypes>();
  // Sends the same four values as CreateDraftAsync with the invoice number in front, and shares
  // its reply type. The full set goes out each time; there is no way to send just the changed
  // fields. Number and customer id are both NullableText, so swapping them would still compile.
  return port_.Invoke(operations::InvoiceCommandsUpdateDraft, types.OptionalInvoiceCreateOutcome,
                      std::move(cancellation),
                      application::Arg(number, types.Declared.Of<base::wire::NullableText>()),
                      application::Arg(customerId, types.Declared.Of<base::wire::NullableText>()),
                      application::Arg(issued, types.Declared.Of<base::DateOnly>()),
                      application::Arg(lines, types.Declared.Of<base::wire::RecordList<DocumentLine>>()),
                      application::Arg(due, types.Declared.Of<std::optional<base::DateOnly>>()));
}

base::Task<std::optional<InvoiceSendResult>> InvoiceCommandsRelayClient::SendAsync(
    base::wire::NullableText number, base::wire::NullableText toAddress,
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<InvoiceCommandsTypes>();
  // A null toAddress is passed on as null; no default address is filled in here.
  return port_.Invoke(operations::InvoiceCommandsSend, types.OptionalInvoiceSendResult,
                      std::move(cancellation),
                      application::Arg(number, types.Declared.Of<base::wire::NullableText>()),
                      application::Arg(toAddress, types.Declared.Of<base::wire::NullableText>()));
}

base::Task<std::optional<InvoiceBulkSendResult>> InvoiceCommandsRelayClient::SendEachAsync(
    base::wire::List<base::wire::NullableText> numbers, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<InvoiceCommandsTypes>();
  // The whole list goes out in one call, not one call per invoice, and one combined result comes
  // back. For example, three numbers give one relay call where SendAsync would need three. An
  // empty list or repeated numbers are passed on unchanged.
  return port_.Invoke(
      operations::InvoiceCommandsSendEach, types.OptionalInvoiceBulkSendResult, std::move(cancellation),
      application::Arg(numbers, types.Declared.Of<base::wire::List<base::wire::NullableText>>()));
}

base::Task<std::optional<InvoiceDetail>> InvoiceCommandsRelayClient::RecordPaymentAsync(
    base::wire::NullableText number, base::Decimal amount, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<InvoiceCommandsTypes>();
  // The amount travels as a Decimal and never passes through floating point here. Its sign and
  // size are not tested before the call. The reply is the invoice detail, so a caller need not
  // open the invoice again to show it.
  return port_.Invoke(operations::InvoiceCommandsRecordPayment, types.OptionalInvoiceDetail,
                      std::move(cancellation),
                      application::Arg(number, types.Declared.Of<base::wire::NullableText>()),
                      application::Arg(amount, types.Declared.Of<base::Decimal>()));
}

base::Task<std::optional<InvoiceVoidResult>> InvoiceCommandsRelayClient::VoidAsync(
    base::wire::NullableText number, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<InvoiceCommandsTypes>();
  return port_.Invoke(operations::InvoiceCommandsVoid, types.OptionalInvoiceVoidResult,
                      std::move(cancellation),
                      application::Arg(number, types.Declared.Of<base::wire::NullableText>()));
}

base::Task<base::wire::NullableText> InvoiceCommandsRelayClient::DeleteAsync(
    base::wire::NullableText number, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<InvoiceCommandsTypes>();
  // The reply is a NullableText, which can express no value by itself, so it uses the declared
  // entry directly instead of an optional wrapper. The same entry describes the argument.
  return port_.Invoke(operations::InvoiceCommandsDelete, types.Declared.Of<base::wire::NullableText>(),
                      std::move(cancellation),
                      application::Arg(number, types.Declared.Of<base::wire::NullableText>()));
}

}  // namespace modules::accounting
