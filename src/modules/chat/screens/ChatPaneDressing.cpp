#include "modules/chat/screens/ChatPaneDressing.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "application/FrameReads.h"
#include "application/PendingWork.h"
#include "base/CancellationToken.h"
#include "base/ErrorSentence.h"
#include "base/Exceptions.h"
#include "base/Task.h"
#include "modules/chat/contracts/AccountCatalog.h"
#include "modules/chat/contracts/ChatAgentData.h"
#include "modules/chat/contracts/ChatProjectData.h"
#include "modules/chat/contracts/ChatRemoteSync.h"
#include "modules/chat/contracts/ChatSearch.h"
#include "modules/chat/contracts/ChatSessionData.h"
#include "modules/chat/contracts/ChatSessionRecorder.h"
#include "modules/chat/contracts/IChatStore.h"
#include "modules/chat/contracts/SystemPromptComposition.h"
#include "modules/chat/formats/LocalChatCache.h"
#include "modules/chat/screens/ChatCompositionState.h"
#include "modules/chat/screens/ChatPanel.h"
#include "modules/chat/screens/ChatProjectsWiring.h"
#include "modules/chat/screens/ChatSettingsWiring.h"
#include "modules/chat/screens/ChatStreamers.h"
#include "modules/chat/screens/ChatWorkbench.h"
#include "modules/chat/screens/DictationWiring.h"
#include "modules/chat/screens/FileStagedPromptStore.h"
#include "modules/chat/screens/OnTheSpot.h"
#include "modules/chat/services/SessionService.h"
#include "tirsane/scene/ElementFrame.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::chat {
namespace {

std::vector<ChatSessionSummary> Summaries(const std::vector<ChatSessionHeader>& headers) {
  std::vector<ChatSessionSummary> rows;
  for (const ChatSessionHeader& header : headers)
    rows.push_back({header.Id.value_or(""), header.Title.value_or(""), header.ProjectId});
  return rows;
}

base::Task<std::shared_ptr<const ChatWorkbench::OpenedTranscript>> ReadOpenedTranscriptAsync(
    std::shared_ptr<IChatStore> store, std::string id, base::CancellationToken stop) {
  auto loading = store->LoadSessionAsync(std::move(id), stop);
  std::optional<ChatSessionData> session = co_await std::move(loading);
  if (!session) co_return nullptr;
  auto opened = std::make_shared<ChatWorkbench::OpenedTranscript>();
  // The chat's agent is read with it: the chat must not be shown going on without it meanwhile.
  auto reading = ChatPaneDressing::ReadStoredAgentAsync(store, ChatPaneDressing::AgentIdOf(*session), stop);
  opened->Agent = co_await std::move(reading);
  for (ChatMessage& message : session->ToTranscript())
    opened->Messages.push_back(std::make_shared<const ChatMessage>(std::move(message)));
  opened->Session = std::make_shared<const ChatSessionData>(std::move(*session));
  co_return opened;
}

// The sidebar's chats, the chats the local cache could not read and the picker's projects, read together
// on the pool.
base::Task<ChatWorkbench::SessionListing> ReadSessionListingAsync(std::shared_ptr<IChatStore> store,
                                                                  base::CancellationToken stop) {
  ChatWorkbench::SessionListing listing;
  auto listingSessions = store->ListSessionsAsync(stop);
  const auto headers = co_await std::move(listingSessions);
  if (headers) listing.Sessions = Summaries(*headers);
  // Only the local cache leaves files out; a relay store answers for its own.
  if (auto local = std::dynamic_pointer_cast<LocalChatCache>(store))
    listing.Problems = local->UnreadableSessions();
  stop.ThrowIfCancellationRequested();
  auto listingProjects = store->ListProjectsAsync(stop);
  const auto projects = co_await std::move(listingProjects);
  if (projects)
    for (const ChatProjectData& project : *projects)
      listing.Projects.emplace_back(project.Id.value_or(""), project.Name.value_or(""));
  co_return listing;
}

base::Task<std::vector<ChatSessionSummary>> SearchSummariesAsync(std::shared_ptr<IChatStore> store,
                                                                 std::string query,
                                                                 base::CancellationToken stop) {
  auto searching = ChatSearch::SearchSessionsAsync(std::move(store), std::move(query), stop);
  const std::vector<ChatSessionHeader> found = co_await std::move(searching);
  co_return Summaries(found);
}

void SetModelOf(ChatPanel& pane, const std::string& model) {
  if (model.empty() || model == pane.Model()) return;
  pane.SetModel(model);
  pane.SyncModelPicker();
}

// What a save after a reply works from, taken on the render thread when the reply completed.
struct ReplySnapshot {
  std::shared_ptr<ChatSessionRecorder> Recorder;
  std::string Model;
  std::vector<ChatMessage> Messages;
  NullableText AgentId;
  // Called on the render thread with the session the save kept the conversation in.
  std::function<void(std::string)> Kept;
};

// The conversation as a close that could not wait for its save names it: by its first words.
std::string ConversationName(const std::vector<ChatMessage>& messages) {
  for (const ChatMessage& message : messages) {
    if (message.Role != ChatRole::User) continue;
    std::string words = message.Text.substr(0, 60);
    // Never cut inside a character.
    while (!words.empty() && words.size() < message.Text.size() &&
           (static_cast<unsigned char>(message.Text[words.size()]) & 0xC0) == 0x80)
      words.pop_back();
    for (char& c : words)
      if (c == '\n' || c == '\r') c = ' ';
    return "the conversation \u201c" + words + (words.size() < message.Text.size() ? "\u2026" : "") +
           "\u201d";
  }
  return "a conversation";
}

// A save the store refused (a file past what it may hold, a full disk) is said in the pane that
// asked for it: the conversation stays on screen, but the user must know it is not kept.
std::optional<std::string> SaveRefusal(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const base::OperationCanceledException&) {
    return std::nullopt;
  } catch (...) {
    return base::ErrorSentence::Of("This conversation could not be saved", error);
  }
}

