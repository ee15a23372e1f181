#include "modules/monitor/contracts/FaultIngestRelayClient.h"

#include "application/relay/RelayArgs.h"
#include "application/relay/RelayJsonTypes.h"
#include "modules/monitor/contracts/FaultRefusedException.h"
#include "modules/monitor/contracts/MonitorRelayJson.h"

namespace modules::monitor {

struct FaultIngestRelayClient::Types {
  const base::JsonTypeInfo<Fault>& Occurrence =
      application::RelayJsonTypes::Require<Fault>(MonitorRelayJson::Default());
};

const FaultIngestRelayClient::Types& FaultIngestRelayClient::Resolved() {
  static const Types types;
  return types;
}

FaultIngestRelayClient::FaultIngestRelayClient(std::shared_ptr<application::RelayClient> relay)
    : relay_(std::move(relay)) {
  if (!relay_) throw base::ArgumentNullException("relay");
  Resolved();
}

base::Task<> FaultIngestRelayClient::IngestAsync(Fault fault, base::CancellationToken cancellation) {
  application::RelayArgs args;
  args.Add("fault", fault, Resolved().Occurrence);
  return relay_->InvokeAsync("monitor", "IFaultIngest", "IngestAsync", "3565d43ee7854bbc", args.Build(),
                             &FaultRefusedException::FromRelayFault, std::move(cancellation));
}

}  // namespace modules::monitor
