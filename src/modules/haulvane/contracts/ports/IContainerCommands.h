#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/containers/Container.h"
#include "modules/haulvane/contracts/containers/ContainerSaved.h"

namespace modules::haulvane {

// Saving a container ("create" for a new one) and deleting one by its number.
class IContainerCommands {
 public:
  virtual ~IContainerCommands() = default;
  virtual base::Task<std::optional<ContainerSaved>> SaveAsync(std::optional<Container> container, bool create,
                                                              base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::NullableText> DeleteAsync(base::wire::NullableText num,
                                                           base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::haulvane
