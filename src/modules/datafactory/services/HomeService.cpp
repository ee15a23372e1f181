#include "modules/datafactory/services/HomeService.h"

#include <algorithm>
#include <vector>

#include "base/NumberFormat.h"
#include "modules/datafactory/services/ListItems.h"

namespace modules::datafactory {

namespace {

constexpr std::size_t RecentRunCount = 6;
constexpr std::size_t UpcomingCount = 5;

template <class T>
base::wire::List<T> First(std::vector<T> items, std::size_t count) {
  if (items.size() > count) items.resize(count);
  return base::wire::MakeList(std::move(items));
}

// The design's sentence is "one unreachable"; a larger gap gives its number.
std::optional<std::string> ServicesNote(std::int32_t reachable, std::int32_t total) {
  if (reachable == total) return std::nullopt;
  const std::int64_t unreachable = std::int64_t{total} - reachable;
  return unreachable == 1 ? std::string("one unreachable") : std::to_string(unreachable) + " unreachable";
}

}  // namespace

HomeService::HomeService(std::shared_ptr<MonitoringService> monitoring,
                         std::shared_ptr<TriggerService> triggers, std::shared_ptr<AlertService> alerts)
    : monitoring_(std::move(monitoring)), triggers_(std::move(triggers)), alerts_(std::move(alerts)) {}

base::Task<HomeSnapshot> HomeService::LoadAsync(std::int32_t servicesReachable, std::int32_t servicesTotal,
                                                base::CancellationToken cancellation) {
  auto stripping = monitoring_->StripAsync(servicesReachable, servicesTotal, cancellation);
  const MonitoringStrip strip = co_await stripping;
  auto running = monitoring_->Store()->RunsAsync(cancellation);
  const base::wire::List<RunSummary> runs = co_await running;
  auto listing = triggers_->Store()->ListAsync(cancellation);
  const base::wire::List<TriggerSummary> triggers = co_await listing;
  auto alerting = alerts_->ListAsync(AlertFilter::Firing, std::move(cancellation));
  const base::wire::List<Alert> firing = co_await alerting;

  std::vector<TriggerSummary> upcoming;
  for (const TriggerSummary& trigger : ItemsOf(triggers))
    if (trigger.Enabled && trigger.NextFire) upcoming.push_back(trigger);
  std::stable_sort(upcoming.begin(), upcoming.end(), [](const TriggerSummary& a, const TriggerSummary& b) {
    return *a.NextFire < *b.NextFire;
  });
  std::vector<RunSummary> recent = ItemsOf(runs);
  std::stable_sort(recent.begin(), recent.end(),
                   [](const RunSummary& a, const RunSummary& b) { return a.Started > b.Started; });

  std::vector<HomeCard> cards;
  cards.push_back({.Label = "Runs today",
                   .Value = std::to_string(strip.RunsToday),
                   .Note = strip.Failures != 0 ? std::optional(std::to_string(strip.Failures) + " failed")
                                               : std::nullopt});
  cards.push_back({.Label = "Rows moved", .Value = Compact(strip.RowsMoved)});
  cards.push_back(
      {.Label = "Services",
       .Value = std::to_string(strip.ServicesReachable) + "/" + std::to_string(strip.ServicesTotal),
       .Note = ServicesNote(strip.ServicesReachable, strip.ServicesTotal)});
  if (upcoming.empty())
    cards.push_back({.Label = "Next trigger", .Value = "\u2014"});
  else
    cards.push_back(
        {.Label = "Next trigger", .Value = upcoming.front().Id, .Note = upcoming.front().Recurrence});

  co_return HomeSnapshot{.Cards = base::wire::MakeList(std::move(cards)),
                         .RecentRuns = First(std::move(recent), RecentRunCount),
                         .Upcoming = First(std::move(upcoming), UpcomingCount),
                         .NeedsAttention = firing};
}

std::string HomeService::Compact(std::int64_t count) {
  if (count < 1'000) return std::to_string(count);
  if (count < 1'000'000) return base::Format(static_cast<double>(count) / 1'000, "0.#") + "k";
  return base::Format(static_cast<double>(count) / 1'000'000, "0.#") + "M";
}

}  // namespace modules::datafactory
