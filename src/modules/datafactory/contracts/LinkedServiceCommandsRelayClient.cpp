#include "modules/datafactory/contracts/LinkedServiceCommandsRelayClient.h"

#include "modules/datafactory/contracts/DataFactoryOperations.h"
#include "modules/datafactory/contracts/DataFactoryTypes.h"

namespace modules::datafactory {
namespace {

struct LinkedServiceCommandsTypes {
  DataFactoryTypes<std::string, ServiceHealth, LinkedServiceTally> Declared;
  base::JsonTypeInfo<std::optional<LinkedServiceTally>> OptionalLinkedServiceTally =
      application::OptionalTypeInfo(Declared.Of<LinkedServiceTally>());
};

const LinkedServiceCommandsTypes& LinkedServiceCommandsTypesOnce() {
  static const LinkedServiceCommandsTypes types;
  return types;
}

}  // namespace

LinkedServiceCommandsRelayClient::LinkedServiceCommandsRelayClient(
    std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay)) {}

base::Task<ServiceHealth> LinkedServiceCommandsRelayClient::TestAsync(std::optional<std::string> serviceId,
                                                                      base::CancellationToken cancellation) {
  const LinkedServiceCommandsTypes& types = LinkedServiceCommandsTypesOnce();
  return port_.Invoke(operations::TestService, types.Declared.Of<ServiceHealth>(), std::move(cancellation),
                      application::Arg(serviceId, types.Declared.Of<std::string>()));
}

base::Task<std::optional<LinkedServiceTally>> LinkedServiceCommandsRelayClient::TestAllAsync(
    base::CancellationToken cancellation) {
  const LinkedServiceCommandsTypes& types = LinkedServiceCommandsTypesOnce();
  return port_.Invoke(operations::TestAllServices, types.OptionalLinkedServiceTally, std::move(cancellation));
}

}  // namespace modules::datafactory
