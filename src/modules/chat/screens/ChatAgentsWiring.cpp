/*
 * Wires the chat's agents page, agent editor and agent picker to the store, the agent service and
 * the shared composition state. Reads that need whole lists run on the pool through ReadThenLand,
 * and their landing callbacks change the page or open a dialog on the frame. Attach puts the page
 * into the shell and must come first, because the refreshes find the page through the shell's host
 * and do nothing without it. Card actions work on KnownAgents, the list kept by the last
 * successful page read. Changes to an agent are handed to AgentService and tracked in Work, and
 * most then refresh the page and rebuild the streaming agent.
 */
#include "modules/chat/screens/ChatAgentsWiring.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "application/FrameReads.h"
#include "application/PendingWork.h"
#include "base/CancellationToken.h"
#include "base/ErrorSentence.h"
#include "base/Task.h"
#include "modules/chat/agents/AgentToolAssembly.h"
#include "modules/chat/agents/skills/SkillService.h"
#include "modules/chat/contracts/AgentDeleteConsequences.h"
#include "modules/chat/contracts/AgentScope.h"
#include "modules/chat/contracts/ChatProjectData.h"
#include "modules/chat/contracts/ChatSessionData.h"
#include "modules/chat/contracts/ChatToolPolicy.h"
#include "modules/chat/contracts/IChatStore.h"
#include "modules/chat/contracts/StoredRecords.h"
#include "modules/chat/screens/ChatAgentEditor.h"
#include "modules/chat/screens/ChatAgentsPage.h"
#include "modules/chat/screens/ChatAppShell.h"
#include "modules/chat/screens/ChatCompositionState.h"
#include "modules/chat/screens/ChatPaneDressing.h"
#include "modules/chat/screens/ChatPanel.h"
#include "modules/chat/screens/ChatSettingsSaving.h"
#include "modules/chat/screens/ChatStreamers.h"
#include "modules/chat/screens/ChatWorkbench.h"
#include "modules/chat/screens/HeldDeletion.h"
#include "modules/chat/screens/settings/ChatSettingsPage.h"
#include "modules/chat/services/AgentService.h"
#include "modules/chat/services/RunnerRegistry.h"
#include "modules/chat/services/SettingsService.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/controls/HyperlinkButton.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/MessageBox.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/controls/ToggleSwitch.h"
#include "tirsane/editor/TextArea.h"
#include "tirsane/layout/PageHost.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/scene/ElementFrame.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/shell/NavigationView.h"

namespace modules::chat {
namespace {

using tirsane::ButtonVariant;
using State = ChatAgentsWiring::State;

std::shared_ptr<tirsane::Button> AgentsButton(std::string text, ButtonVariant variant, float width) {
  auto button = std::make_shared<tirsane::Button>();
  button->SetText(std::move(text));
  button->SetVariant(variant);
  button->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, width, 32));
  return button;
}

// Drops a task's result so that it can be tracked as a plain Task<>. The task is taken by value,
// so this coroutine's frame owns it until it has finished.
template <class T>
base::Task<> Settle(base::Task<T> task) {
  co_await task;
}

// The agents as the page's latest read found them: what its cards show, and what an action on a card
// acts on. Reading them again here would read every agent file on the frame.
std::optional<ChatAgentData> KnownAgent(const ChatCompositionState& s, const std::string& id) {
  // The agent is returned as a copy, so it stays valid when KeepKnown or a landing read replaces
  // the list. It is none before the first successful read and when the id is no longer listed, and
  // callers then do nothing.
  if (s.KnownAgents)
    for (const ChatAgentData& agent : *s.KnownAgents)
      if (agent.Id == id) return agent;
  return std::nullopt;
}

// A change made here is what the next action builds on, before the page's next read lands.
void KeepKnown(ChatCompositionState& s, const ChatAgentData& changed) {
  // Before the first read there is no list to keep in step, and that read will bring the agents
  // itself.
  if (!s.KnownAgents) return;
  // The list is copied and swapped, not edited in place: the landed read's listing shares it as
  // const. An agent that is not in the list is not added.
  auto agents = std::make_shared<std::vector<ChatAgentData>>(*s.KnownAgents);
  for (ChatAgentData& agent : *agents)
    if (agent.Id == changed.Id) agent = changed;
  s.KnownAgents = std::move(agents);
}

// The empty list is static because a reference is returned, and a local one would be gone by the
// time the caller used it. Callers that go to the pool copy the grants first.
const std::vector<ChatToolGrant>& CatalogueGrants(const ChatCompositionState& s) {
  static const std::vector<ChatToolGrant> none;
  return s.Tools ? s.Tools->Grants() : none;
}

// Null when the host holds nothing or some other content, so each caller checks the result before
// use.
std::shared_ptr<ChatAgentsPage> PageOf(const ChatCompositionState& s) {
  return std::dynamic_pointer_cast<ChatAgentsPage>(s.Shell->AgentsHost()->Content());
}

// An empty string stands for no note, so a card whose deletion note is gone gets its note cleared
// by the same assignment.
std::string NoteOf(const std::map<std::string, std::string>& notes, const std::string& id) {
  const auto note = notes.find(id);
  return note == notes.end() ? std::string() : note->second;
}

// Compared by id and not by pointer: SelectedAgent is a separate copy made when the agent was
// picked or changed, so its address never matches a listed agent's.
bool IsSelected(const ChatCompositionState& s, const ChatAgentData& agent) {
  return s.SelectedAgent && s.SelectedAgent->Id == agent.Id;
}

// The page and the rail's highlighted entry are set together here, since showing the host does not
// by itself name the rail key. The key has to be one that RailIndex knows.
void ShowRail(const State& state, const std::shared_ptr<tirsane::UiElement>& host, const std::string& key) {
  state->Shell->ShowPage(host);
  state->Rail->SetSelectedIndex(state->RailIndex(key));
}

}  // namespace

