#include "modules/monitor/contracts/MonitorSettingsCommandsRelayClient.h"

#include "application/relay/RelayArgs.h"
#include "application/relay/RelayJsonTypes.h"
#include "modules/monitor/contracts/AlertThreshold.h"
#include "modules/monitor/contracts/FaultRefusedException.h"
#include "modules/monitor/contracts/MonitorRelayJson.h"

namespace modules::monitor {

using application::RelayJsonTypes;

struct MonitorSettingsCommandsRelayClient::Types {
  const base::JsonTypeInfo<std::optional<base::TimeSpan>>& MaybeSpan =
      RelayJsonTypes::Require<std::optional<base::TimeSpan>>(MonitorRelayJson::Default());
  const base::JsonTypeInfo<base::TimeSpan>& Span =
      RelayJsonTypes::Require<base::TimeSpan>(MonitorRelayJson::Default());
  const base::JsonTypeInfo<AlertThreshold>& Threshold =
      RelayJsonTypes::Require<AlertThreshold>(MonitorRelayJson::Default());
};

const MonitorSettingsCommandsRelayClient::Types& MonitorSettingsCommandsRelayClient::Resolved() {
  static const Types types;
  return types;
}

MonitorSettingsCommandsRelayClient::MonitorSettingsCommandsRelayClient(
    std::shared_ptr<application::RelayClient> relay)
    : relay_(std::move(relay)) {
  if (!relay_) throw base::ArgumentNullException("relay");
  Resolved();
}

base::Task<std::optional<base::TimeSpan>> MonitorSettingsCommandsRelayClient::GetRetentionAsync(
    base::CancellationToken cancellation) {
  return relay_->InvokeAsync("monitor", "IMonitorSettingsCommands", "GetRetentionAsync", "578608783ace2a1a",
                             application::RelayArgs::Empty(), Resolved().MaybeSpan,
                             &FaultRefusedException::FromRelayFault, std::move(cancellation));
}

base::Task<> MonitorSettingsCommandsRelayClient::SetRetentionAsync(base::TimeSpan retention,
                                                                   base::CancellationToken cancellation) {
  application::RelayArgs args;
  args.Add("retention", retention, Resolved().Span);
  return relay_->InvokeAsync("monitor", "IMonitorSettingsCommands", "SetRetentionAsync", "2f00191a5ecbf0f6",
                             args.Build(), &FaultRefusedException::FromRelayFault, std::move(cancellation));
}

}  // namespace modules::monitor
