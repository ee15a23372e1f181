/*
 * Turns each command into one relay send: the operation, the cancellation token, then the
 * fingerprint and the flag, each paired with its JSON type info. The type infos are looked up once
 * and shared by all clients of this class, and the constructor makes that lookup happen before any
 * command is sent.
 */
#include "modules/monitor/contracts/FaultCommandsRelayClient.h"

#include "application/relay/RelayJsonTypes.h"
#include "modules/monitor/contracts/MonitorOperations.h"
#include "modules/monitor/contracts/MonitorRelayJson.h"

namespace modules::monitor {

using application::RelayJsonTypes;

// Holds references, so the type infos behind MonitorRelayJson::Default() must stay alive as long
// as this table.
struct FaultCommandsRelayClient::Types {
  const base::JsonTypeInfo<std::string>& Text =
      RelayJsonTypes::Require<std::string>(MonitorRelayJson::Default());
  const base::JsonTypeInfo<bool>& Flag = RelayJsonTypes::Require<bool>(MonitorRelayJson::Default());
};

const FaultCommandsRelayClient::Types& FaultCommandsRelayClient::Resolved() {
  static const Types types;
  return types;
}

FaultCommandsRelayClient::FaultCommandsRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay)) {
  // The result is dropped on purpose: the call fills the table at construction, not in the first
  // command.
  Resolved();
}

base::Task<> FaultCommandsRelayClient::SetAcknowledgedAsync(std::string fingerprint, bool acknowledged,
                                                            base::CancellationToken cancellation) {
  return port_.Send(operations::SetAcknowledged, std::move(cancellation),
                    application::Arg(fingerprint, Resolved().Text),
                    application::Arg(acknowledged, Resolved().Flag));
}

base::Task<> FaultCommandsRelayClient::SetResolvedAsync(std::string fingerprint, bool resolved,
                                                        base::CancellationToken cancellation) {
  return port_.Send(operations::SetResolved, std::move(cancellation),
                    application::Arg(fingerprint, Resolved().Text),
                    application::Arg(resolved, Resolved().Flag));
}

}  // namespace modules::monitor