// The handlers hold the state weakly. The state reaches the page through its shell, and
// RefreshAgentsPage and OpenAgentPicker are stored in the state itself, so a strong capture would
// keep the state alive through its own members. A handler that fires after the state is gone does
// nothing.
void ChatAgentsWiring::Attach(const State& state) {
  ChatCompositionState& s = *state;
  auto page = std::make_shared<ChatAgentsPage>();
  s.Shell->AgentsHost()->SetContent(page);
  std::weak_ptr<ChatCompositionState> weak = state;
  page->NewAgentRequested.Subscribe([weak] {
    if (auto held = weak.lock()) OpenAgentEditor(held, std::nullopt);
  });
  page->AgentSelected.Subscribe([weak](const std::string&) {
    if (auto held = weak.lock()) RefreshAgentScopePanel(held);
  });
  page->AgentActionRequested.Subscribe([weak](const std::string& id, ChatAgentAction action) {
    auto held = weak.lock();
    if (!held) return;
    // Edit passes on only the id, because the editor reads the agent again; the other actions work
    // on this copy. An id that is not in the known list ends the action without a message.
    const std::optional<ChatAgentData> agent = KnownAgent(*held, id);
    if (!agent) return;
    switch (action) {
      case ChatAgentAction::Edit:
        OpenAgentEditor(held, id);
        break;
      case ChatAgentAction::Duplicate:
        DuplicateAgent(held, *agent);
        break;
      case ChatAgentAction::Delete:
        ConfirmDeleteAgent(held, *agent, nullptr);
        break;
      case ChatAgentAction::ToggleEnabled:
        ToggleAgent(held, *agent);
        break;
    }
  });
  page->ProjectAssignmentChanged.Subscribe(
      [weak](const std::string& agentId, const std::string& projectId, bool ticked) {
        if (auto held = weak.lock()) ProjectAssignmentChanged(held, agentId, projectId, ticked);
      });
  // Lets code that holds only the state refresh the page or open the picker without knowing this
  // class.
  s.RefreshAgentsPage = [weak] {
    if (auto held = weak.lock()) RefreshAgentsPage(held);
  };
  s.OpenAgentPicker = [weak](const std::shared_ptr<ChatPanel>& pane) {
    if (auto held = weak.lock()) OpenAgentPicker(held, pane);
  };
}

namespace {

// Every stored agent and its card, made on the pool.
struct AgentsListing {
  // Shared and const because this same list becomes KnownAgents on landing, without copying every
  // agent on the frame.
  std::shared_ptr<const std::vector<ChatAgentData>> Agents;
  std::vector<ChatAgentRow> Rows;
};

// The parameters are taken by value because the coroutine outlives the call that starts it: the
// store pointer and the grants must live in its own frame.
base::Task<std::shared_ptr<const AgentsListing>> ReadAgentsListingAsync(std::shared_ptr<IChatStore> store,
                                                                        std::vector<ChatToolGrant> grants,
                                                                        base::CancellationToken stop) {
  auto listing = store->ListAgentsAsync(stop);
  const auto agents = co_await std::move(listing);
  auto read = std::make_shared<AgentsListing>();
  auto all = std::make_shared<std::vector<ChatAgentData>>();
  // A store that gives no list is treated as one with no agents, so the page ends up with no cards
  // instead of an error.
  if (agents) all->assign(agents->begin(), agents->end());
  read->Rows.reserve(all->size());
  for (const ChatAgentData& agent : *all) {
    // Checked once per agent, so a cancelled read stops between cards instead of finishing a long
    // list.
    stop.ThrowIfCancellationRequested();
    // The fields are filled by position, so their order has to follow ChatAgentRow. An agent with
    // three project ids gives Scope(3), and one with no list gives Scope(0). Note is left out here
    // because the deletion notes live in the state and are added on landing.
    read->Rows.push_back(
        {agent.Id.value_or(""), agent.Name.value_or(""), AgentCardText::Summary(agent.Instructions),
         AgentCardText::Meta(agent.Model, NamesOf(agent.ToolGrants), agent.SolutionTools, agent.FolderTools,
                             grants),
         AgentCardText::Scope(agent.ProjectIds ? static_cast<std::int64_t>(agent.ProjectIds->size()) : 0),
         agent.Enabled});
  }
  read->Agents = std::move(all);
  co_return read;
}

}  // namespace

// Every agent file is read and made a card on the pool; the cards land on the frame, the latest
// refresh's winning. Until then the page shows what it had; a read that fails says why in its count.
void ChatAgentsWiring::RefreshAgentsPage(const State& state) {
  ChatCompositionState& s = *state;
  auto page = PageOf(s);
  if (!page) return;
  // The store and a copy of the grants are captured now, so the pool work never touches the
  // composition state. AgentsRead is this read's own slot, separate from the slots of the scope
  // panel, editor, picker and deletion reads.
  application::ReadThenLand<std::shared_ptr<const AgentsListing>>(
      state, &ChatCompositionState::AgentsRead,
      {tirsane::FrameOf(*page, s.Dispatcher), s.Work.get(), "the agents"},
      [store = s.Store, grants = CatalogueGrants(s)](base::CancellationToken stop) {
        return ReadAgentsListingAsync(store, grants, stop);
      },
      [](const State& held, const base::Task<std::shared_ptr<const AgentsListing>>& landed) {
        // The shell and page are looked up again because either may have gone or been replaced
        // while the read ran.
        auto shown = held->Shell ? PageOf(*held) : nullptr;
        if (!shown) return;
        // A failed read returns before KnownAgents and the rows are touched, so the old cards stay
        // and their actions still find their agents.
        if (!landed.IsCompletedSuccessfully()) {
          shown->Count()->SetText(
              base::ErrorSentence::Of("The agents could not be read", landed.Exception()));
          return;
        }
        // Set before the rows, so that every card the page shows has its agent in the list that
        // KnownAgent searches.
        held->KnownAgents = landed.Result()->Agents;
        // A deletion that did not happen is said on its card until it is asked again.
        std::vector<ChatAgentRow> rows = landed.Result()->Rows;
        // The notes are looked up at landing time, so a deletion that failed while the read was
        // running still shows on its card.
        for (ChatAgentRow& row : rows) row.Note = NoteOf(held->AgentDeletionNotes, row.Id);
        // The rows go in before the scope panel is refreshed, because that refresh asks the page
        // which agent is selected.
        shown->SetRows(std::move(rows));
        RefreshAgentScopePanel(held);
      });
}

