/*
 * Computes the overview of a period from one listing of the message store. Loading reads the clock
 * once, derives the window's start from it, and filters the fetched messages down to that window.
 * Counters, trend, channel buckets, attention items and module shares are all counted from the
 * window, while the latest messages come from the whole listing. Nothing is kept between loads
 * except the store and the clock.
 */
#include "modules/communications/services/OverviewService.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "base/NumberFormat.h"
#include "modules/communications/services/CalendarMonths.h"

namespace modules::communications {
namespace {

constexpr const char* NoRate = "\u2014";

std::int32_t CountIn(const std::vector<Message>& window, MessageState state) {
  return static_cast<std::int32_t>(
      std::count_if(window.begin(), window.end(), [state](const Message& m) { return m.State == state; }));
}

// The start of span `index` of `count` equal spans; the spans divide the window to the tick.
base::DateTimeOffset SpanStart(const base::DateTimeOffset& since, const base::DateTimeOffset& until,
                               int index, int count) {
  const std::int64_t length = (until - since).Ticks();
  // Whole part and remainder are scaled separately, which keeps the products smaller than length *
  // index. With length 100, count 12 and index 7 that is 56 + 28 / 12 = 58. At index == count the
  // result is exactly `until`, so the last span ends where the window does.
  return since + base::TimeSpan(length / count * index + length % count * index / count);
}

}  // namespace

OverviewService::OverviewService(std::shared_ptr<IMessageStore> messages,
                                 std::shared_ptr<base::TimeProvider> clock)
    : messages_(std::move(messages)), clock_(std::move(clock)) {
  if (!messages_) throw base::ArgumentNullException("messages");
  if (!clock_) throw base::ArgumentNullException("clock");
}

base::DateTimeOffset OverviewService::Since(Period period, const base::DateTimeOffset& now) {
  switch (period) {
    case Period::Day:
      return now - base::TimeSpan(1, 0, 0, 0);
    case Period::Week:
      return now - base::TimeSpan(7, 0, 0, 0);
    case Period::Month:
      break;
  }
  // Month arrives here, and so does any value outside the three named periods.
  return MonthsBefore(now, 1);
}

std::vector<double> OverviewService::Buckets(const std::vector<Message>& window,
                                             const base::DateTimeOffset& since,
                                             const base::DateTimeOffset& until) {
  std::vector<double> series(12, 0.0);
  for (std::size_t i = 0; i < series.size(); ++i) {
    const base::DateTimeOffset from = SpanStart(since, until, static_cast<int>(i), 12);
    const base::DateTimeOffset to = SpanStart(since, until, static_cast<int>(i) + 1, 12);
    series[i] = static_cast<double>(std::count_if(window.begin(), window.end(), [&](const Message& m) {
      // Half-open, so a message on a boundary counts once, in the later bucket, and one stamped
      // exactly `until` in none. A Day window gives buckets of two hours.
      return from <= m.AcceptedAt && m.AcceptedAt < to;
    }));
  }
  return series;
}

std::vector<AcceptedBucket> OverviewService::AcceptedByChannel(const std::vector<Message>& window,
                                                               Period period,
                                                               const base::DateTimeOffset& since,
                                                               const base::DateTimeOffset& until) {
  std::vector<AcceptedBucket> buckets;
  for (int i = 0; i < 6; ++i) {
    const base::DateTimeOffset from = SpanStart(since, until, i, 6);
    const base::DateTimeOffset to = SpanStart(since, until, i + 1, 6);
    std::vector<std::pair<std::string, std::int32_t>> byChannel;
    for (const Message& m : window) {
      // The same half-open rule as in the trend, over six spans. A span without messages still
      // yields a bucket with an empty map, so the chart keeps its six positions.
      if (m.AcceptedAt < from || !(m.AcceptedAt < to)) continue;
      auto it = std::find_if(byChannel.begin(), byChannel.end(),
                             [&](const auto& entry) { return entry.first == m.ChannelId; });
      if (it == byChannel.end())
        byChannel.emplace_back(m.ChannelId, 1);
      else
        ++it->second;
    }
    // The label is the span's start: for a day ending at 08:00 the labels run 08:00, 12:00, 16:00
    // and so on.
    buckets.push_back({from.ToString(period == Period::Day ? "HH:mm" : "dd MMM"),
                       base::wire::MakeMap(std::move(byChannel))});
  }
  return buckets;
}

std::vector<AttentionItem> OverviewService::Attention(const std::vector<Message>& window) {
  std::vector<AttentionItem> items;
  // A count of zero adds no item, so a window without failures or bounces gives an empty list.
  // Failures come before bounces.
  if (const std::int32_t failed = CountIn(window, MessageState::Failed); failed > 0)
    items.push_back({base::Format(failed, "N0") + " failed", "A transport refused these.", "Message log"});
  if (const std::int32_t bounced = CountIn(window, MessageState::Bounced); bounced > 0)
    items.push_back(
        {base::Format(bounced, "N0") + " bounced", "These addresses are suppressed.", "Directory"});
  return items;
}

base::Task<Overview> OverviewService::LoadAsync(Period period, base::CancellationToken cancellation) {
  const base::DateTimeOffset now = base::DateTimeOffset::FromSystemClock(clock_->GetUtcNow());
  const base::DateTimeOffset since = Since(period, now);
  // The query carries no period, so the window is cut locally and the figures cover at most the
  // 1000 messages asked for.
  auto listing = messages_->ListAsync(MessageQuery{.Take = 1000}, std::move(cancellation));
  const base::wire::List<Message> all = co_await listing;
  const std::vector<Message> none;
  // A null list is treated as empty. `fetched` is a reference, so `all` and `none` must both
  // outlive its uses.
  const std::vector<Message>& fetched = all ? *all : none;

  std::vector<Message> window;
  std::copy_if(fetched.begin(), fetched.end(), std::back_inserter(window),
               [&](const Message& m) { return since <= m.AcceptedAt; });
  const auto total = static_cast<std::int32_t>(window.size());
  const std::int32_t bounced = CountIn(window, MessageState::Bounced);

  std::vector<Counter> counters;
  counters.push_back(
      {"Accepted", base::Format(total, "N0"), base::wire::MakeList(Buckets(window, since, now))});
  counters.push_back({"Queued", base::Format(CountIn(window, MessageState::Queued), "N0")});
  // An empty window shows the dash instead of dividing by zero; 3 bounces out of 40 show as 7.5%.
  counters.push_back(
      {"Bounce rate", total > 0 ? base::Format(bounced * 100.0 / total, "0.0") + "%" : std::string(NoRate)});
  counters.push_back({"Failed", base::Format(CountIn(window, MessageState::Failed), "N0")});

  // Sorted as a copy of everything fetched, so messages older than the period can appear here.
  // Equal times keep the store's order.
  std::vector<Message> latest = fetched;
  std::stable_sort(latest.begin(), latest.end(),
                   [](const Message& a, const Message& b) { return b.AcceptedAt < a.AcceptedAt; });
  // Without the size check a shorter list would be padded with blank messages.
  if (latest.size() > 5) latest.resize(5);

  std::vector<ModuleUsage> modules;
  // Runs parallel to `modules`, index for index, so the two must grow together and `modules` must
  // not be reordered until the rates are filled in.
  std::vector<std::int32_t> bouncedByModule;
  for (const Message& m : window) {
    auto it = std::find_if(modules.begin(), modules.end(),
                           [&](const ModuleUsage& u) { return u.Module == m.Module; });
    if (it == modules.end()) {
      modules.push_back({m.Module, 0, 0});
      bouncedByModule.push_back(0);
      // Appending may reallocate the vector, so the iterator is taken afresh.
      it = modules.end() - 1;
    }
    ++it->Accepted;
    if (m.State == MessageState::Bounced) ++bouncedByModule[static_cast<std::size_t>(it - modules.begin())];
  }
  // An entry is created by its first message, so Accepted is at least 1 here and the division is
  // defined.
  for (std::size_t i = 0; i < modules.size(); ++i)
    modules[i].BounceRate = bouncedByModule[i] * 100.0 / modules[i].Accepted;
  // Busiest module first; modules with equal counts stay in order of first appearance.
  std::stable_sort(modules.begin(), modules.end(),
                   [](const ModuleUsage& a, const ModuleUsage& b) { return a.Accepted > b.Accepted; });

  co_return Overview{.Counters = base::wire::MakeList(std::move(counters)),
                     .Accepted = base::wire::MakeList(AcceptedByChannel(window, period, since, now)),
                     .Latest = base::wire::MakeList(std::move(latest)),
                     .Attention = base::wire::MakeList(Attention(window)),
                     .Modules = base::wire::MakeList(std::move(modules)),
                     .RelayRefused = std::nullopt};
}

}  // namespace modules::communications