base::Task<> SaveReplyAsync(ReplySnapshot snapshot, std::shared_ptr<ChatWorkbench> workbench,
                            std::shared_ptr<tirsane::FrameDispatcher> dispatcher,
                            std::shared_ptr<ChatRemoteSync> sync, std::weak_ptr<ChatPanel> pane) {
  snapshot.Recorder->SetAgentId(snapshot.AgentId);
  auto recording = snapshot.Recorder->RecordAsync(std::move(snapshot.Model), std::move(snapshot.Messages));
  std::exception_ptr failed;
  try {
    co_await std::move(recording);
  } catch (...) {
    failed = std::current_exception();
  }
  if (failed) {
    const std::optional<std::string> refusal = SaveRefusal(failed);
    if (refusal && dispatcher)
      dispatcher->Post([pane, text = *refusal] {
        if (auto target = pane.lock()) target->ShowNotice(text);
      });
    std::rethrow_exception(failed);
  }
  // Taken here, where the recording ran: the render thread must not read the recorder's session.
  const NullableText kept = snapshot.Recorder->Current() ? snapshot.Recorder->Current()->Id : std::nullopt;
  // The workbench reloads its list at its next update, on the render thread.
  if (dispatcher)
    dispatcher->Post([workbench, kept, onKept = std::move(snapshot.Kept)] {
      workbench->RequestRefresh();
      if (kept && onKept) onKept(*kept);
    });
  auto syncing = sync->SyncAsync({});
  co_await std::move(syncing);
}

// The deletion marker is written under a lock other programs share: when it stays held, the chat is
// not deleted, so it comes back into the list and the pane says which file is held; the deletion ends
// with the fault, so that a close waiting for it names it.
base::Task<> DeleteChatOrSayWhy(std::weak_ptr<ChatCompositionState> weak,
                                std::shared_ptr<SessionService> sessions,
                                std::shared_ptr<tirsane::FrameDispatcher> dispatcher, std::string id) {
  std::optional<std::string> failure;
  std::exception_ptr fault;
  try {
    base::Task<> deleting = sessions->DeleteAsync(id);
    co_await std::move(deleting);
  } catch (const base::IOException& e) {
    failure = e.Message();
    fault = std::current_exception();
  }
  if (!failure) co_return;
  auto tell = [weak, sentence = "The chat was not deleted: " + *failure] {
    auto s = weak.lock();
    if (!s || !s->Workbench) return;
    s->Workbench->RefreshSessions();
    if (const auto& pane = s->Workbench->ActivePane()) pane->ShowNotice(sentence);
  };
  if (dispatcher)
    dispatcher->Post(std::move(tell));
  else
    tell();
  std::rethrow_exception(fault);
}

}  // namespace