namespace {

// What the scope panel shows of one agent: a tick per project with its chat count, made of every project
// and every chat on the pool. Only the ticks land: the lists they were made of are let go on the pool,
// and the ticks are handed to the page, not copied, so the landing frame does not grow with them.
struct AgentScopeFound {
  std::shared_ptr<const std::vector<ChatAgentProjectTick>> Ticks;
};

// What the ticks are made of.
struct AgentScopeLists {
  // None when no agent was asked for, and also when the one asked for is not stored. The ticks
  // then all come out unticked.
  std::optional<ChatAgentData> Agent;
  std::vector<ChatSessionHeader> Sessions;
  std::vector<ChatProjectData> Projects;
};

// One pass over the chats and one over the projects, on the pool.
std::vector<ChatAgentProjectTick> TicksOf(const AgentScopeLists& read) {
  // For example, chats in p1, p1, p2 and one without a project, projects p1, p2 and p3, and an
  // agent holding p1 give p1 with 2 chats and ticked, p2 with 1 and unticked, and p3 with 0 and
  // unticked. Counting first keeps this to one pass over each list instead of a search through all
  // chats per project.
  std::unordered_map<std::string, std::int32_t> chats;
  for (const ChatSessionHeader& session : read.Sessions)
    if (session.ProjectId) ++chats[*session.ProjectId];
  // A set, so repeated ids in the agent's list collapse. An id whose project no longer exists
  // yields no tick, because the ticks are made from the projects.
  std::unordered_set<std::string> ticked;
  if (read.Agent)
    for (const std::string& id : NamesOf(read.Agent->ProjectIds).value_or(std::vector<std::string>{}))
      ticked.insert(id);
  std::vector<ChatAgentProjectTick> ticks;
  ticks.reserve(read.Projects.size());
  for (const ChatProjectData& project : read.Projects) {
    const std::string id = project.Id.value_or("");
    const auto count = chats.find(id);
    ticks.push_back(
        {id, project.Name.value_or(""), count == chats.end() ? 0 : count->second, ticked.contains(id)});
  }
  return ticks;
}

// Serves both the scope panel and the delete confirmation. Without an agent id the agents are not
// listed at all, which is what the confirmation wants, since it already has its agent. The lists
// are read one after another, and a missing list counts as empty.
base::Task<AgentScopeLists> ReadAgentScopeAsync(std::shared_ptr<IChatStore> store,
                                                std::optional<std::string> agentId,
                                                base::CancellationToken stop) {
  AgentScopeLists read;
  if (agentId) {
    auto listing = store->ListAgentsAsync(stop);
    const auto agents = co_await std::move(listing);
    if (agents)
      for (const ChatAgentData& agent : *agents)
        if (agent.Id == *agentId) {
          read.Agent = agent;
          break;
        }
  }
  auto chats = store->ListSessionsAsync(stop);
  const auto sessions = co_await std::move(chats);
  if (sessions) read.Sessions.assign(sessions->begin(), sessions->end());
  auto listed = store->ListProjectsAsync(stop);
  const auto projects = co_await std::move(listed);
  if (projects) read.Projects.assign(projects->begin(), projects->end());
  co_return read;
}

base::Task<AgentScopeFound> ReadAgentTicksAsync(std::shared_ptr<IChatStore> store,
                                                std::optional<std::string> agentId,
                                                base::CancellationToken stop) {
  base::Task<AgentScopeLists> reading = ReadAgentScopeAsync(std::move(store), std::move(agentId), stop);
  const AgentScopeLists read = co_await std::move(reading);
  // The ticks are built before this coroutine ends, so the full chat and project lists go away
  // with its frame and only the shared ticks travel to the landing.
  AgentScopeFound found{std::make_shared<const std::vector<ChatAgentProjectTick>>(TicksOf(read))};
  co_return found;
}

// A good read first takes back the problem that an earlier failed read may have left in the panel.
// The new ticks are set before the rebuild that shows them.
void ShowAgentScope(ChatAgentsPage& page, const AgentScopeFound& read) {
  page.ShowScopeProblem(std::nullopt);
  page.SetProjectTicks(read.Ticks);
  page.RebuildTicks();
}

}  // namespace

// The panel counts every chat: it is read on the pool and lands on the frame, the latest selection's
// read winning. A read that fails keeps the ticks shown and says why in the panel.
void ChatAgentsWiring::RefreshAgentScopePanel(const State& state) {
  ChatCompositionState& s = *state;
  auto page = PageOf(s);
  if (!page) return;
  // The selected id is taken from the page now, on the frame, and not while the read runs. When
  // the selection changes, AgentSelected starts another read with the new id.
  application::ReadThenLand<AgentScopeFound>(
      state, &ChatCompositionState::AgentScopeRead,
      {tirsane::FrameOf(*page, s.Dispatcher), s.Work.get(), "the agent's projects"},
      [store = s.Store, agentId = page->SelectedAgentId()](base::CancellationToken stop) {
        return ReadAgentTicksAsync(store, agentId, stop);
      },
      [](const State& held, const base::Task<AgentScopeFound>& landed) {
        auto shown = held->Shell ? PageOf(*held) : nullptr;
        if (!shown) return;
        if (landed.IsCompletedSuccessfully())
          ShowAgentScope(*shown, landed.Result());
        else
          shown->ShowScopeProblem(
              base::ErrorSentence::Of("The agent's projects could not be read", landed.Exception()));
        // Needed on both paths, since either the ticks or the problem text may have changed what
        // the panel has to fit.
        shown->Layout();
      });
}

// Every visit starts a fresh read; the page appears at once with the cards it had and is updated
// when the read lands.
void ChatAgentsWiring::ShowAgents(const State& state) {
  RefreshAgentsPage(state);
  ShowRail(state, state->Shell->AgentsHost(), "Agents");
}

