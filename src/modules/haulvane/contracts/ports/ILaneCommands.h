/*
 * Declares the write side of lanes: one call takes a lane record for both new and existing lanes,
 * the other removes a lane by code.
 */
#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/lanes/Lane.h"
#include "modules/haulvane/contracts/lanes/LaneSaved.h"

namespace modules::haulvane {

// Saving a lane and deleting one by its code.
class ILaneCommands {
 public:
  virtual ~ILaneCommands() = default;
  // The flag has no default, so each caller must say whether the lane is new; the record alone
  // does not carry that choice in this signature.
  virtual base::Task<std::optional<LaneSaved>> SaveAsync(std::optional<Lane> lane, bool create,
                                                         base::CancellationToken cancellation = {}) = 0;
  // The task names no result type, so awaiting it tells the caller that the call finished but
  // hands back no text or record to inspect.
  virtual base::Task<> DeleteAsync(base::wire::NullableText code,
                                   base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::haulvane
