#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "modules/chat/contracts/ChatAgentData.h"
#include "modules/chat/contracts/ChatProjectData.h"
#include "modules/chat/contracts/ChatSessionData.h"
#include "modules/chat/services/AgentDraft.h"

namespace application {
class PendingWork;
}
namespace tirsane {
class Button;
class Dialog;
class UiScene;
}  // namespace tirsane

namespace modules::chat {

class AgentService;
class ChatAgentEditor;
class ChatPanel;
struct ChatAgentRunnerOption;
struct ChatCompositionState;

// How the composition drives the agents page, the agent editor dialog, the agent picker and the
// confirmations of delete, duplicate, enable and project unticking. Every change goes through the
// agent service and ends with the page refreshed and the conversation's agent rebuilt.
class ChatAgentsWiring {
 public:
  using State = std::shared_ptr<ChatCompositionState>;

  // Hosts the page, subscribes its events and fills the state's agent picker hook.
  static void Attach(const State& state);
  static void RefreshAgentsPage(const State& state);
  static void RefreshAgentScopePanel(const State& state);
  static void ShowAgents(const State& state);
  // The agent editor for that agent, or for a new one, shown once the agent, the projects and the
  // runners are read (off the frame thread). Nothing outside a scene.
  static void OpenAgentEditor(const State& state, std::optional<std::string> id);
  static void OpenAgentPicker(const State& state, const std::shared_ptr<ChatPanel>& pane);
  // The picker over the agents its read found.
  static void ShowAgentPicker(const State& state, tirsane::UiScene& scene,
                              const std::vector<ChatAgentData>& agents);
  static void ProjectAssignmentChanged(const State& state, const std::string& agentId,
                                       const std::string& projectId, bool ticked);
  static void ConfirmDeleteAgent(const State& state, const ChatAgentData& agent,
                                 std::function<void()> followUp);
  static void ShowDeleteConfirmation(const State& state, tirsane::UiScene& scene, const ChatAgentData& agent,
                                     const std::vector<ChatSessionHeader>& sessions,
                                     const std::vector<ChatProjectData>& projects,
                                     std::function<void()> followUp);
  static void DuplicateAgent(const State& state, const ChatAgentData& agent);
  static void ToggleAgent(const State& state, const ChatAgentData& agent);
  // An agent id the store no longer holds (deleted in another window meanwhile).
  static constexpr const char* AgentGone = "That agent is no longer stored.";
  // What the agent editor is shown from.
  struct EditorRead;

 private:
  static std::shared_ptr<tirsane::Dialog> ShowAgentEditor(const State& state, tirsane::UiScene& scene,
                                                          const std::shared_ptr<const EditorRead>& read);
};

// Reads the editor back at Save and stores the agent when the service accepts the draft.
class AgentEditorWiring {
 public:
  static AgentDraft ReadDraft(const ChatAgentEditor& editor);
  static void AttachSave(const std::shared_ptr<ChatAgentEditor>& editor, tirsane::Button& save,
                         std::optional<ChatAgentData> agent, std::shared_ptr<AgentService> agents,
                         std::shared_ptr<application::PendingWork> work, std::function<void()> close,
                         std::function<void(const ChatAgentData&)> saved);
};

}  // namespace modules::chat
