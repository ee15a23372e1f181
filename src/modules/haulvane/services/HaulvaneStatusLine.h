#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/ports/IOperationsStatus.h"
#include "modules/haulvane/contracts/ports/IPostingLedger.h"
#include "modules/haulvane/services/YardSelection.h"

namespace modules::haulvane {

// The one-line status of the day's operations on the dispatch, appointments, yard and Today pages: the
// yard, the drivers on duty, the current trips without a driver and the ledger postings go to, joined
// with " · ". Each input may be missing; what it would tell is then left out.
class HaulvaneStatusLine {
 public:
  HaulvaneStatusLine(std::shared_ptr<IOperationsStatus> status, std::shared_ptr<YardSelection> yardSelection,
                     std::shared_ptr<IPostingLedger> postingLedger);

  // "1 driver on duty", "3 drivers on duty".
  static std::string DriversOnDuty(std::int32_t count);

  // Reads the status afresh for `yardId` (none on the pages that show no one yard) and continues on the
  // caller's context. A failed read fails the text; no partial text is answered. A read that answers no
  // status leaves out the yard, drivers and trips, as when there is no status port.
  base::Task<std::string> ReadAsync(base::wire::NullableText yardId,
                                    base::CancellationToken cancellation = {}) const;

 private:
  friend class HaulvaneStatusLineTestApi;

  std::shared_ptr<IOperationsStatus> status_;
  std::shared_ptr<YardSelection> yardSelection_;
  std::shared_ptr<IPostingLedger> postingLedger_;
};

}  // namespace modules::haulvane