// Ticking is applied at once, while unticking asks first if it would cost the agent tools. The
// work sits in one closure so that both paths make exactly the same change.
void ChatAgentsWiring::ProjectAssignmentChanged(const State& state, const std::string& agentId,
                                                const std::string& projectId, bool ticked) {
  ChatCompositionState& s = *state;
  const std::optional<ChatAgentData> agent = KnownAgent(s, agentId);
  if (!agent) return;
  const std::vector<ChatToolGrant>& contributed = CatalogueGrants(s);
  const std::vector<std::string> fallback = ChatToolPolicy::DefaultEnabledWith(contributed);
  // The agent is captured by value because the closure may run much later, when the message box is
  // answered, and the known list may have been replaced by then.
  auto apply = [state, agent = *agent, projectId, ticked, fallback] {
    ChatCompositionState& held = *state;
    // Fetched again instead of captured, so the change is worked out with the catalogue as it is
    // when the user answers. The fallback grants are the ones from the time of the click.
    const std::vector<ChatToolGrant>& grants = CatalogueGrants(held);
    ChatAgentData changed =
        AgentScope::WithProject(agent, projectId, ticked, held.UtcNow(), fallback, grants);
    if (IsSelected(held, agent)) held.SelectedAgent = std::make_shared<const ChatAgentData>(changed);
    // Without this, ticking p2 and then p3 before the refresh lands would build the second change
    // on an agent without p2, and saving it would drop the first tick.
    KeepKnown(held, changed);
    // Selection and known list are already updated, so the rest of the screen does not wait for
    // the write.
    held.Work->Track(held.Agents->CommitAsync(changed), "an agent");
    RefreshAgentsPage(state);
    ChatStreamers::RebuildAgent(state);
  };
  // Ticking a project is taken to lose nothing, so the policy is asked only when one is unticked.
  const std::vector<std::string> lost =
      ticked ? std::vector<std::string>{}
             : AgentScope::GrantsLostByUnticking(*agent, projectId, fallback, contributed);
  tirsane::UiScene* scene = s.Shell->Scene();
  // With no scene there is nowhere to ask, and the change is then applied without a confirmation.
  if (lost.empty() || !scene) {
    apply();
    return;
  }
  std::string joined;
  for (const std::string& name : lost) joined += (joined.empty() ? "" : ", ") + name;
  tirsane::MessageBox::Show(*scene, "Remove the last project?",
                            agent->Name.value_or("") +
                                " becomes available everywhere, and a global agent may hold only read-only "
                                "tools.\n\nRevoked on save: " +
                                joined,
                            [state, apply](int button) {
                              // The button is an index into the captions at the end of the call: 0
                              // is Cancel and 1 is Remove. Anything but 1 counts as a refusal.
                              if (button == 1) {
                                apply();
                              } else {
                                // The tick the user undid stays as stored.
                                RefreshAgentScopePanel(state);
                              }
                            },
                            {"Cancel", "Remove"});
}

void ChatAgentsWiring::ToggleAgent(const State& state, const ChatAgentData& agent) {
  // The lambda captures nothing and takes its values as parameters. Parameters are copied into the
  // coroutine's frame, whereas captures would live in the lambda object, which is gone when
  // ToggleAgent returns while the task is still running.
  auto toggle = [](State state, ChatAgentData agent) -> base::Task<> {
    // The new value is the opposite of what the card's agent held when it was clicked, not of what
    // is stored at the moment of writing.
    base::Task<std::optional<ChatAgentData>> setting =
        state->Agents->SetEnabledAsync(agent.Id.value_or(""), !agent.Enabled);
    co_await setting;
    // Runs only after the awaited change has finished, so the new read can find it. The coroutine
    // may resume away from the frame, so the refresh is posted to the dispatcher when there is one
    // and runs in place otherwise.
    auto refresh = [state] {
      RefreshAgentsPage(state);
      ChatStreamers::RebuildAgent(state);
    };
    if (state->Dispatcher)
      state->Dispatcher->Post(refresh);
    else
      refresh();
  };
  state->Work->Track(toggle(state, agent));
}

namespace {

// The names in use are every stored agent's: read with the copy's write, on the pool.
base::Task<> DuplicateAmongStoredAsync(std::shared_ptr<IChatStore> store,
                                       std::shared_ptr<AgentService> agents, ChatAgentData agent,
                                       std::vector<ChatToolGrant> grants) {
  auto listing = store->ListAgentsAsync({});
  const auto stored = co_await std::move(listing);
  // Names are gathered from a fresh listing instead of KnownAgents, which may be older than the
  // store. An agent without a name adds an empty string.
  std::vector<std::string> names;
  if (stored)
    for (const ChatAgentData& each : *stored) names.push_back(each.Name.value_or(""));
  auto copying = agents->DuplicateAsync(std::move(agent), std::move(names), std::move(grants));
  co_await std::move(copying);
}

}  // namespace

void ChatAgentsWiring::DuplicateAgent(const State& state, const ChatAgentData& agent) {
  // Everything the pool needs is copied into the closure, so it does not reach back into the state
  // from another thread.
  state->Work->Track(
      base::Run([store = state->Store, agents = state->Agents, agent, grants = CatalogueGrants(*state)] {
        return DuplicateAmongStoredAsync(store, agents, agent, grants);
      }));
  RefreshAgentsPage(state);
}

