/*
 * Answers each read by invoking one relay operation. A call names the operation, the type info for
 * the answer, the cancellation token and then its arguments, each with a type info of its own. The
 * type infos sit in one table shared by all clients of this class, which the constructor fills
 * before the first read.
 */
#include "modules/monitor/contracts/FaultStoreReadsRelayClient.h"

#include "application/relay/RelayJsonTypes.h"
#include "modules/monitor/contracts/MonitorOperations.h"

namespace modules::monitor {

using application::RelayJsonTypes;

// The members are references into what MonitorRelayJson::Default() provides, so that must outlive
// the table. An operation with a new argument or answer type needs a member here.
struct FaultStoreReadsRelayClient::Types {
  const base::JsonTypeInfo<FaultQuery>& Query =
      RelayJsonTypes::Require<FaultQuery>(MonitorRelayJson::Default());
  const base::JsonTypeInfo<FaultGroupList>& Groups =
      RelayJsonTypes::Require<FaultGroupList>(MonitorRelayJson::Default());
  const base::JsonTypeInfo<std::string>& Text =
      RelayJsonTypes::Require<std::string>(MonitorRelayJson::Default());
  const base::JsonTypeInfo<std::int32_t>& Int =
      RelayJsonTypes::Require<std::int32_t>(MonitorRelayJson::Default());
  const base::JsonTypeInfo<FaultList>& Faults =
      RelayJsonTypes::Require<FaultList>(MonitorRelayJson::Default());
  const base::JsonTypeInfo<TextList>& Apps = RelayJsonTypes::Require<TextList>(MonitorRelayJson::Default());
  const base::JsonTypeInfo<FaultCountsQuery>& CountsQuery =
      RelayJsonTypes::Require<FaultCountsQuery>(MonitorRelayJson::Default());
  const base::JsonTypeInfo<FaultCounts>& Counts =
      RelayJsonTypes::Require<FaultCounts>(MonitorRelayJson::Default());
};

const FaultStoreReadsRelayClient::Types& FaultStoreReadsRelayClient::Resolved() {
  // A function-local static is initialised once, even when two threads make their first clients
  // together; later calls only return it.
  static const Types types;
  return types;
}

// The port gets no fault mapper, so these reads declare no fault of their own.
FaultStoreReadsRelayClient::FaultStoreReadsRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay)) {
  Resolved();
}

base::Task<FaultGroupList> FaultStoreReadsRelayClient::GroupsAsync(FaultQuery query,
                                                                   base::CancellationToken cancellation) {
  return port_.Invoke(operations::Groups, Resolved().Groups, std::move(cancellation),
                      application::Arg(query, Resolved().Query));
}

base::Task<FaultList> FaultStoreReadsRelayClient::OccurrencesAsync(std::string fingerprint, std::int32_t take,
                                                                   base::CancellationToken cancellation) {
  // The arguments carry no names here, so fingerprint and then take must stay in the order the
  // operation expects.
  return port_.Invoke(operations::Occurrences, Resolved().Faults, std::move(cancellation),
                      application::Arg(fingerprint, Resolved().Text), application::Arg(take, Resolved().Int));
}

base::Task<TextList> FaultStoreReadsRelayClient::AppsAsync(base::CancellationToken cancellation) {
  // Takes no arguments, so only the type info for the answer is needed.
  return port_.Invoke(operations::Apps, Resolved().Apps, std::move(cancellation));
}

base::Task<FaultCounts> FaultStoreReadsRelayClient::CountsAsync(FaultCountsQuery query,
                                                                base::CancellationToken cancellation) {
  // Counts is for the answer and CountsQuery for the argument; the two are not interchangeable.
  return port_.Invoke(operations::Counts, Resolved().Counts, std::move(cancellation),
                      application::Arg(query, Resolved().CountsQuery));
}

}  // namespace modules::monitor
