/*
 * Declares the port that fetches the sending settings asynchronously. The result is optional, so a
 * caller has to handle an answer that carries no settings.
 */
#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "modules/communications/contracts/CommunicationsSettings.h"

namespace modules::communications {

// Reads the module's sending settings.
class ISettingsStore {
 public:
  virtual ~ISettingsStore() = default;
  virtual base::Task<std::optional<CommunicationsSettings>> GetAsync(
      base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::communications