// What a deletion would touch is read from every chat and project: on the pool, the confirmation shown
// when it lands (the latest request's). A read that fails says why and deletes nothing.
void ChatAgentsWiring::ConfirmDeleteAgent(const State& state, const ChatAgentData& agent,
                                          std::function<void()> followUp) {
  ChatCompositionState& s = *state;
  // Without a scene no confirmation could be shown, so the read is not even started.
  if (!s.Shell->Scene()) return;
  application::ReadThenLand<AgentScopeLists>(
      state, &ChatCompositionState::AgentDeleteRead,
      {tirsane::FrameOf(*s.Shell, s.Dispatcher), s.Work.get(), "the agent's uses"},
      [store = s.Store](base::CancellationToken stop) {
        // No agent id is passed: the agent to delete is already in hand, and only the chats and
        // projects are needed to tell what uses it.
        return ReadAgentScopeAsync(store, std::nullopt, stop);
      },
      [agent, followUp = std::move(followUp)](const State& held, const base::Task<AgentScopeLists>& landed) {
        tirsane::UiScene* scene = held->Shell ? held->Shell->Scene() : nullptr;
        if (!scene) return;
        if (!landed.IsCompletedSuccessfully()) {
          tirsane::MessageBox::Show(
              *scene, "Delete " + agent.Name.value_or("") + "?",
              base::ErrorSentence::Of("What the agent is used by could not be read", landed.Exception()));
          return;
        }
        ShowDeleteConfirmation(held, *scene, agent, landed.Result().Sessions, landed.Result().Projects,
                               followUp);
      });
}

// Nothing is deleted before the user presses Delete. The follow-up may be null, as it is for the
// page's cards and the editor's button; otherwise it runs once the deletion has been handed over,
// not once it has succeeded.
void ChatAgentsWiring::ShowDeleteConfirmation(const State& state, tirsane::UiScene& scene,
                                              const ChatAgentData& agent,
                                              const std::vector<ChatSessionHeader>& sessions,
                                              const std::vector<ChatProjectData>& projects,
                                              std::function<void()> followUp) {
  const AgentDeleteFacts facts = AgentDeleteConsequences::For(agent, sessions, projects);
  // A lead of L with lines A and B becomes L, a blank line, a bulleted A, a blank line and a
  // bulleted B. Without lines only the lead is shown.
  std::string text = facts.Lead + "\n\n";
  if (facts.Lines)
    for (std::size_t i = 0; i < facts.Lines->size(); ++i)
      text += (i == 0 ? "· " : "\n\n· ") + (*facts.Lines)[i];
  tirsane::MessageBox::Show(
      scene, "Delete " + agent.Name.value_or("") + "?", text,
      [state, agent, followUp = std::move(followUp)](int button) {
        if (button != 1) return;
        // The selection is cleared before the rebuild below, so that the rebuild does not see the
        // agent being deleted as the selected one.
        if (IsSelected(*state, agent)) state->SelectedAgent = nullptr;
        const std::string id = agent.Id.value_or("");
        // The id is passed with AgentDeletionNotes because that map is keyed by agent id: the
        // landing in RefreshAgentsPage looks each card's note up there.
        HeldDeletion::Track(state, state->Agents->DeleteAsync(id), &ChatCompositionState::AgentDeletionNotes,
                            id, "the deletion of the agent \u201c" + agent.Name.value_or("") + "\u201d",
                            [](const State& held) {
                              RefreshAgentsPage(held);
                              ChatStreamers::RebuildAgent(held);
                            });
        if (followUp) followUp();
        RefreshAgentsPage(state);
        ChatStreamers::RebuildAgent(state);
      },
      {"Cancel", "Delete"});
}

// What the agent editor shows: the agent (none for a new one), every project (the ticks, and which
// names the agent as its default) and every runner (the runner picker, refused where a ticked project's
// folder is out of its reach).
struct ChatAgentsWiring::EditorRead {
  // Kept beside the agent so that the landing can tell two cases apart: no id means a new agent,
  // while an id without an agent means the one asked for is no longer stored.
  std::optional<std::string> Id;
  std::optional<ChatAgentData> Agent;
  base::wire::List<ChatProjectData> Projects;
  base::wire::List<RunnerData> Runners;
  // The skills folder's scan (the kept one while current): none without a skills service.
  SkillService::Scan Skills;
};

namespace {

// The result is shared and const because the open editor keeps using it after landing, to work out
// the runner options again on each change of the ticked projects.
base::Task<std::shared_ptr<const ChatAgentsWiring::EditorRead>> ReadEditorAsync(
    std::shared_ptr<IChatStore> store, std::shared_ptr<SkillService> skills, std::optional<std::string> id,
    base::CancellationToken stop) {
  auto read = std::make_shared<ChatAgentsWiring::EditorRead>();
  read->Id = id;
  // The scan is asked for here, on the pool, so that opening the editor does not hold up the
  // frame.
  if (skills) read->Skills = skills->Library();
  if (id) {
    auto listing = store->ListAgentsAsync(stop);
    const auto agents = co_await std::move(listing);
    read->Agent = FindById(agents, *id);
  }
  auto projects = store->ListProjectsAsync(stop);
  read->Projects = co_await std::move(projects);
  auto runners = store->ListRunnersAsync(stop);
  read->Runners = co_await std::move(runners);
  co_return read;
}

// The runner picker's options for the ticked projects, from what the editor read.
std::vector<ChatAgentRunnerOption> RunnerOptions(const ChatCompositionState& s,
                                                 const ChatAgentsWiring::EditorRead& read,
                                                 const std::vector<std::string>& projectIds) {
  // Computed from the lists already read, so a tick in the editor needs no trip to the store.
  // Without a runner registry the picker simply has no options.
  std::vector<ChatAgentRunnerOption> options;
  if (!s.Runners) return options;
  for (const RunnerOption& option : s.Runners->OptionsFrom(read.Runners, read.Projects, projectIds))
    options.push_back({option.Id, option.Name, option.ReachNote, option.Refusal});
  return options;
}

}  // namespace

