#include "modules/datafactory/services/LinkedServiceService.h"

namespace modules::datafactory {

LinkedServiceService::LinkedServiceService(std::shared_ptr<ILinkedServiceStoreReads> store,
                                           std::shared_ptr<ILinkedServiceCommands> commands)
    : store_(std::move(store)), commands_(std::move(commands)) {}

base::Task<std::optional<LinkedServiceTally>> LinkedServiceService::TestAllAsync(
    base::CancellationToken cancellation) {
  return commands_->TestAllAsync(std::move(cancellation));
}

}  // namespace modules::datafactory
