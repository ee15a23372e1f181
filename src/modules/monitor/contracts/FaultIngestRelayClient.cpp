/*
 * Sends one fault per call through the relay port, written with the JSON type info that all
 * clients of this class share. The constructor resolves that type info up front, before the first
 * fault is sent.
 */
#include "modules/monitor/contracts/FaultIngestRelayClient.h"

#include "application/relay/RelayJsonTypes.h"
#include "modules/monitor/contracts/FaultRefusedException.h"
#include "modules/monitor/contracts/MonitorOperations.h"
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

// The mapper given to the port is what turns the install's refusal into a FaultRefusedException; a
// port made without it would not know that type.
FaultIngestRelayClient::FaultIngestRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), &FaultRefusedException::FromRelayFault) {
  Resolved();
}

base::Task<> FaultIngestRelayClient::IngestAsync(Fault fault, base::CancellationToken cancellation) {
  return port_.Send(operations::Ingest, std::move(cancellation),
                    application::Arg(fault, Resolved().Occurrence));
}

}  // namespace modules::monitor