void ChatAgentsWiring::OpenAgentEditor(const State& state, std::optional<std::string> id) {
  // No id opens the editor for a new agent. An id is looked up again in the store, so the editor
  // shows the stored agent and not the copy behind the card.
  ChatCompositionState& s = *state;
  if (!s.Shell->Scene()) return;
  // Every project is read with its documents: on the pool, the editor shown when the read lands.
  application::ReadThenLand<std::shared_ptr<const EditorRead>>(
      state, &ChatCompositionState::AgentEditorRead,
      {tirsane::FrameOf(*s.Shell, s.Dispatcher), s.Work.get(), "the agent editor's projects"},
      [store = s.Store, skills = s.Skills, id](base::CancellationToken stop) {
        return ReadEditorAsync(store, skills, id, stop);
      },
      [](const State& held, const base::Task<std::shared_ptr<const EditorRead>>& landed) {
        tirsane::UiScene* scene = held->Shell ? held->Shell->Scene() : nullptr;
        if (!scene) return;
        // Three outcomes: the read failed, the asked-for agent is not among those stored, or the
        // editor can open. Only the last one builds a dialog, so a vanished agent cannot be
        // mistaken for a new one.
        if (!landed.IsCompletedSuccessfully())
          tirsane::MessageBox::Show(
              *scene, "Agent",
              base::ErrorSentence::Of("The agent's projects and runners could not be read",
                                      landed.Exception()));
        else if (landed.Result()->Id && !landed.Result()->Agent)
          tirsane::MessageBox::Show(*scene, "Agent", AgentGone);
        else
          ShowAgentEditor(held, *scene, landed.Result());
      });
}

// Fills the editor from the finished read, then hangs the dialog and its buttons around it. The
// order of the setters matters where one value is read back from the editor, as the runner options
// are from the ticked projects.
std::shared_ptr<tirsane::Dialog> ChatAgentsWiring::ShowAgentEditor(
    const State& state, tirsane::UiScene& shownOn, const std::shared_ptr<const EditorRead>& read) {
  ChatCompositionState& s = *state;
  tirsane::UiScene* scene = &shownOn;
  // A reference into the shared read, none for a new agent. Each use below has to allow for none.
  const std::optional<ChatAgentData>& agent = read->Agent;
  auto editor = std::make_shared<ChatAgentEditor>();
  if (agent) {
    editor->NameBox()->SetText(agent->Name.value_or(""));
    editor->ModelBox()->SetText(agent->Model.value_or(""));
    editor->InstructionsBox()->SetText(agent->Instructions.value_or(""));
    editor->SolutionToolsToggle()->SetIsOn(agent->SolutionTools);
    editor->FolderToolsToggle()->SetIsOn(agent->FolderTools);
  }
  const std::vector<ChatToolGrant>& contributed = CatalogueGrants(s);
  if (s.Tools && !s.Tools->Modules().empty())
    editor->SetToolCatalog(contributed, s.Tools->Modules(),
                           agent ? NamesOf(agent->ModuleTools) : std::nullopt);
  // The defaults stand in only when the settings hold no list. A stored list that is empty stays
  // empty, which means nothing is enabled.
  editor->SetAppWideGrants(
      NamesOf(s.Settings.EnabledToolGrants).value_or(ChatToolPolicy::DefaultEnabledWith(contributed)));
  editor->ApplyGrantGating();
  editor->Layout();
  const std::vector<std::string> agentProjects =
      agent ? NamesOf(agent->ProjectIds).value_or(std::vector<std::string>{}) : std::vector<std::string>{};
  const std::vector<ChatProjectData> projects =
      read->Projects ? *read->Projects : std::vector<ChatProjectData>{};
  std::vector<ChatAgentProjectTick> ticks;
  for (const ChatProjectData& project : projects) {
    const std::string projectId = project.Id.value_or("");
    // The chat count is 0 because the editor's read does not list chats.
    ticks.push_back(
        {projectId, project.Name.value_or(""), 0,
         std::find(agentProjects.begin(), agentProjects.end(), projectId) != agentProjects.end()});
  }
  editor->SetProjects(std::move(ticks));
  // None is passed for a new agent or one without a stored list, which is kept distinct from a
  // list with no grants in it.
  editor->SetGrants(agent ? NamesOf(agent->ToolGrants) : std::nullopt);
  std::vector<ChatAgentSkillTick> skills;
  if (read->Skills) {
    const std::vector<std::string> agentSkills =
        agent ? NamesOf(agent->SkillIds).value_or(std::vector<std::string>{}) : std::vector<std::string>{};
    for (const SkillEntry& entry : read->Skills->Skills) {
      // A built-in skill is never shown as ticked, even if the agent's list contains its name. The
      // others are matched by entry name against the agent's stored skill ids.
      const bool builtIn = entry.Source == SkillSource::BuiltIn;
      skills.push_back(
          {entry.Name, entry.Description, builtIn,
           !builtIn && std::find(agentSkills.begin(), agentSkills.end(), entry.Name) != agentSkills.end()});
    }
  }
  editor->SetSkills(std::move(skills));
  // On when at least one project names this agent as its default. The project's id is tested first
  // because two missing ids compare equal, and a project without a default would then match an
  // agent without an id.
  editor->DefaultAgentToggle()->SetIsOn(
      agent && std::any_of(projects.begin(), projects.end(), [&](const ChatProjectData& project) {
        return project.DefaultAgentId && project.DefaultAgentId == agent->Id;
      }));
  // Must come after SetProjects, since the ticked projects are read back from the editor and
  // decide which runners are refused.
  editor->SetRunners(RunnerOptions(s, *read, editor->TickedProjectIds()),
                     agent ? agent->RunnerId : std::nullopt);
  std::weak_ptr<ChatAgentEditor> weakEditor = editor;
  // Holds the read strongly, so its lists last as long as the subscription, but the editor weakly,
  // because the editor owns this handler and would otherwise keep itself alive. The chosen runner
  // id is passed back in so that changing a tick does not reset the choice.
  editor->ScopeChanged.Subscribe([state, read, weakEditor] {
    if (auto open = weakEditor.lock())
      open->SetRunners(RunnerOptions(*state, *read, open->TickedProjectIds()), open->SelectedRunnerId());
  });

  auto dialog = std::make_shared<tirsane::Dialog>();
  std::weak_ptr<tirsane::Dialog> weakDialog = dialog;
  // The dialog is held weakly because its own buttons keep this closure; a strong pointer would
  // form a cycle.
  auto close = [weakDialog] {
    if (auto open = weakDialog.lock()) open->Close();
  };
  // Adds the grant to the app-wide list, then leaves for the settings page. The editor is closed
  // without going through Save, so edits made in it are not stored.
  editor->EnableAppWideRequested.Subscribe([state, close](const std::string& grant) {
    ChatCompositionState& held = *state;
    std::vector<std::string> enabled =
        NamesOf(held.Settings.EnabledToolGrants)
            .value_or(ChatToolPolicy::DefaultEnabledWith(CatalogueGrants(held)));
    // A grant already enabled causes no write. If the settings hold no list, the defaults are
    // written out with it: defaults a and b plus a requested c store a, b and c.
    if (std::find(enabled.begin(), enabled.end(), grant) == enabled.end()) {
      enabled.push_back(grant);
      // The edit is made on a copy and handed to Save, so the live settings are not changed here
      // directly.
      ChatSettingsData edited = held.Settings;
      edited.EnabledToolGrants = TextListOf(enabled);
      edited.UpdatedUtc = held.UtcNow();
      ChatSettingsSaving::Save(held, std::move(edited));
    }
    close();
    // The category is chosen before the page is refreshed and shown, so the user arrives at the
    // agent tools and not at the category last visited.
    if (held.SettingsPage) held.SettingsPage->SetSelectedCategory(ChatSettingsCategory::AgentsTools);
    if (held.RefreshSettingsPage) held.RefreshSettingsPage();
    ShowRail(state, held.Shell->SettingsHost(), "Settings");
  });

  dialog->SetTitle(agent ? agent->Name.value_or("") : std::string("New agent"));
  dialog->SetWidth(600);
  dialog->SetContent(editor);
  auto cancel = AgentsButton("Cancel", ButtonVariant::Secondary, 90);
  cancel->Clicked.Subscribe(close);
  dialog->Buttons().push_back(cancel);
  // A new agent has nothing stored to copy, delete or schedule, so these buttons are left out for
  // it.
  if (agent) {
    auto duplicate = AgentsButton("Duplicate", ButtonVariant::Secondary, 100);
    // Although agent is a reference here, capturing it by copy stores the whole agent in the
    // handler. The copy made is therefore of the agent as it was read, without unsaved edits from
    // the editor.
    duplicate->Clicked.Subscribe([state, close, agent] {
      close();
      DuplicateAgent(state, *agent);
    });
    auto remove = AgentsButton("Delete agent", ButtonVariant::Secondary, 120);
    remove->Clicked.Subscribe([state, close, agent] {
      close();
      ConfirmDeleteAgent(state, *agent, nullptr);
    });
    auto schedule = AgentsButton("Schedule\u2026", ButtonVariant::Subtle, 110);
    schedule->SetGlyph(tirsane::IconGlyph::Clock);
    schedule->Clicked.Subscribe([state, close, agentId = agent->Id] {
      close();
      // The schedule hook may be unset, in which case the button only closes the editor.
      if (state->OpenAgentSchedule) state->OpenAgentSchedule(agentId);
    });
    dialog->LeftButtons().push_back(duplicate);
    dialog->LeftButtons().push_back(remove);
    dialog->LeftButtons().push_back(schedule);
  }
  auto save = AgentsButton("Save", ButtonVariant::Primary, 90);
  // The last callback runs after the dialog has been closed and the commit started, and only if
  // the draft was accepted.
  AgentEditorWiring::AttachSave(
      editor, *save, agent, s.Agents, s.Work, close, [state, weakEditor](const ChatAgentData& saved) {
        ChatCompositionState& held = *state;
        // Still obtainable after the dialog has closed, because AttachSave's click handler holds
        // the editor until this callback returns. The default toggle can therefore be read here.
        auto open = weakEditor.lock();
        // The default is written only when exactly one project is ticked, since one toggle cannot
        // say which of several is meant. With p1 alone, on makes the call for p1 with true and off
        // with false; with none or two projects no default is touched.
        if (saved.ProjectIds && saved.ProjectIds->size() == 1 && (*saved.ProjectIds)[0] && open)
          held.Work->Track(Settle(held.Agents->SetDefaultAgentAsync(
              *(*saved.ProjectIds)[0], saved.Id.value_or(""), open->DefaultAgentToggle()->IsOn())));
        if (IsSelected(held, saved)) held.SelectedAgent = std::make_shared<const ChatAgentData>(saved);
        RefreshAgentsPage(state);
        ChatStreamers::RebuildAgent(state);
      });
  dialog->Buttons().push_back(save);
  // Called once all buttons are in both lists, and before the dialog is shown.
  dialog->SyncChildren();
  // Shown before the focus is set, because the name box enters the scene only with its dialog.
  scene->ShowDialog(dialog);
  // The name is what a new agent needs first, and what an edit most often changes.
  scene->SetFocus(editor->NameBox().get());
  return dialog;
}

