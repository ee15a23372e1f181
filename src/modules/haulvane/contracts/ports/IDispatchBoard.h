#pragma once

#include "base/CancellationToken.h"
#include "base/DateOnly.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/dispatch/BoardRow.h"
#include "modules/haulvane/contracts/dispatch/DutyRow.h"

namespace modules::haulvane {

// The reads of the dispatch board: the install's date, the board's rows and the drivers on duty.
class IDispatchBoard {
 public:
  virtual ~IDispatchBoard() = default;
  virtual base::Task<base::DateOnly> TodayAsync(base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<BoardRow>> BoardAsync(
      base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<DutyRow>> OnDutyAsync(
      base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::haulvane
