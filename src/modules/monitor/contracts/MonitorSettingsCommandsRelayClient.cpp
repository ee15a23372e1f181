/*
 * Sends the retention read and write through a RelayPort, pairing each operation with the
 * serialiser of its value. The serialisers come from MonitorRelayJson, are looked up once and are
 * shared by all instances.
 */
#include "modules/monitor/contracts/MonitorSettingsCommandsRelayClient.h"

#include "application/relay/RelayJsonTypes.h"
#include "modules/monitor/contracts/AlertThreshold.h"
#include "modules/monitor/contracts/FaultRefusedException.h"
#include "modules/monitor/contracts/MonitorOperations.h"
#include "modules/monitor/contracts/MonitorRelayJson.h"

namespace modules::monitor {

using application::RelayJsonTypes;

struct MonitorSettingsCommandsRelayClient::Types {
  // Separate from Span because the read may answer none, while the write always carries a value.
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

// The port is given FromRelayFault, which is how a relay fault becomes this module's exception.
MonitorSettingsCommandsRelayClient::MonitorSettingsCommandsRelayClient(
    std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), &FaultRefusedException::FromRelayFault) {
  // Runs the lookups at construction, so they do not fall into the first call.
  Resolved();
}

base::Task<std::optional<base::TimeSpan>> MonitorSettingsCommandsRelayClient::GetRetentionAsync(
    base::CancellationToken cancellation) {
  return port_.Invoke(operations::GetRetention, Resolved().MaybeSpan, std::move(cancellation));
}

base::Task<> MonitorSettingsCommandsRelayClient::SetRetentionAsync(base::TimeSpan retention,
                                                                   base::CancellationToken cancellation) {
  // Arg ties the value to its serialiser; it fills the one argument that SetRetention names.
  return port_.Send(operations::SetRetention, std::move(cancellation),
                    application::Arg(retention, Resolved().Span));
}

}  // namespace modules::monitor