void ChatPaneDressing::DressPane(const State& state, const std::shared_ptr<ChatPanel>& pane) {
  ChatCompositionState& s = *state;
  const ChatSettingsData& settings = s.Settings;
  pane->SetShowDictate(settings.ShowDictateButton);
  pane->SetSendKey(settings.ComposerSendKey);
  pane->Working.Subscribe([work = s.Work](base::Task<void> task) { work->Track(std::move(task)); });
  DictationWiring::Attach(
      *pane, s.Dictation, [state] { return state->Settings.SendDictationImmediately; }, s.Work, s.Dispatcher);
  const ChatPanel* key = pane.get();
  pane->SetFoldersProvider([state, key] {
    auto found = state->PaneFolders.find(key);
    return found == state->PaneFolders.end() ? std::vector<LinkedFolder>{} : found->second;
  });
  std::weak_ptr<ChatPanel> weak = pane;
  pane->UnlinkFolderRequested.Subscribe([state, weak](std::string path) {
    auto target = weak.lock();
    if (!target) return;
    const std::optional<std::string> sessionId = state->Workbench->SessionOf(*target);
    if (!sessionId) return;
    auto unlink = [](State s, std::shared_ptr<ChatPanel> p, std::string id,
                     std::string folder) -> base::Task<> {
      auto unlinking = s->Sessions->UnlinkFolderAsync(std::move(id), std::move(folder));
      // The chat as the unlink stored it (none when it is gone): its folders need no second read.
      std::optional<ChatSessionData> unlinked = co_await std::move(unlinking);
      // The store may answer on any thread; the pane changes on the render thread.
      s->Dispatcher->Post([s, p, stored = unlinked.value_or(ChatSessionData{})] {
        RefreshPaneFolders(s, *p, &stored);
        ChatStreamers::RebuildAgent(s);
      });
    };
    state->Work->Track(unlink(state, target, *sessionId, std::move(path)));
  });
  if (!s.StagedPrompts)
    s.StagedPrompts =
        std::make_shared<FileStagedPromptStore>(std::filesystem::path(s.ChatDir) / "staged-prompts.json");
  FileStagedPromptStore::LoadThenLand(
      s.StagedPrompts, {tirsane::FrameOf(*pane, s.Dispatcher), s.Work.get(), "the staged prompts"});
  pane->SetStagedPrompts(s.StagedPrompts);
  pane->SetFontScale(settings.FontScale);
  pane->SetReadingWidth(settings.ReadingWidth);
  ApplyPaneMotion(state, *pane);
  pane->SetMode(ChatCompositionState::ParseMode(settings.DefaultInteractionMode));
  pane->SetAutoApproveReadOnly(settings.AutoApproveReadOnly);
  pane->SetRememberApprovals(settings.RememberApprovals);
  std::vector<ChatCommand> commands = pane->Commands();
  auto folders = [state, weak] {
    if (auto target = weak.lock()) ChatProjectsWiring::OpenSessionFolders(state, target);
  };
  auto agents = [state, weak] {
    auto target = weak.lock();
    if (target && state->OpenAgentPicker) state->OpenAgentPicker(target);
  };
  commands.push_back(
      {"folders", "link folders to this chat", std::make_shared<const std::function<void()>>(folders)});
  commands.push_back(
      {"agents", "select or manage agents", std::make_shared<const std::function<void()>>(agents)});
  pane->SetCommands(std::move(commands));
  pane->ModelChanged.Subscribe([state, weak] {
    if (auto target = weak.lock()) ChatStreamers::FollowPaneModel(state, target);
  });
  // The agent's own model may be one the server lists only now.
  pane->ModelsListed.Subscribe([state, weak] {
    auto target = weak.lock();
    const auto& agent = state->SelectedAgent;
    if (target && agent && agent->Model && *agent->Model != target->Model())
      ChatStreamers::RebuildAgentFor(state, target);
  });
  // Both panes talk with the chosen agent; what the chat's own agent left absent is the primary pane's.
  pane->SetAgentCaption([state, key]() -> std::string {
    if (const auto& agent = state->SelectedAgent)
      return "agent: " + (agent->Name && !agent->Name->empty() ? *agent->Name : agent->Id.value_or(""));
    if (state->PrimaryPane.get() != key) return std::string();
    return state->AbsentAgent ? state->AbsentAgent->Caption : std::string();
  });
  if (settings.DefaultModel && !settings.DefaultModel->empty()) SetModelOf(*pane, *settings.DefaultModel);
  if (settings.SystemPrompt && !settings.SystemPrompt->empty()) pane->SetSystemPrompt(*settings.SystemPrompt);
  ChatStreamers::ApplyAccount(state, pane, AccountCatalog::Active(settings, s.LudrinBaseUrl));
}

