#include "modules/monitor/contracts/FaultCommandsRelayClient.h"

#include "application/relay/RelayArgs.h"
#include "application/relay/RelayJsonTypes.h"
#include "modules/monitor/contracts/MonitorRelayJson.h"

namespace modules::monitor {

using application::RelayJsonTypes;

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
    : relay_(std::move(relay)) {
  if (!relay_) throw base::ArgumentNullException("relay");
  Resolved();
}

base::Task<> FaultCommandsRelayClient::SetAcknowledgedAsync(std::string fingerprint, bool acknowledged,
                                                            base::CancellationToken cancellation) {
  application::RelayArgs args;
  args.Add("fingerprint", fingerprint, Resolved().Text).Add("acknowledged", acknowledged, Resolved().Flag);
  return relay_->InvokeAsync("monitor", "IFaultCommands", "SetAcknowledgedAsync", "334ce76a8f8793c5",
                             args.Build(), nullptr, std::move(cancellation));
}

base::Task<> FaultCommandsRelayClient::SetResolvedAsync(std::string fingerprint, bool resolved,
                                                        base::CancellationToken cancellation) {
  application::RelayArgs args;
  args.Add("fingerprint", fingerprint, Resolved().Text).Add("resolved", resolved, Resolved().Flag);
  return relay_->InvokeAsync("monitor", "IFaultCommands", "SetResolvedAsync", "155831cc7adae2ed",
                             args.Build(), nullptr, std::move(cancellation));
}

}  // namespace modules::monitor
