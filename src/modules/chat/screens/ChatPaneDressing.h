#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "modules/chat/contracts/ChatProjectData.h"

namespace modules::chat {

class ChatPanel;
class IChatStore;
struct ChatAgentData;
struct ChatCompositionState;
struct ChatSessionData;

// How the composition prepares every conversation pane from the chat settings, saves each pane's
// conversation after every reply, feeds the workbench its saved chats, and lets the chosen project and
// agent shape the panes' system prompt. Render thread, except the save after a reply.
class ChatPaneDressing {
 public:
  using State = std::shared_ptr<ChatCompositionState>;

  static void DressPane(const State& state, const std::shared_ptr<ChatPanel>& pane);
  static void ApplyPaneMotion(const State& state, ChatPanel& pane);
  // A fresh recorder for the pane, and a save after every reply. What is saved is what the pane held
  // when the reply completed: the save runs on a pool task while the pane goes on changing.
  static void WirePersistence(const State& state, const std::shared_ptr<ChatPanel>& pane);
  // A pane as the workbench asks for one: dressed, recording, its models listed.
  static std::shared_ptr<ChatPanel> NewPane(const State& state);
  // Whether the pane shows a saved chat; its linked folders are taken from `known`, the chat as the
  // caller has read it off the frame (none: no folders until it is).
  static bool RefreshPaneFolders(const State& state, ChatPanel& pane, const ChatSessionData* known);
  // The project of that id as the latest read of the scope found it; none when it is not the scope's, or
  // its read has not landed yet.
  static std::optional<ChatProjectData> ProjectOf(const State& state,
                                                  const std::optional<std::string>& projectId);
  static std::string PromptFor(const State& state, const std::optional<std::string>& projectId,
                               const ChatAgentData* agent);
  static void SelectAgent(const State& state, std::shared_ptr<const ChatAgentData> agent);
  // The agent a stored chat was last given: the last its agents lists; none for a chat no agent answered.
  static std::optional<std::string> AgentIdOf(const ChatSessionData& session);
  // The stored agent of that id; none without an id, or when it is gone.
  static base::Task<std::shared_ptr<const ChatAgentData>> ReadStoredAgentAsync(
      std::shared_ptr<IChatStore> store, std::optional<std::string> id, base::CancellationToken stop);
  // A stored chat opened in the primary pane goes on with the agent it was last given, `agent` as the
  // chat's read found it, and a chat no agent answered as plain chat; where its agent is gone or turned
  // off, the chat goes on as plain chat and the pane says so.
  static void ResumeAgent(const State& state, const ChatSessionData& session,
                          std::shared_ptr<const ChatAgentData> agent);
  // A stored chat opened in the primary pane goes on in the project it was started in (or in none): the
  // chats' filter names it and the agent takes its folders, memory and documents again.
  static void ResumeProject(const State& state, const ChatSessionData& session);
  // The scope changed: the recorders take it at once; the project itself (its memory, its default
  // agent) is read off the frame thread and put on the panes when it lands, the latest scope's winning.
  static void ApplyProjectContext(const State& state, const std::optional<std::string>& projectId);
  // Ends once the latest scope's context is on the panes; faulted when its read failed, cancelled by the
  // close. A message that must go with the project's memory waits for it.
  static base::Task<> ProjectContextAsync(const State& state);
  // The workbench's sources of saved chats and projects, and its answers to renames, deletions,
  // project and pane changes.
  static void WireWorkbench(const State& state);
};

}  // namespace modules::chat
