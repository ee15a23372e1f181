/*
 * Remembers what the runners last answered and turns that memory into options to choose from.
 * RefreshAsync fills the health map; HealthOf and OptionsFrom read it without probing, so options
 * are only as fresh as the last refresh. The mutex guards the map and is never held across an
 * await.
 */
#include "modules/chat/services/RunnerRegistry.h"

#include <algorithm>

#include "base/Text.h"
#include "modules/chat/contracts/IChatStore.h"
#include "modules/chat/contracts/IRunnerProbe.h"
#include "modules/chat/contracts/RunnerReach.h"

namespace modules::chat {

RunnerRegistry::RunnerRegistry(std::shared_ptr<IChatStore> store, std::shared_ptr<IRunnerProbe> probe,
                               std::shared_ptr<base::TimeProvider> clock)
    : store_(std::move(store)), probe_(std::move(probe)), clock_(std::move(clock)) {}

// Returns a copy, so the caller can go on using it after the lock is released. An id that is not
// in the map gets a default record carrying that id, and nothing is inserted.
RunnerHealth RunnerRegistry::HealthOf(const std::string& runnerId) const {
  std::lock_guard lock(mutex_);
  const auto known = health_.find(runnerId);
  return known != health_.end() ? known->second : RunnerHealth{runnerId};
}

base::Task<> RunnerRegistry::RefreshAsync(base::CancellationToken cancellation) {
  auto listing = store_->ListRunnersAsync(cancellation);
  const auto runners = co_await std::move(listing);
  if (!runners) co_return;
  for (const auto& runner : *runners) {
    const std::string id = TextOf(runner.Id);
    auto probing = probe_->ProbeAsync(runner, cancellation);
    RunnerProbeAnswer answer = co_await std::move(probing);
    // Unasked is not down: the runner may be running work this build cannot see.
    if (!answer.Asked) continue;
    // Starting from the stored record lets the Down branch change the status alone: a runner that
    // once reported /a and /b keeps both while it is silent. HealthOf takes the mutex itself, and
    // the mutex is not recursive, so this call must come before the lock below.
    RunnerHealth health = HealthOf(id);
    if (answer.Answered) {
      // An answer replaces the whole record, so folders the runner no longer reports disappear.
      health = RunnerHealth{id, RunnerStatus::Up, clock_->UtcNow(),
                            base::wire::MakeList(std::move(answer.ReachableFolders)), std::nullopt};
    } else {
      health.Status = RunnerStatus::Down;
    }
    std::lock_guard lock(mutex_);
    health_.insert_or_assign(id, std::move(health));
  }
}

base::Task<std::vector<RunnerOption>> RunnerRegistry::OptionsAsync(std::vector<std::string> projectIds,
                                                                   base::CancellationToken cancellation) {
  auto listingRunners = store_->ListRunnersAsync(cancellation);
  const auto runners = co_await std::move(listingRunners);
  auto listingProjects = store_->ListProjectsAsync(cancellation);
  const auto projects = co_await std::move(listingProjects);

  co_return OptionsFrom(runners, projects, projectIds);
}

std::vector<RunnerOption> RunnerRegistry::OptionsFrom(const base::wire::List<RunnerData>& runners,
                                                      const base::wire::List<ChatProjectData>& projects,
                                                      const std::vector<std::string>& projectIds) const {
  // Collects one need per linked folder of the wanted projects: two projects with two folders and
  // one folder give three needs. A project without an id or without folders adds none. The same
  // needs are then held against each runner.
  std::vector<FolderNeed> needs;
  if (projects) {
    for (const auto& project : *projects) {
      if (!project.Id || std::find(projectIds.begin(), projectIds.end(), *project.Id) == projectIds.end())
        continue;
      if (!project.Folders) continue;
      for (const auto& folder : *project.Folders)
        needs.push_back(FolderNeed{TextOf(project.Name), TextOf(folder.Path)});
    }
  }

  std::vector<RunnerOption> options;
  if (!runners) return options;
  for (const auto& runner : *runners) {
    // The note and the refusal are made from this one copy, so they agree with each other even if
    // a refresh changes the map in between.
    const RunnerHealth health = HealthOf(TextOf(runner.Id));
    options.push_back(RunnerOption{TextOf(runner.Id), runner.ShownName(), ReachNote(health),
                                   RunnerReach::Refusal(runner, health, needs)});
  }
  return options;
}

std::string RunnerRegistry::ReachNote(const RunnerHealth& health) {
  switch (health.Status) {
    case RunnerStatus::Unknown:
      return "Not contacted yet.";
    case RunnerStatus::Down:
      return "Not answering \u2014 showing what it last reported.";
    default:
      break;
  }
  // Reached only when the status is neither Unknown nor Down. Roots /a and /b read "Sees /a, /b,
  // as reported by the runner."; a null list is treated like an empty one.
  if (!health.ReachableRoots || health.ReachableRoots->empty())
    return "Answering, and reports no reachable folders.";
  return "Sees " + base::Join(", ", *health.ReachableRoots) + ", as reported by the runner.";
}

}  // namespace modules::chat
