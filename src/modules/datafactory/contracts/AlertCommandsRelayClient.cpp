/*
 * Sends alert acknowledgements over the relay, pairing each argument with its declared wire type
 * before handing the call to the port.
 */
#include "modules/datafactory/contracts/AlertCommandsRelayClient.h"

#include "modules/datafactory/contracts/DataFactoryOperations.h"
#include "modules/datafactory/contracts/DataFactoryTypes.h"

namespace modules::datafactory {
namespace {

struct AlertCommandsTypes {
  DataFactoryTypes<std::string, bool> Declared;
};

// The type table is built on the first call and then shared by all clients; initialising a local
// static is thread-safe.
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
  // The id is passed on as it came, with no check for a missing one. The same operation sets and
  // withdraws an acknowledgement, depending on the flag.
  return port_.Send(operations::SetAcknowledged, std::move(cancellation),
                    application::Arg(alertId, types.Declared.Of<std::string>()),
                    application::Arg(acknowledged, types.Declared.Of<bool>()));
}

}  // namespace modules::datafactory
