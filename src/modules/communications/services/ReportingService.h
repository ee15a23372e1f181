#pragma once

#include <memory>

#include "base/CancellationToken.h"
#include "base/DateTimeOffset.h"
#include "base/Task.h"
#include "base/TimeProvider.h"
#include "modules/communications/contracts/IMessageStore.h"
#include "modules/communications/services/Report.h"

namespace modules::communications {

// The per-module report of a period, as the install aggregates it, in display order.
class ReportingService {
 public:
  // Missing arguments throw ArgumentNullException naming "messages" or "clock".
  ReportingService(std::shared_ptr<IMessageStore> messages, std::shared_ptr<base::TimeProvider> clock);

  // Rows by accepted count, largest first, then by module ordinally. Fails with the store's exception.
  base::Task<Report> LoadAsync(ReportPeriod period, base::CancellationToken cancellation);

  // Seven days, one or three calendar months before `now`.
  static base::DateTimeOffset Since(ReportPeriod period, const base::DateTimeOffset& now);

 private:
  std::shared_ptr<IMessageStore> messages_;
  std::shared_ptr<base::TimeProvider> clock_;
};

}  // namespace modules::communications
