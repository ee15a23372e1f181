#include "modules/datafactory/contracts/AlertCommandsRelayClient.h"

#include "application/relay/RelayArgs.h"

namespace modules::datafactory {
namespace {

struct AlertCommandsTypes {
  DataFactoryTypes<std::string, bool> Declared;
};

const AlertCommandsTypes& AlertCommandsTypesOnce() {
  static const AlertCommandsTypes types;
  return types;
}

}  // namespace

AlertCommandsRelayClient::AlertCommandsRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay)) {}

base::Task<> AlertCommandsRelayClient::SetAcknowledgedAsync(std::optional<std::string> alertId,
                                                            bool acknowledged,
                                                            base::CancellationToken cancellation) {
  const AlertCommandsTypes& types = AlertCommandsTypesOnce();
  application::RelayArgs args;
  DataFactoryPort::AddText(args, operations::SetAcknowledged.Parameters[0], alertId,
                           types.Declared.Of<std::string>());
  args.Add(operations::SetAcknowledged.Parameters[1], acknowledged, types.Declared.Of<bool>());
  return port_.Send(operations::SetAcknowledged, args.Build(), std::move(cancellation));
}

}  // namespace modules::datafactory
