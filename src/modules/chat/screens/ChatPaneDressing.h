#pragma once

#include <memory>
#include <optional>
#include <string>

#include "modules/chat/contracts/ChatProjectData.h"

namespace modules::chat {

class ChatPanel;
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
  // Whether the pane shows a saved chat; its linked folders are read again either way, from `known`
  // when the caller has just read the session.
  static bool RefreshPaneFolders(const State& state, ChatPanel& pane, const ChatSessionData* known = nullptr);
  static std::optional<ChatProjectData> ProjectOf(const State& state,
                                                  const std::optional<std::string>& projectId);
  static std::string PromptFor(const State& state, const std::optional<std::string>& projectId,
                               const ChatAgentData* agent);
  static void SelectAgent(const State& state, std::shared_ptr<const ChatAgentData> agent);
  static void ApplyProjectContext(const State& state, const std::optional<std::string>& projectId);
  // The workbench's sources of saved chats and projects, and its answers to renames, deletions,
  // project and pane changes.
  static void WireWorkbench(const State& state);
};

}  // namespace modules::chat