void ChatPaneDressing::ApplyPaneMotion(const State& state, ChatPanel& pane) {
  const ChatSettingsData& settings = state->Settings;
  pane.SetExpandActivityWhileRunning(settings.ExpandActivityWhileRunning);
  // The toolkit's motion preference never asks for reduced motion: only the settings can.
  pane.SetReduceMotion(settings.ReduceMotion.value_or(false));
}

void ChatPaneDressing::WirePersistence(const State& state, const std::shared_ptr<ChatPanel>& pane) {
  const ChatPanel* key = pane.get();
  state->PaneRecorders[key] = std::make_shared<ChatSessionRecorder>(state->Store, state->Clock);
  std::weak_ptr<ChatPanel> weak = pane;
  pane->MessageCompleted.Subscribe([state, weak, key](const ChatMessage&) {
    auto target = weak.lock();
    if (!target) return;
    ReplySnapshot snapshot;
    snapshot.Recorder = state->PaneRecorders[key];
    snapshot.Model = target->Model();
    snapshot.Messages = target->Conversation();
    if (state->SelectedAgent) snapshot.AgentId = state->SelectedAgent->Id;
    // A new chat's first save makes it the pane's session: folders can then be linked to it.
    snapshot.Kept = [state, weak, recorder = snapshot.Recorder](std::string id) {
      auto pane = weak.lock();
      if (!pane || state->Workbench->SessionOf(*pane)) return;
      // A save that ends after the pane moved on (a new chat begun meanwhile) names the chat it left.
      if (const auto current = state->PaneRecorders.find(pane.get());
          current == state->PaneRecorders.end() || current->second != recorder)
        return;
      state->Workbench->AdoptSession(pane, std::move(id));
      // A chat saved for the first time has no folders yet: they are linked to saved chats only.
      const ChatSessionData fresh;
      RefreshPaneFolders(state, *pane, &fresh);
    };
    std::string what = ConversationName(snapshot.Messages);
    state->Work->Track(base::Run([snapshot = std::move(snapshot), workbench = state->Workbench,
                                  dispatcher = state->Dispatcher, sync = state->RemoteSync, weak]() mutable {
                         return SaveReplyAsync(std::move(snapshot), workbench, dispatcher, sync, weak);
                       }),
                       std::move(what));
  });
}

std::shared_ptr<ChatPanel> ChatPaneDressing::NewPane(const State& state) {
  auto pane = std::make_shared<ChatPanel>();
  DressPane(state, pane);
  WirePersistence(state, pane);
  // The same answers to "settings" and to a reply's links as the primary pane.
  ChatSettingsWiring::WirePane(state, pane);
  ChatProjectsWiring::WireLinks(state, pane);
  // A pane made at an address a closed one had starts afresh, and talks with the agent in use.
  state->PaneAgents[pane.get()] = {};
  ChatStreamers::RebuildAgentFor(state, pane);
  pane->RefreshModels();
  return pane;
}

bool ChatPaneDressing::RefreshPaneFolders(const State& state, ChatPanel& pane, const ChatSessionData* known) {
  ChatCompositionState& s = *state;
  const std::optional<std::string> sessionId = s.Workbench->SessionOf(pane);
  std::vector<LinkedFolder> folders;
  if (sessionId) {
    std::optional<ChatSessionData> read;
    if (!known) read = OnTheSpot([&] { return s.Store->LoadSessionAsync(*sessionId, {}); });
    const ChatSessionData* session = known ? known : read ? &*read : nullptr;
    if (session && session->Folders)
      for (const auto& folder : *session->Folders)
        if (folder) folders.push_back(*folder);
  }
  s.PaneFolders[&pane] = std::move(folders);
  pane.SetHasSavedSession(sessionId.has_value());
  return sessionId.has_value();
}

