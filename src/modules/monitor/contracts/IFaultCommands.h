#pragma once

#include <string>

#include "base/CancellationToken.h"
#include "base/Task.h"

namespace modules::monitor {

// Sets or clears a group's flags; a later occurrence reopens a resolved group.
class IFaultCommands {
 public:
  virtual ~IFaultCommands() = default;
  virtual base::Task<> SetAcknowledgedAsync(std::string fingerprint, bool acknowledged,
                                            base::CancellationToken cancellation) = 0;
  virtual base::Task<> SetResolvedAsync(std::string fingerprint, bool resolved,
                                        base::CancellationToken cancellation) = 0;
};

}  // namespace modules::monitor
