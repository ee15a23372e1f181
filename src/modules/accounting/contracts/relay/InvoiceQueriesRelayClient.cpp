/*
 * Answers invoice queries over the relay: a filtered roster, overall totals, one invoice's detail,
 * and the organizations offered as customers. Each method names its operation and picks the
 * matching reply description from one table, then returns the port's task unchanged. The two
 * single-record replies are optional, while the two lists are not.
 */
#include "modules/accounting/contracts/relay/InvoiceQueriesRelayClient.h"

#include "modules/accounting/contracts/relay/AccountingOperations.h"
#include "modules/accounting/contracts/relay/AccountingRefusedException.h"
#include "modules/accounting/contracts/relay/AccountingTypes.h"

namespace modules::accounting {
namespace {

struct InvoiceQueriesTypes {
  // Lists argument types and reply types together; Declared.Of picks an entry by its type, not by
  // its position.
  AccountingTypes<InvoiceFilter, base::wire::NullableText, base::DateOnly,
                  base::wire::RecordList<InvoiceSummary>, InvoiceTotals, InvoiceDetail,
                  base::wire::RecordList<Organization>>
      Declared;
  // Both optional descriptions take their plain form from Declared, so they must come after it.
  base::JsonTypeInfo<std::optional<InvoiceTotals>> OptionalInvoiceTotals =
      application::OptionalTypeInfo(Declared.Of<InvoiceTotals>());
  base::JsonTypeInfo<std::optional<InvoiceDetail>> OptionalInvoiceDetail =
      application::OptionalTypeInfo(Declared.Of<InvoiceDetail>());
};

}  // namespace

InvoiceQueriesRelayClient::InvoiceQueriesRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), AccountingRefusedException::FromRelayFault) {}

base::Task<base::wire::RecordList<InvoiceSummary>> InvoiceQueriesRelayClient::RosterAsync(
    InvoiceFilter filter, base::wire::NullableText query, base::DateOnly today,
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<InvoiceQueriesTypes>();
  // The caller supplies today's date instead of this method reading a clock, so a caller can ask
  // for the roster as of a chosen day. Filter, query and date are each passed on every call, even
  // when the query is null.
  return port_.Invoke(operations::InvoiceQueriesRoster,
                      types.Declared.Of<base::wire::RecordList<InvoiceSummary>>(), std::move(cancellation),
                      application::Arg(filter, types.Declared.Of<InvoiceFilter>()),
                      application::Arg(query, types.Declared.Of<base::wire::NullableText>()),
                      application::Arg(today, types.Declared.Of<base::DateOnly>()));
}

base::Task<std::optional<InvoiceTotals>> InvoiceQueriesRelayClient::TotalsAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<InvoiceQueriesTypes>();
  // Takes no filter, so these totals do not follow whatever filter or query was last given to
  // RosterAsync.
  return port_.Invoke(operations::InvoiceQueriesTotals, types.OptionalInvoiceTotals, std::move(cancellation));
}

base::Task<std::optional<InvoiceDetail>> InvoiceQueriesRelayClient::OpenAsync(
    base::wire::NullableText number, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<InvoiceQueriesTypes>();
  // An empty optional is a normal result that the caller must check before using the detail.
  return port_.Invoke(operations::InvoiceQueriesOpen, types.OptionalInvoiceDetail, std::move(cancellation),
                      application::Arg(number, types.Declared.Of<base::wire::NullableText>()));
}

base::Task<base::wire::RecordList<Organization>> InvoiceQueriesRelayClient::CustomerChoicesAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<InvoiceQueriesTypes>();
  // The choices are full Organization records, not a type made for invoices.
  return port_.Invoke(operations::InvoiceQueriesCustomerChoices,
                      types.Declared.Of<base::wire::RecordList<Organization>>(), std::move(cancellation));
}

}  // namespace modules::accounting