// The picker offers every stored agent: they are read on the pool and the dialog shown when they land,
// the latest request's.
void ChatAgentsWiring::OpenAgentPicker(const State& state, const std::shared_ptr<ChatPanel>& pane) {
  // The pane supplies both the frame to land on and the scene for the dialog, so without either
  // there is nothing to do.
  if (!pane || !pane->Scene()) return;
  ChatCompositionState& s = *state;
  // The pane may be closed while the agents are read. A weak pointer lets it go, and the landing
  // then shows nothing.
  std::weak_ptr<ChatPanel> weakPane = pane;
  application::ReadThenLand<base::wire::List<ChatAgentData>>(
      state, &ChatCompositionState::AgentPickerRead,
      {tirsane::FrameOf(*pane, s.Dispatcher), s.Work.get(), "the agent picker's agents"},
      [store = s.Store](base::CancellationToken stop) { return store->ListAgentsAsync(stop); },
      [weakPane](const State& held, const base::Task<base::wire::List<ChatAgentData>>& landed) {
        auto target = weakPane.lock();
        tirsane::UiScene* scene = target ? target->Scene() : nullptr;
        // ShowAgentPicker uses the workbench's project scope without checking it, so the workbench
        // has to be there before it is called.
        if (!scene || !held->Workbench) return;
        if (!landed.IsCompletedSuccessfully()) {
          tirsane::MessageBox::Show(
              *scene, "Agents", base::ErrorSentence::Of("The agents could not be read", landed.Exception()));
          return;
        }
        const auto& listed = landed.Result();
        // A missing list becomes an empty one: the picker still opens and offers plain chat and
        // the way to the agents page.
        ShowAgentPicker(held, *scene,
                        listed ? std::vector<ChatAgentData>(listed->begin(), listed->end())
                               : std::vector<ChatAgentData>{});
      });
}

