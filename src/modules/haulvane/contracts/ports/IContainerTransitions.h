#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/containers/ContainerSaved.h"
#include "modules/haulvane/contracts/containers/ContainerStatus.h"

namespace modules::haulvane {

// Moving a container, named by its number, to another status; answers the saved container.
class IContainerTransitions {
 public:
  virtual ~IContainerTransitions() = default;
  virtual base::Task<std::optional<ContainerSaved>> TransitionAsync(
      base::wire::NullableText num, ContainerStatus to, base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::haulvane
