#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "modules/chat/contracts/ChatScheduleData.h"

namespace application {
class PendingWork;
}
namespace tirsane {
class Button;
class Dialog;
}  // namespace tirsane

namespace modules::chat {

class ChatScheduleEditor;
class ScheduleService;
struct ChatCompositionState;

// The "Schedule a run" dialog around the schedule editor, opened from the agent editor and the project
// dialog.
class ChatSchedulesWiring {
 public:
  using State = std::shared_ptr<ChatCompositionState>;

  // Fills the state's schedule hooks (a preselected agent, a preselected project).
  static void Attach(const State& state);
  // The schedule editor, shown once the agents, projects and runners it offers are read (off the frame
  // thread), that agent and project preselected. Nothing outside a scene.
  static void ShowScheduleEditor(const State& state, std::optional<std::string> agentId,
                                 std::optional<std::string> projectId = std::nullopt);
};

// Saves a new schedule from the editor; a refusal stays on the editor's error line.
class ScheduleDialogWiring {
 public:
  static void AttachSave(const std::shared_ptr<ChatScheduleEditor>& editor, tirsane::Button& save,
                         std::shared_ptr<ScheduleService> schedules,
                         std::shared_ptr<application::PendingWork> work, std::function<void()> close,
                         std::function<void(const ChatScheduleData&)> saved);
};

}  // namespace modules::chat