void ChatAgentsWiring::ShowAgentPicker(const State& state, tirsane::UiScene& shownOn,
                                       const std::vector<ChatAgentData>& agents) {
  tirsane::UiScene* scene = &shownOn;
  ChatCompositionState& s = *state;
  // Only agents that fit the workbench's current project scope are offered, so the picker can show
  // fewer than the agents page does.
  const std::vector<ChatAgentData> offered = AgentScope::OfferedIn(agents, s.Workbench->ProjectScope());
  auto content = std::make_shared<tirsane::StackPanel>();
  content->SetOrientation(tirsane::Orientation::Vertical);
  content->SetSpacing(4);
  auto dialog = std::make_shared<tirsane::Dialog>();
  std::weak_ptr<tirsane::Dialog> weakDialog = dialog;
  // Captures by reference because it is used only inside this function. The click handler outlives
  // it and so takes its own copies: the state, the weak dialog and the choice.
  auto link = [&](std::string text, std::shared_ptr<const ChatAgentData> choice) {
    auto button = std::make_shared<tirsane::HyperlinkButton>();
    button->SetText(std::move(text));
    button->SetFontSize(12.5f);
    button->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 428, 22));
    button->Clicked.Subscribe([state, weakDialog, choice] {
      if (auto open = weakDialog.lock()) open->Close();
      ChatPaneDressing::SelectAgent(state, choice);
    });
    content->AddChild(button);
  };
  // The dot marks the current choice, here that no agent is selected. A null choice passed to
  // SelectAgent stands for no agent.
  link(std::string(s.SelectedAgent ? "" : "\u25CF ") + "None (plain chat defaults)", nullptr);
  for (const ChatAgentData& agent : offered) {
    // A selected agent Helper on model m with both tool switches on reads as the dot, then Helper
    // · m · solution · folders. A missing or empty model is left out.
    std::string text = IsSelected(s, agent) ? "\u25CF " : "";
    text += agent.Name.value_or("");
    if (agent.Model && !agent.Model->empty()) text += " · " + *agent.Model;
    if (agent.SolutionTools) text += " · solution";
    if (agent.FolderTools) text += " · folders";
    // Each link gets its own copy of the agent, since the offered list is gone once this function
    // returns and the click comes later.
    link(std::move(text), std::make_shared<const ChatAgentData>(agent));
  }
  // Each link takes 26 units, its height of 22 plus the spacing of 4. Three offered agents and the
  // None entry make four links and a height of 104. It has to follow the last link, as it counts
  // the children.
  content->SetBounds(
      tirsane::gfx::Rect::FromXYWH(0, 0, 428, 26.0f * static_cast<float>(content->Children().size())));
  dialog->SetTitle("Agents");
  dialog->SetWidth(460);
  dialog->SetContent(content);
  auto manage = AgentsButton("Manage agents\u2026", ButtonVariant::Secondary, 150);
  manage->Clicked.Subscribe([state, weakDialog] {
    if (auto open = weakDialog.lock()) open->Close();
    ShowAgents(state);
  });
  dialog->Buttons().push_back(manage);
  dialog->SyncChildren();
  scene->ShowDialog(dialog);
}

// Takes a plain snapshot of the editor, so Prepare needs no controls. What was offered is carried
// beside what was ticked, because ticks alone cannot tell an entry the user left unticked from one
// that was not in the editor.
AgentDraft AgentEditorWiring::ReadDraft(const ChatAgentEditor& editor) {
  AgentDraft draft;
  draft.Name = editor.NameBox()->Text();
  draft.Instructions = editor.InstructionsBox()->Text();
  draft.Model = editor.ModelBox()->Text();
  draft.SolutionTools = editor.SolutionToolsToggle()->IsOn();
  draft.FolderTools = editor.FolderToolsToggle()->IsOn();
  draft.TickedGrants = editor.TickedGrants();
  draft.TickedProjectIds = editor.TickedProjectIds();
  draft.RunnerId = editor.SelectedRunnerId();
  draft.TickedSkillIds = editor.TickedSkillIds();
  draft.ContributedGrants = editor.ContributedGrants();
  draft.OfferedModuleIds = editor.OfferedModuleIds();
  draft.TickedModuleIds = editor.TickedModuleIds();
  return draft;
}

// Each click prepares the draft, closes the dialog, starts the commit and then calls saved, in
// that order. The agent is the one being edited, or none for a new one. The commit is tracked and
// not awaited, so saved must not assume that the write has finished.
void AgentEditorWiring::AttachSave(const std::shared_ptr<ChatAgentEditor>& editor, tirsane::Button& save,
                                   std::optional<ChatAgentData> agent, std::shared_ptr<AgentService> agents,
                                   std::shared_ptr<application::PendingWork> work,
                                   std::function<void()> close,
                                   std::function<void(const ChatAgentData&)> saved) {
  std::weak_ptr<ChatAgentEditor> weak = editor;
  save.Clicked.Subscribe([weak, agent, agents, work, close, saved] {
    // This strong pointer keeps the editor alive to the end of the handler, even if closing the
    // dialog drops the last other owner.
    auto open = weak.lock();
    if (!open) return;
    const AgentPrepareResult prepared = agents->Prepare(ReadDraft(*open), agent);
    // A missing agent counts as a failure even without an error text, which is what the fallback
    // sentence is for. Returning before close leaves the editor open with the user's input, ready
    // for another attempt.
    if (prepared.Error || !prepared.Agent) {
      open->ShowNameError(prepared.Error.value_or("That agent could not be saved."));
      return;
    }
    close();
    work->Track(agents->CommitAsync(*prepared.Agent), "an agent");
    saved(*prepared.Agent);
  });
}

}  // namespace modules::chat
