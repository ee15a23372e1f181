/*
 * Connects the runs page to the chat state in both directions. Attach hosts the page and turns its
 * events into calls here, while RefreshRunsPage reads runs and lookups through ReadRunsAsync and
 * puts the result into whichever page is hosted when the read lands. A landing also stores a map
 * from run to session, which OpenSession later uses to answer a click without another read. Stop
 * and retry are tracked tasks that post their follow-up to the dispatcher. Attach has to run
 * first, because without a hosted page a refresh returns at once.
 */
#include "modules/chat/screens/ChatRunsWiring.h"

#include <map>
#include <string>
#include <vector>

#include "application/FrameReads.h"
#include "application/PendingWork.h"
#include "base/ErrorSentence.h"
#include "modules/chat/contracts/AgentRunData.h"
#include "modules/chat/contracts/IChatStore.h"
#include "modules/chat/contracts/RunLookups.h"
#include "modules/chat/screens/ChatAppShell.h"
#include "modules/chat/screens/ChatCompositionState.h"
#include "modules/chat/screens/ChatRunsPage.h"
#include "modules/chat/screens/ChatSchedulesWiring.h"
#include "modules/chat/screens/ChatWorkbench.h"
#include "modules/chat/screens/CountedNoun.h"
#include "modules/chat/services/RunService.h"
#include "modules/chat/services/RunnerRegistry.h"
#include "modules/chat/services/ScheduleResults.h"
#include "modules/chat/services/ScheduleService.h"
#include "tirsane/controls/MessageBox.h"
#include "tirsane/layout/PageHost.h"
#include "tirsane/scene/ElementFrame.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/shell/NavigationView.h"