std::optional<ChatProjectData> ChatPaneDressing::ProjectOf(const State& state,
                                                           const std::optional<std::string>& projectId) {
  if (!projectId || !state->ScopedProject || state->ScopedProject->Id != *projectId) return std::nullopt;
  return state->ScopedProject;
}

std::string ChatPaneDressing::PromptFor(const State& state, const std::optional<std::string>& projectId,
                                        const ChatAgentData* agent) {
  const std::optional<ChatProjectData> project = ProjectOf(state, projectId);
  return SystemPromptComposition::Compose(state->Settings.SystemPrompt,
                                          project ? project->Memory : std::nullopt,
                                          agent ? agent->Instructions : std::nullopt);
}

namespace {

// The pane no longer stands for the chat whose agent is absent: neither its caption nor its notice stays.
void ForgetAbsentAgent(ChatCompositionState& s) {
  if (!s.AbsentAgent) return;
  if (s.PrimaryPane && s.PrimaryPane->Notice() == s.AbsentAgent->Notice) s.PrimaryPane->ClearNotice();
  s.AbsentAgent.reset();
}

}  // namespace

void ChatPaneDressing::SelectAgent(const State& state, std::shared_ptr<const ChatAgentData> agent) {
  ChatCompositionState& s = *state;
  ForgetAbsentAgent(s);
  s.SelectedAgent = std::move(agent);
  // A chat started with an agent says again when the server does not offer the agent's model.
  for (auto& [pane, taken] : s.PaneAgents) taken.UnofferedSaid.clear();
  const std::string prompt = PromptFor(state, s.Workbench->ProjectScope(), s.SelectedAgent.get());
  s.Workbench->FirstPane()->SetSystemPrompt(prompt);
  if (s.Workbench->SecondPane()) s.Workbench->SecondPane()->SetSystemPrompt(prompt);
  // The agent's own model, where the server offers it, comes with the agent's streamer.
  ChatStreamers::RebuildAgent(state);
}

std::optional<std::string> ChatPaneDressing::AgentIdOf(const ChatSessionData& session) {
  if (!session.AgentIds) return std::nullopt;
  for (auto id = session.AgentIds->rbegin(); id != session.AgentIds->rend(); ++id)
    if (*id && !(*id)->empty()) return **id;
  return std::nullopt;
}

base::Task<std::shared_ptr<const ChatAgentData>> ChatPaneDressing::ReadStoredAgentAsync(
    std::shared_ptr<IChatStore> store, std::optional<std::string> id, base::CancellationToken stop) {
  if (!id) co_return nullptr;
  auto listing = store->ListAgentsAsync(stop);
  const auto agents = co_await std::move(listing);
  if (agents)
    for (const ChatAgentData& agent : *agents)
      if (agent.Id == *id) co_return std::make_shared<const ChatAgentData>(agent);
  co_return nullptr;
}

void ChatPaneDressing::ResumeAgent(const State& state, const ChatSessionData& session,
                                   std::shared_ptr<const ChatAgentData> agent) {
  ChatCompositionState& s = *state;
  ForgetAbsentAgent(s);
  if (!AgentIdOf(session)) {
    if (s.SelectedAgent) SelectAgent(state, nullptr);
    return;
  }
  if (agent && agent->Enabled) {
    SelectAgent(state, std::move(agent));
    return;
  }
  SelectAgent(state, nullptr);
  ChatCompositionState::AgentAbsence absence;
  if (agent) {
    absence.Caption = "agent off";
    absence.Notice = "This chat's agent, " + agent->Name.value_or("") +
                     ", is turned off: the chat goes on as plain chat. Turn it on under Agents, or pick "
                     "another with /agents.";
  } else {
    absence.Caption = "agent gone";
    absence.Notice =
        "This chat's agent no longer exists: the chat goes on as plain chat. Pick another with "
        "/agents.";
  }
  s.PrimaryPane->ShowNotice(absence.Notice);
  s.AbsentAgent = std::move(absence);
}

