#include "modules/chat/screens/ChatWorkflowsWiring.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "application/FrameReads.h"
#include "application/PendingWork.h"
#include "base/Text.h"
#include "modules/chat/agents/AgentToolAssembly.h"
#include "modules/chat/contracts/ChatAgentData.h"
#include "modules/chat/contracts/IChatStore.h"
#include "modules/chat/screens/ChatCompositionState.h"
#include "modules/chat/screens/ChatStreamers.h"
#include "modules/chat/screens/ChatWorkflowsWiringParts.h"
#include "modules/chat/screens/workflows/ChatWorkflowsPage.h"
#include "modules/chat/screens/workflows/WorkflowCanvas.h"
#include "modules/chat/screens/workflows/WorkflowInspector.h"
#include "modules/chat/screens/workflows/WorkflowLibraryPanel.h"
#include "modules/chat/screens/workflows/WorkflowStepCounts.h"
#include "tirsane/scene/ElementFrame.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::chat::workflows_wiring {
namespace {

bool WorkflowLibraryNameLess(const std::optional<std::string>& a, const std::optional<std::string>& b) {
  return base::ToLowerInvariant(a.value_or("")) < base::ToLowerInvariant(b.value_or(""));
}

base::Task<std::vector<WorkflowLibraryRow>> ReadLibraryAsync(std::shared_ptr<IChatStore> store,
                                                             std::shared_ptr<WorkflowStepCounts> counts) {
  base::Task<base::wire::List<WorkflowData>> listing = store->ListWorkflowsAsync({});
  const base::wire::List<WorkflowData> listed = co_await listing;
  co_return LibraryRows(listed ? *listed : std::vector<WorkflowData>{}, *counts);
}

base::Task<> RefreshLibraryAsync(WorkflowsState state, std::shared_ptr<base::CancellationTokenSource> turn) {
  std::vector<WorkflowLibraryRow> rows;
  try {
    base::Task<std::vector<WorkflowLibraryRow>> reading = base::Run(
        [store = state->Store, counts = state->WorkflowCounts] { return ReadLibraryAsync(store, counts); });
    rows = co_await reading.Take();
  } catch (const std::exception&) {
    // A store that cannot be listed leaves the rows as they were.
    co_return;
  }
  co_await tirsane::FrameSwitchAwaitable(state->Dispatcher);
  if (turn->IsCancellationRequested() || !state->WorkflowsPage) co_return;
  ApplyLibraryRows(*state, rows);
}

// What the designer shows of the stored agents: the names agent steps' cards show (an agent the store
// no longer has shows its id) and the enabled agents a step may name, by name.
struct AgentNamesRead {
  std::map<std::string, std::string> Names;
  std::shared_ptr<const std::vector<WorkflowReferenceOption>> Choices;
};

base::Task<AgentNamesRead> ReadAgentNamesAsync(std::shared_ptr<IChatStore> store,
                                               base::CancellationToken stop) {
  auto listing = store->ListAgentsAsync(stop);
  const base::wire::List<ChatAgentData> agents = co_await std::move(listing);
  AgentNamesRead read;
  std::vector<ChatAgentData> enabled;
  if (agents)
    for (const auto& agent : *agents) {
      if (agent.Id && agent.Name && !agent.Name->empty()) read.Names.emplace(*agent.Id, *agent.Name);
      if (agent.Enabled) enabled.push_back(agent);
    }
  std::stable_sort(enabled.begin(), enabled.end(),
                   [](const auto& a, const auto& b) { return WorkflowLibraryNameLess(a.Name, b.Name); });
  auto choices = std::make_shared<std::vector<WorkflowReferenceOption>>();
  for (const auto& agent : enabled) choices->push_back({agent.Id.value_or(""), agent.Name.value_or("")});
  read.Choices = std::move(choices);
  co_return read;
}

}  // namespace

// The library's rows in its order, each step count taken from what is kept of that version of the
// workflow: off the frame, as a count not kept reads the whole document.
std::vector<WorkflowLibraryRow> LibraryRows(std::vector<WorkflowData> workflows, WorkflowStepCounts& counts) {
  std::stable_sort(workflows.begin(), workflows.end(),
                   [](const auto& a, const auto& b) { return WorkflowLibraryNameLess(a.Name, b.Name); });
  std::vector<WorkflowLibraryRow> rows;
  rows.reserve(workflows.size());
  for (const auto& workflow : workflows)
    rows.push_back({workflow.Id.value_or(""), workflow.Name.value_or(""), counts.CountOf(workflow), 0});
  return rows;
}

// Cancels the library's read under way: what lands after this turn began is newer.
std::shared_ptr<base::CancellationTokenSource> TakeLibraryTurn(ChatCompositionState& s) {
  if (s.WorkflowLibraryRead) s.WorkflowLibraryRead->Cancel();
  s.WorkflowLibraryRead = std::make_shared<base::CancellationTokenSource>();
  return s.WorkflowLibraryRead;
}

