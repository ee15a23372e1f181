#pragma once

#include <memory>
#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "modules/datafactory/contracts/ILinkedServiceCommands.h"
#include "modules/datafactory/contracts/ILinkedServiceStoreReads.h"

namespace modules::datafactory {

// The linked services as the screens see them.
class LinkedServiceService {
 public:
  LinkedServiceService(std::shared_ptr<ILinkedServiceStoreReads> store,
                       std::shared_ptr<ILinkedServiceCommands> commands);

  // The linked services page reads through it.
  const std::shared_ptr<ILinkedServiceStoreReads>& Store() const { return store_; }
  // Single tests go straight to the install.
  const std::shared_ptr<ILinkedServiceCommands>& Commands() const { return commands_; }

  // Has the install test every linked service; its tally unchanged.
  base::Task<std::optional<LinkedServiceTally>> TestAllAsync(base::CancellationToken cancellation = {});

 private:
  std::shared_ptr<ILinkedServiceStoreReads> store_;
  std::shared_ptr<ILinkedServiceCommands> commands_;
};

}  // namespace modules::datafactory
