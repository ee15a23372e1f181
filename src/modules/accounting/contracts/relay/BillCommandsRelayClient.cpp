/*
 * Sends the two bill commands over the relay: approving one bill, and committing a pay run for a
 * list of bill numbers. Both methods draw on one set of wire types, resolved on first use, and go
 * through the port kept by the client, which also translates faults.
 */
#include "modules/accounting/contracts/relay/BillCommandsRelayClient.h"

#include "modules/accounting/contracts/relay/AccountingOperations.h"
#include "modules/accounting/contracts/relay/AccountingRefusedException.h"
#include "modules/accounting/contracts/relay/AccountingTypes.h"

namespace modules::accounting {
namespace {

struct BillCommandsTypes {
  AccountingTypes<base::wire::NullableText, base::wire::List<base::wire::NullableText>, PayRunOutcome>
      Declared;
  // Built from Declared, so it has to stay below it: members are initialised in the order they are
  // declared.
  base::JsonTypeInfo<std::optional<PayRunOutcome>> OptionalPayRunOutcome =
      application::OptionalTypeInfo(Declared.Of<PayRunOutcome>());
};

}  // namespace

BillCommandsRelayClient::BillCommandsRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), AccountingRefusedException::FromRelayFault) {}

base::Task<base::wire::NullableText> BillCommandsRelayClient::ApproveAsync(
    base::wire::NullableText number, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<BillCommandsTypes>();
  return port_.Invoke(operations::BillCommandsApprove, types.Declared.Of<base::wire::NullableText>(),
                      std::move(cancellation),
                      application::Arg(number, types.Declared.Of<base::wire::NullableText>()));
}

base::Task<std::optional<PayRunOutcome>> BillCommandsRelayClient::CommitPayRunAsync(
    base::wire::List<base::wire::NullableText> numbers, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<BillCommandsTypes>();
  // The result type is the optional one, matching the return type; the plain PayRunOutcome serves
  // only to build it. The numbers travel as one list argument, not one call per bill.
  return port_.Invoke(
      operations::BillCommandsCommitPayRun, types.OptionalPayRunOutcome, std::move(cancellation),
      application::Arg(numbers, types.Declared.Of<base::wire::List<base::wire::NullableText>>()));
}

}  // namespace modules::accounting