void ApplyLibraryRows(ChatCompositionState& s, const std::vector<WorkflowLibraryRow>& rows) {
  auto& library = *s.WorkflowsPage->Library();
  library.SetSelectedId(s.OpenWorkflowId.value_or(""));
  library.SetRows(rows);
  ChatWorkflowsWiring::CountOpenSteps(s);
}

// Every agent file is read on the pool; the names and choices land on the frame, the latest read's.
// Until then the cards and the inspector show what was had.
void RefreshAgentNames(const WorkflowsState& state) {
  ChatCompositionState& s = *state;
  if (!s.WorkflowsPage) return;
  application::ReadThenLand<AgentNamesRead>(
      state, &ChatCompositionState::WorkflowAgentsRead,
      {tirsane::FrameOf(*s.WorkflowsPage, s.Dispatcher), s.Work.get(), "the workflow steps' agents"},
      [store = s.Store](base::CancellationToken stop) { return ReadAgentNamesAsync(store, stop); },
      [](const WorkflowsState& held, const base::Task<AgentNamesRead>& landed) {
        // A read that fails leaves the names as they were; its fault stays with the pending work.
        if (!landed.IsCompletedSuccessfully() || !held->WorkflowsPage) return;
        held->WorkflowAgentNames = landed.Result().Names;
        held->WorkflowAgentChoices = landed.Result().Choices;
        held->WorkflowsPage->Inspector()->RefillPicker();
      });
}

// The library's refresh: the agents' names and the open workflow's row now, the rows when they have been
// read; the task ends on the frame once they are shown, or dropped for a newer refresh. Tracked, so
// that whatever waits for the module's work sees the rows of what it did, except the start's: the
// module's first idle does not wait on the frame for rows nothing asked for.
base::Task<> StartLibraryRefresh(const WorkflowsState& state, bool tracked) {
  RefreshAgentNames(state);
  state->WorkflowsPage->Library()->SetSelectedId(state->OpenWorkflowId.value_or(""));
  base::Task<> refreshing = RefreshLibraryAsync(state, TakeLibraryTurn(*state));
  if (tracked) state->Work->Track(refreshing);
  return refreshing;
}

std::vector<WorkflowReferenceOption> AgentOptions(const ChatCompositionState& s) {
  return s.WorkflowAgentChoices ? *s.WorkflowAgentChoices : std::vector<WorkflowReferenceOption>{};
}

std::vector<WorkflowReferenceOption> ToolOptions(const WorkflowsState& state) {
  std::vector<std::string> names;
  for (const auto& tool : ChatStreamers::AssembleTools(state, nullptr)) names.push_back(tool.Name);
  std::sort(names.begin(), names.end());
  std::vector<WorkflowReferenceOption> options;
  for (auto& name : names) options.push_back({name, name});
  return options;
}

// The other workflows, as the library lists them: the library is read off the frame, and reading every
// stored workflow for their names cost the frame as much as the largest of them.
std::vector<WorkflowReferenceOption> WorkflowOptions(ChatCompositionState& s) {
  std::vector<WorkflowLibraryRow> others;
  if (s.WorkflowsPage)
    for (const auto& [row, view] : s.WorkflowsPage->Library()->Rows())
      if (row.Id != s.OpenWorkflowId) others.push_back(row);
  std::stable_sort(others.begin(), others.end(),
                   [](const auto& a, const auto& b) { return WorkflowLibraryNameLess(a.Name, b.Name); });
  std::vector<WorkflowReferenceOption> options;
  for (const auto& workflow : others) options.push_back({workflow.Id, workflow.Name});
  return options;
}

}  // namespace modules::chat::workflows_wiring

namespace modules::chat {

void ChatWorkflowsWiring::RefreshWorkflowLibrary(const std::shared_ptr<ChatCompositionState>& state) {
  workflows_wiring::StartLibraryRefresh(state);
}

void ChatWorkflowsWiring::CountOpenSteps(ChatCompositionState& s) {
  // The open workflow's row counts the steps drawn on the canvas, saved or not.
  auto& page = *s.WorkflowsPage;
  if (!s.OpenWorkflowId || page.NothingOpen()) return;
  const auto drawn = static_cast<std::int32_t>(page.Canvas()->Graph().Nodes.size());
  std::vector<WorkflowLibraryRow> rows;
  bool changed = false;
  for (const auto& [row, view] : page.Library()->Rows()) {
    rows.push_back(row);
    if (row.Id != *s.OpenWorkflowId || row.NodeCount == drawn) continue;
    rows.back().NodeCount = drawn;
    changed = true;
  }
  if (changed) page.Library()->SetRows(rows);
}

}  // namespace modules::chat
