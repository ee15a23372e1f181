#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/containers/ContainerSaved.h"
#include "modules/haulvane/contracts/containers/ContainerStatus.h"

namespace modules::haulvane {

// Moving the container of an order to another container status; answers the saved container.
class IOrderTransitions {
 public:
  virtual ~IOrderTransitions() = default;
  virtual base::Task<std::optional<ContainerSaved>> TransitionAsync(
      base::wire::NullableText reference, ContainerStatus to, base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::haulvane