void ChatPaneDressing::ResumeProject(const State& state, const ChatSessionData& session) {
  ChatWorkbench& workbench = *state->Workbench;
  const std::optional<std::string> projectId =
      session.ProjectId && !session.ProjectId->empty() ? session.ProjectId : std::nullopt;
  if (workbench.ProjectScope() != projectId) workbench.ScopeToProject(projectId);
}

namespace {

// What a scope change reads: the project, with its memory and documents, and the agent it starts with.
struct ScopedProjectRead {
  std::optional<ChatProjectData> Project;
  std::optional<ChatAgentData> DefaultAgent;
};

base::Task<ScopedProjectRead> ReadScopedProjectAsync(std::shared_ptr<IChatStore> store, std::string projectId,
                                                     base::CancellationToken stop) {
  ScopedProjectRead read;
  auto loading = store->LoadProjectAsync(std::move(projectId), stop);
  read.Project = co_await std::move(loading);
  if (!read.Project || !read.Project->DefaultAgentId || read.Project->DefaultAgentId->empty()) co_return read;
  auto listing = store->ListAgentsAsync(stop);
  const auto agents = co_await std::move(listing);
  if (agents)
    for (const ChatAgentData& agent : *agents)
      if (agent.Id == *read.Project->DefaultAgentId) {
        read.DefaultAgent = agent;
        break;
      }
  co_return read;
}

void ShowScopedPrompt(const ChatPaneDressing::State& state, const std::optional<std::string>& projectId) {
  ChatCompositionState& s = *state;
  const std::string prompt = ChatPaneDressing::PromptFor(state, projectId, s.SelectedAgent.get());
  s.Workbench->FirstPane()->SetSystemPrompt(prompt);
  if (s.Workbench->SecondPane()) s.Workbench->SecondPane()->SetSystemPrompt(prompt);
}

void SettleProjectContext(ChatCompositionState& s, const std::exception_ptr& error) {
  auto settling = std::exchange(s.ProjectContextSettling, {});
  if (!settling) return;
  if (error)
    settling->TrySetException(error);
  else
    settling->TrySetResult();
}

}  // namespace

void ChatPaneDressing::ApplyProjectContext(const State& state, const std::optional<std::string>& projectId) {
  ChatCompositionState& s = *state;
  for (auto& [pane, recorder] : s.PaneRecorders) recorder->SetProjectId(projectId);
  if (s.ProjectContextRead) s.ProjectContextRead->Cancel();
  s.ProjectContextRead.reset();
  // Another project's memory must not stay on the panes while this one is read; the same project's
  // (read again after an edit) stays until the new read lands.
  if (s.ScopedProject && (!projectId || s.ScopedProject->Id != *projectId)) s.ScopedProject.reset();
  ShowScopedPrompt(state, projectId);
  if (!projectId) {
    SettleProjectContext(s, nullptr);
    return;
  }
  // A context an older scope left unsettled ends with this one's: what waited for it goes with the latest.
  if (!s.ProjectContextSettling) s.ProjectContextSettling = std::make_shared<base::TaskCompletionSource<>>();
  application::ReadThenLand<ScopedProjectRead>(
      state, &ChatCompositionState::ProjectContextRead,
      {tirsane::FrameOf(*s.Workbench, s.Dispatcher), s.Work.get(), "the project's context"},
      [store = s.Store, id = *projectId](base::CancellationToken stop) {
        return ReadScopedProjectAsync(store, id, stop);
      },
      [projectId](const State& held, const base::Task<ScopedProjectRead>& landed) {
        if (!held->Workbench) return;
        if (!landed.IsCompletedSuccessfully()) {
          SettleProjectContext(*held, landed.Exception());
          return;
        }
        const ScopedProjectRead& read = landed.Result();
        held->ScopedProject = read.Project;
        ShowScopedPrompt(held, projectId);
        // The agent takes the project's folders and documents: it is built again with them.
        if (read.DefaultAgent && read.DefaultAgent->Enabled && !held->SelectedAgent)
          SelectAgent(held, std::make_shared<const ChatAgentData>(*read.DefaultAgent));
        else
          ChatStreamers::RebuildAgent(held);
        SettleProjectContext(*held, nullptr);
      });
}

