#include "modules/datafactory/services/MonitoringService.h"

#include <algorithm>
#include <vector>

#include "base/Exceptions.h"
#include "modules/datafactory/contracts/LiveFeed.h"
#include "modules/datafactory/services/ListItems.h"

namespace modules::datafactory {

MonitoringService::MonitoringService(std::shared_ptr<IMonitoringStoreReads> store,
                                     std::shared_ptr<IAlertStoreReads> alerts)
    : store_(std::move(store)), alerts_(std::move(alerts)) {}

base::Task<base::wire::List<LiveEvent>> MonitoringService::LiveAsync(base::CancellationToken cancellation) {
  auto clock = store_->ClockAsync(cancellation);
  const base::DateTimeOffset now = co_await clock;
  auto running = store_->RunsAsync(cancellation);
  const base::wire::List<RunSummary> runs = co_await running;
  auto raising = alerts_->ListAsync(std::move(cancellation));
  const base::wire::List<Alert> alerts = co_await raising;
  co_return LiveFeed::Derive(runs, alerts, now);
}

base::Task<base::wire::List<RunSummary>> MonitoringService::RunsForAsync(
    std::optional<std::string> pipelineId, base::CancellationToken cancellation) {
  auto running = store_->RunsAsync(std::move(cancellation));
  const base::wire::List<RunSummary> runs = co_await running;
  std::vector<RunSummary> kept;
  // No id matches the runs that have none.
  const std::string wanted = pipelineId.value_or("");
  for (const RunSummary& run : ItemsOf(runs))
    if (run.PipelineId == wanted) kept.push_back(run);
  std::stable_sort(kept.begin(), kept.end(),
                   [](const RunSummary& a, const RunSummary& b) { return a.Started > b.Started; });
  co_return base::wire::MakeList(std::move(kept));
}

base::Task<MonitoringStrip> MonitoringService::StripAsync(std::int32_t servicesReachable,
                                                          std::int32_t servicesTotal,
                                                          base::CancellationToken cancellation) {
  auto clock = store_->ClockAsync(cancellation);
  const base::DateTimeOffset now = co_await clock;
  auto running = store_->RunsAsync(std::move(cancellation));
  const base::wire::List<RunSummary> runs = co_await running;
  MonitoringStrip strip{.ServicesReachable = servicesReachable, .ServicesTotal = servicesTotal};
  // Calendar days of the clock at each value's own offset.
  const auto dayOf = [](const base::DateTimeOffset& at) { return at.Ticks() / base::TimeSpan::TicksPerDay; };
  const std::int64_t today = dayOf(now);
  for (const RunSummary& run : ItemsOf(runs)) {
    if (dayOf(run.Started) != today) continue;
    ++strip.RunsToday;
    if (__builtin_add_overflow(strip.RowsMoved, run.RowsMoved, &strip.RowsMoved))
      throw base::OverflowException();
    if (run.State == RunState::Failed) ++strip.Failures;
  }
  co_return strip;
}

base::Task<base::wire::List<RunSummary>> MonitoringService::RunsAsync(base::CancellationToken cancellation) {
  return store_->RunsAsync(std::move(cancellation));
}

base::Task<std::optional<RunSummary>> MonitoringService::RunAsync(std::optional<std::string> id,
                                                                  base::CancellationToken cancellation) {
  return store_->RunAsync(std::move(id), std::move(cancellation));
}

base::Task<base::wire::List<DataFreshness>> MonitoringService::FreshnessAsync(
    base::CancellationToken cancellation) {
  return store_->FreshnessAsync(std::move(cancellation));
}

}  // namespace modules::datafactory