namespace modules::chat {
namespace {

// What the runs wiring alone keeps: each shown run's chat, as the page's latest read found it.
struct RunsWiringPart {
  // Keyed by run id. A run without an id or with an empty session has no entry, so a failed lookup
  // means there is no chat to open.
  std::map<std::string, std::string> SessionIds;
};

// Null when there is no shell yet or when the host's content is not a runs page. Callers treat
// null as nothing to update.
std::shared_ptr<ChatRunsPage> RunsPageOf(const ChatCompositionState& s) {
  return s.Shell ? std::dynamic_pointer_cast<ChatRunsPage>(s.Shell->RunsHost()->Content()) : nullptr;
}

// Every stored run and what its rows name (agents, workflows, schedules, runners).
// The runs as the page shows them: 100,000 runs mapped on the frame held it over a second.
struct RunsRead {
  RunLookups Lookups;
  std::vector<ChatRunRow> Rows;
  std::map<std::string, std::string> SessionIds;
};

// Store, time and token are taken by value, so the coroutine's frame keeps them while it is
// suspended. All rows are mapped against the one moment in now. An exception from either read
// leaves through the task and is handled where the read lands.
base::Task<RunsRead> ReadRunsAsync(std::shared_ptr<IChatStore> store, base::DateTime now,
                                   base::CancellationToken stop) {
  RunsRead read;
  auto listing = store->ListRunsAsync(stop);
  const base::wire::List<AgentRunData> runs = co_await std::move(listing);
  auto lookups = RunLookups::LoadAsync(store, stop);
  read.Lookups = co_await std::move(lookups);
  if (runs)
    for (const AgentRunData& run : *runs) {
      // Mapping needs the lookups, so they are awaited before this loop. Rows keep the order in
      // which the store listed the runs.
      read.Rows.push_back(RunRows::Map(run, read.Lookups, now));
      if (run.Id && run.SessionId && !run.SessionId->empty()) read.SessionIds[*run.Id] = *run.SessionId;
    }
  co_return read;
}

// Every status other than Up and Down becomes "unknown", including a value added to the enum
// later.
std::string StatusWord(RunnerStatus status) {
  switch (status) {
    case RunnerStatus::Up:
      return "up";
    case RunnerStatus::Down:
      return "down";
    default:
      return "unknown";
  }
}

// Continues on the render thread with the state, unless the module is gone by then.
void OnRenderThread(const ChatCompositionState& s, std::weak_ptr<ChatCompositionState> weak,
                    std::function<void(const std::shared_ptr<ChatCompositionState>&)> work) {
  // The queued work holds a weak pointer, so waiting in the queue does not keep the state alive.
  // Once locked, the state stays alive until work returns.
  s.Dispatcher->Post([weak, work = std::move(work)] {
    if (auto held = weak.lock()) work(held);
  });
}

}  // namespace

// The state and its Shell must exist before this call; Clock may be null, and the page then keeps
// its own. Each handler captures the state weakly, because the page hangs from the state's shell
// and a strong capture would tie the two into a cycle.
void ChatRunsWiring::Attach(const State& state) {
  ChatCompositionState& s = *state;
  auto page = std::make_shared<ChatRunsPage>();
  if (s.Clock) page->SetClock(s.Clock);
  s.Shell->RunsHost()->SetContent(page);
  std::weak_ptr<ChatCompositionState> weak = state;
  page->StopRequested.Subscribe([weak](const std::string& id) {
    // The task is handed to Work, so it runs on after the event handler has returned. The run id
    // is copied into the task's own parameter.
    if (auto held = weak.lock()) held->Work->Track(StopAndRefreshAsync(held, id));
  });
  page->RetryRequested.Subscribe([weak](const std::string& id) {
    if (auto held = weak.lock()) held->Work->Track(RetryAndRefreshAsync(held, id));
  });
  page->OpenSessionRequested.Subscribe([weak](const std::string& id) {
    if (auto held = weak.lock()) OpenSession(held, id);
  });
  page->ScheduleRequested.Subscribe([weak] {
    if (auto held = weak.lock()) ChatSchedulesWiring::ShowScheduleEditor(held, std::nullopt);
  });
  // This function is stored in the state itself, so a strong capture would make the state own
  // itself and never be released. The schedule editor calls it after a successful save.
  s.RefreshRunsPage = [weak] {
    if (auto held = weak.lock()) RefreshRunsPage(held);
  };
}

void ChatRunsWiring::ApplyRunsAppearance(const State& state) {
  ChatCompositionState& s = *state;
  auto page = RunsPageOf(s);
  if (!page) return;
  page->SetExpandActivityWhileRunning(s.Settings.ExpandActivityWhileRunning);
  // The host's motion preference never asks for reduced motion; only the settings can.
  page->SetReduceMotion(s.Settings.ReduceMotion.value_or(false));
}

// A null list gives no rows. A runner without an id is looked up under the empty id. The last
// field is true for Up alone, so down and unknown differ in their word but not in that flag.
std::vector<ChatRunnerHealthRow> ChatRunsWiring::HealthRows(const base::wire::List<RunnerData>& runners,
                                                            const RunnerRegistry& registry) {
  std::vector<ChatRunnerHealthRow> rows;
  if (!runners) return rows;
  for (const RunnerData& runner : *runners) {
    const RunnerStatus status = registry.HealthOf(runner.Id.value_or("")).Status;
    rows.push_back({runner.ShownName(), StatusWord(status), status == RunnerStatus::Up});
  }
  return rows;
}

// Appearance is applied before the read starts, so changed settings reach the page even when the
// read fails.
void ChatRunsWiring::RefreshRunsPage(const State& state) {
  ChatCompositionState& s = *state;
  auto page = RunsPageOf(s);
  if (!page) return;
  ApplyRunsAppearance(state);
  // Every run is read, with every lookup: on the pool, the latest refresh's read shown. One that fails
  // keeps the rows shown and says why in the count line.
  application::ReadThenLand<RunsRead>(
      state, &ChatCompositionState::RunsRead,
      {tirsane::FrameOf(*page, s.Dispatcher), s.Work.get(), "the runs"},
      [store = s.Store, now = s.UtcNow()](base::CancellationToken stop) {
        // Store and time were captured when the refresh was requested, so this work does not touch
        // the state while it runs elsewhere.
        return ReadRunsAsync(store, now, stop);
      },
      [](const State& held, const base::Task<RunsRead>& landed) {
        // The host's content may have changed during the read, so the page is looked up again
        // instead of being captured.
        auto shown = RunsPageOf(*held);
        if (!shown) return;
        // Returning here leaves the session map as it was too, so the rows still on screen go on
        // opening their chats.
        if (!landed.IsCompletedSuccessfully()) {
          shown->SetCountLine(base::ErrorSentence::Of("The runs could not be read", landed.Exception()));
          shown->Rebuild();
          return;
        }
        const RunsRead& read = landed.Result();
        shown->SetRunners(HealthRows(read.Lookups.Runners, *held->Runners));
        shown->BuildHealth();
        // Replaced as a whole in the same landing as the rows, so map and rows describe the same
        // read and a run no longer stored loses its entry.
        held->PartOf<RunsWiringPart>()->SessionIds = read.SessionIds;
        shown->SetCountLine(CountedNoun(static_cast<std::int64_t>(read.Rows.size()), "run"));
        shown->SetRuns(read.Rows);
        shown->Rebuild();
      });
}

// The refresh is called directly because the rail may already stand on "Runs", and then setting
// the index routes nothing.
void ChatRunsWiring::ShowRuns(const State& state) {
  ChatCompositionState& s = *state;
  if (auto page = RunsPageOf(s)) page->ClearFilters();
  RefreshRunsPage(state);
  s.Shell->ShowPage(s.Shell->RunsHost());
  // Routes the entry (and refreshes once more) only when the rail's selection changes.
  s.Rail->SetSelectedIndex(s.RailIndex("Runs"));
}

// The by-value state keeps the composition alive until the stop is answered, so it can be used
// after the await. When StopAsync answers false, nothing is posted and the page stays as it is.
base::Task<> ChatRunsWiring::StopAndRefreshAsync(State state, std::string runId) {
  std::weak_ptr<ChatCompositionState> weak = state;
  std::shared_ptr<RunService> runs = state->Runs;
  auto stopping = runs->StopAsync(std::move(runId));
  const bool stopped = co_await std::move(stopping);
  if (stopped) OnRenderThread(*state, weak, [](const auto& held) { RefreshRunsPage(held); });
}

base::Task<> ChatRunsWiring::RetryAndRefreshAsync(State state, std::string runId) {
  std::weak_ptr<ChatCompositionState> weak = state;
  std::shared_ptr<ScheduleService> schedules = state->Schedules;
  auto retrying = schedules->RetryAsync(std::move(runId));
  const RetryResult result = co_await std::move(retrying);
  // The result is copied into the closure, since the coroutine may have finished before the posted
  // work runs. The refresh happens whether or not the retry started; the message needs a refusal
  // text and a scene to show it on.
  OnRenderThread(*state, weak, [result](const auto& held) {
    tirsane::UiScene* scene = held->Shell->Scene();
    if (!result.Started && result.Refusal && scene)
      tirsane::MessageBox::Show(*scene, "Retry", *result.Refusal);
    RefreshRunsPage(held);
  });
}

// Before the first successful refresh the map has no entries, so a call then changes neither page
// nor rail.
void ChatRunsWiring::OpenSession(const State& state, const std::string& runId) {
  ChatCompositionState& s = *state;
  // The run's chat as the page's latest read found it: the row clicked came from that read.
  const std::map<std::string, std::string>& sessions = s.PartOf<RunsWiringPart>()->SessionIds;
  const auto found = sessions.find(runId);
  if (found == sessions.end()) return;
  // The workbench gets its session before its page is shown, and the rail is moved last to match.
  s.Workbench->OpenSession(found->second);
  s.Shell->ShowPage(s.Workbench);
  s.Rail->SetSelectedIndex(s.RailIndex("Chats"));
}

}  // namespace modules::chat
