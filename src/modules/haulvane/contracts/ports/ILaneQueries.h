#pragma once

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/lanes/LaneRow.h"
#include "modules/haulvane/contracts/places/Place.h"
#include "modules/haulvane/contracts/terminals/Terminal.h"

namespace modules::haulvane {

// The reads behind the lanes list and the lane editor's terminal and port choices.
class ILaneQueries {
 public:
  virtual ~ILaneQueries() = default;
  virtual base::Task<base::wire::RecordList<LaneRow>> ListAsync(
      base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<Terminal>> TerminalChoicesAsync(
      base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<Place>> PortChoicesAsync(
      base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::haulvane
