#include "modules/monitor/contracts/FaultStoreReadsRelayClient.h"

#include "application/relay/RelayArgs.h"
#include "application/relay/RelayJsonTypes.h"

namespace modules::monitor {

using application::RelayJsonTypes;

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
  static const Types types;
  return types;
}

FaultStoreReadsRelayClient::FaultStoreReadsRelayClient(std::shared_ptr<application::RelayClient> relay)
    : relay_(std::move(relay)) {
  if (!relay_) throw base::ArgumentNullException("relay");
  Resolved();
}

base::Task<FaultGroupList> FaultStoreReadsRelayClient::GroupsAsync(FaultQuery query,
                                                                   base::CancellationToken cancellation) {
  application::RelayArgs args;
  args.Add("query", query, Resolved().Query);
  return relay_->InvokeAsync("monitor", "IFaultStoreReads", "GroupsAsync", "0f136564864f6636", args.Build(),
                             Resolved().Groups, nullptr, std::move(cancellation));
}

base::Task<FaultList> FaultStoreReadsRelayClient::OccurrencesAsync(std::string fingerprint, std::int32_t take,
                                                                   base::CancellationToken cancellation) {
  application::RelayArgs args;
  args.Add("fingerprint", fingerprint, Resolved().Text).Add("take", take, Resolved().Int);
  return relay_->InvokeAsync("monitor", "IFaultStoreReads", "OccurrencesAsync", "ad86a81b1c173bc7",
                             args.Build(), Resolved().Faults, nullptr, std::move(cancellation));
}

base::Task<TextList> FaultStoreReadsRelayClient::AppsAsync(base::CancellationToken cancellation) {
  return relay_->InvokeAsync("monitor", "IFaultStoreReads", "AppsAsync", "c52e75368b25eecd",
                             application::RelayArgs::Empty(), Resolved().Apps, nullptr,
                             std::move(cancellation));
}

base::Task<FaultCounts> FaultStoreReadsRelayClient::CountsAsync(FaultCountsQuery query,
                                                                base::CancellationToken cancellation) {
  application::RelayArgs args;
  args.Add("query", query, Resolved().CountsQuery);
  return relay_->InvokeAsync("monitor", "IFaultStoreReads", "CountsAsync", "196e24fda51ce613", args.Build(),
                             Resolved().Counts, nullptr, std::move(cancellation));
}

}  // namespace modules::monitor
