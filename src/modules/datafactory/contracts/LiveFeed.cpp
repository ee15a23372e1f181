/*
 * Builds the feed in one pass over the runs and one over the alerts, then filters, sorts and trims
 * the combined events. A run gives a start line and, where EndOf finds an outcome, a second line;
 * an alert gives one line. The three closing steps depend on their order, because the trim counts
 * what the filter and the sort leave behind.
 */
#include "modules/datafactory/contracts/LiveFeed.h"

#include <algorithm>
#include <vector>

#include "base/Exceptions.h"
#include "base/NumberFormat.h"

namespace modules::datafactory {

namespace {

std::optional<LiveEvent> EndOf(const RunSummary& run) {
  if (!run.Ended) return std::nullopt;
  LiveEvent event{.At = *run.Ended, .Actor = run.PipelineId, .TargetId = run.Id};
  switch (run.State) {
    case RunState::Succeeded:
      event.Kind = LiveEventKind::RunSucceeded;
      event.Text = "succeeded, " + base::Format(run.RowsMoved, "N0") + " rows";
      return event;
    case RunState::Failed: {
      // With 2 of 5 activities done the text says activity 3 of 5; with 5 of 5 done the sum of 6
      // is capped at 5.
      event.Kind = LiveEventKind::RunFailed;
      // The activity that failed is the one after the last done, never past the last one.
      const std::int64_t at = std::min<std::int64_t>(std::int64_t{run.ActivitiesDone} + 1,
                                                     std::max<std::int64_t>(run.ActivitiesTotal, 1));
      event.Text = "failed at activity " + std::to_string(at) + " of " + std::to_string(run.ActivitiesTotal);
      return event;
    }
    case RunState::Cancelled:
      event.Kind = LiveEventKind::RunCancelled;
      event.Text = "cancelled";
      return event;
    case RunState::Running:
      break;
  }
  // Reached for a run that has an end time but is still Running, or whose state is outside the
  // listed ones; only its start line is shown.
  return std::nullopt;
}

}  // namespace

base::wire::List<LiveEvent> LiveFeed::Derive(const base::wire::List<RunSummary>& runs,
                                             const base::wire::List<Alert>& alerts,
                                             const base::DateTimeOffset& now) {
  if (!runs) throw base::ArgumentNullException("runs");
  if (!alerts) throw base::ArgumentNullException("alerts");
  std::vector<LiveEvent> events;
  for (const RunSummary& run : *runs) {
    events.push_back({.At = run.Started,
                      .Actor = Starter(run),
                      .Text = "started " + run.PipelineId,
                      .Kind = LiveEventKind::RunStarted,
                      .TargetId = run.Id});
    if (auto end = EndOf(run)) events.push_back(std::move(*end));
  }
  for (const Alert& alert : *alerts)
    events.push_back({.At = alert.Raised,
                      .Actor = alert.Target,
                      .Text = alert.Title,
                      .Kind = LiveEventKind::AlertRaised,
                      .TargetId = alert.Id});
  // Runs before the trim so that future events cannot use up places among the 100.
  std::erase_if(events, [&](const LiveEvent& event) { return event.At > now; });
  // Events equal in both time and kind keep the order they were added in, so the order of the
  // inputs decides.
  std::stable_sort(events.begin(), events.end(), [](const LiveEvent& a, const LiveEvent& b) {
    if (a.At != b.At) return a.At > b.At;
    return static_cast<std::int32_t>(a.Kind) < static_cast<std::int32_t>(b.Kind);
  });
  if (events.size() > MaxEvents) events.resize(MaxEvents);
  return base::wire::MakeList(std::move(events));
}

std::string LiveFeed::Starter(const RunSummary& run) {
  if (run.StartedBy == "Manual") return "You";
  // A starter the install sent as null reads as nobody in particular.
  return run.StartedBy.value_or("");
}

}  // namespace modules::datafactory