base::Task<> ChatPaneDressing::ProjectContextAsync(const State& state) {
  if (!state->ProjectContextSettling) return base::CompletedTask();
  return state->ProjectContextSettling->GetTask();
}

void ChatPaneDressing::WireWorkbench(const State& state) {
  ChatWorkbench& workbench = *state->Workbench;
  std::shared_ptr<IChatStore> store = state->Store;
  workbench.Dispatcher = state->Dispatcher;
  workbench.Working.Subscribe([work = state->Work](base::Task<void> task) {
    if (work) work->Track(std::move(task), "the chats' list");
  });
  // Every chat file is read for the list: on the pool, so the frame that asks does not wait for them.
  workbench.SessionSource = [store](base::CancellationToken stop) {
    return base::Run([store, stop] { return ReadSessionListingAsync(store, stop); }, stop);
  };
  // The search reads every session: on the pool, so the keystroke's frame does not wait for the files.
  workbench.SessionSearch = [store](const std::string& query, base::CancellationToken stop) {
    return base::Run([store, query, stop] { return SearchSummariesAsync(store, query, stop); }, stop);
  };
  // A stored chat grows with its conversation: it is read and parsed on the pool.
  workbench.TranscriptLoader = [store](const std::string& id, base::CancellationToken stop) {
    return base::Run([store, id, stop] { return ReadOpenedTranscriptAsync(store, id, stop); }, stop);
  };
  workbench.SessionRenamed = [state](const std::string& id, const std::string& title) {
    state->Work->Track(state->Sessions->RenameAsync(id, title));
  };
  workbench.SessionDeleted = [state](const std::string& id) {
    // Named by its title, as the list showed it, so that a close still waiting for it says which chat.
    std::string title;
    for (const ChatSessionSummary& session : state->Workbench->Sessions())
      if (session.Id == id) title = session.Title;
    state->Work->Track(
        DeleteChatOrSayWhy(state, state->Sessions, state->Dispatcher, id),
        title.empty() ? "the deletion of a chat" : "the deletion of the chat \u201c" + title + "\u201d");
  };
  workbench.ProjectChanged.Subscribe(
      [state](std::optional<std::string> id) { ApplyProjectContext(state, id); });
  workbench.ProjectChanged.Subscribe(
      [state](std::optional<std::string>) { ChatStreamers::RebuildAgent(state); });
  workbench.PaneSessionChanged.Subscribe(
      [state](std::shared_ptr<ChatPanel> pane, std::optional<std::string> id,
              std::shared_ptr<const ChatWorkbench::OpenedTranscript> opened) {
        ChatCompositionState& s = *state;
        auto recorder = std::make_shared<ChatSessionRecorder>(s.Store, s.Clock);
        recorder->SetProjectId(s.Workbench->ProjectScope());
        const ChatSessionData* known = opened ? opened->Session.get() : nullptr;
        std::optional<ChatSessionData> session;
        std::shared_ptr<const ChatAgentData> agent = opened ? opened->Agent : nullptr;
        if (id) {
          if (known) {
            session = *known;
          } else {
            session = OnTheSpot([&] { return s.Store->LoadSessionAsync(*id, {}); });
            if (session)
              agent = OnTheSpot([&] { return ReadStoredAgentAsync(s.Store, AgentIdOf(*session), {}); });
          }
          // The chat's model may be another account's: it goes on with it only where the active account's
          // server lists it, and otherwise with the model the pane has for that account.
          if (session && session->Model) {
            const auto& listed = pane->ListedModels();
            if (std::find(listed.begin(), listed.end(), *session->Model) != listed.end())
              SetModelOf(*pane, *session->Model);
          }
          if (session) recorder->SetCurrent(session);
        }
        s.PaneRecorders[pane.get()] = std::move(recorder);
        RefreshPaneFolders(state, *pane, known);
        if (pane != s.PrimaryPane) return;
        if (session) ResumeProject(state, *session);
        if (session)
          ResumeAgent(state, *session, std::move(agent));
        else
          ForgetAbsentAgent(s);
      });
}

}  // namespace modules::chat
