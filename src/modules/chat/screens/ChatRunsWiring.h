#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Task.h"
#include "modules/chat/contracts/RunnerData.h"
#include "modules/chat/screens/ChatRunnerHealthRow.h"

namespace modules::chat {

class RunnerRegistry;
struct ChatCompositionState;

// How the composition fills the runs page from the chat store and answers its requests: stop a run,
// retry a skipped schedule window, open the chat a run came from, schedule a new run. The page is
// refreshed when it is shown and after what changes its runs; never on a timer.
class ChatRunsWiring {
 public:
  using State = std::shared_ptr<ChatCompositionState>;

  // Hosts the page, subscribes its events and fills the state's runs hooks.
  static void Attach(const State& state);
  static void RefreshRunsPage(const State& state);
  static void ApplyRunsAppearance(const State& state);
  // The home route: cleared filters, a fresh page, the "Runs" rail entry.
  static void ShowRuns(const State& state);
  static base::Task<> StopAndRefreshAsync(State state, std::string runId);
  static base::Task<> RetryAndRefreshAsync(State state, std::string runId);
  // Opens the run's chat in the workbench; nothing for a run without a session.
  static void OpenSession(const State& state, const std::string& runId);
  // One chip per stored runner, in store order; a runner the registry never probed is "unknown".
  static std::vector<ChatRunnerHealthRow> HealthRows(const base::wire::List<RunnerData>& runners,
                                                     const RunnerRegistry& registry);
};

}  // namespace modules::chat
