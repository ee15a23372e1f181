#pragma once

#include <memory>
#include <vector>

#include "base/CancellationToken.h"
#include "base/DateTimeOffset.h"
#include "base/Task.h"
#include "base/TimeProvider.h"
#include "modules/communications/contracts/IMessageStore.h"
#include "modules/communications/services/OverviewRecords.h"

namespace modules::communications {

// The overview of a period, computed on the client from one read of the message log. Keeps nothing
// between loads.
class OverviewService {
 public:
  // Missing arguments throw ArgumentNullException naming "messages" or "clock".
  OverviewService(std::shared_ptr<IMessageStore> messages, std::shared_ptr<base::TimeProvider> clock);

  // Fails with the store's exception unchanged.
  base::Task<Overview> LoadAsync(Period period, base::CancellationToken cancellation);

  // The window start: a day, seven days or a calendar month before `now`.
  static base::DateTimeOffset Since(Period period, const base::DateTimeOffset& now);
  // The "Accepted" series: the window from `since` to `until` in twelve equal spans.
  static std::vector<double> Buckets(const std::vector<Message>& window, const base::DateTimeOffset& since,
                                     const base::DateTimeOffset& until);
  // The window in six equal spans, per channel; labelled with the span's start as a time of day for a
  // day, as a date for longer periods.
  static std::vector<AcceptedBucket> AcceptedByChannel(const std::vector<Message>& window, Period period,
                                                       const base::DateTimeOffset& since,
                                                       const base::DateTimeOffset& until);
  // Failed, then bounced messages, where there are any.
  static std::vector<AttentionItem> Attention(const std::vector<Message>& window);

 private:
  std::shared_ptr<IMessageStore> messages_;
  std::shared_ptr<base::TimeProvider> clock_;
};

}  // namespace modules::communications
