#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TimeOnly.h"
#include "modules/chat/contracts/ChatInteractionMode.h"
#include "modules/chat/contracts/ScheduleCadence.h"
#include "modules/chat/screens/ChatAgentEditor.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class ComboBox;
class Label;
class SegmentedControl;
class TextArea;
class TextBlock;
class TextBox;
}  // namespace tirsane

namespace modules::chat {

struct ChatScheduleAgentOption {
  std::string Id;
  std::string Name;

  bool operator==(const ChatScheduleAgentOption&) const = default;
  std::string ToString() const;
};

// One project the schedule may run in; the option without an id means a standalone run.
struct ChatScheduleProjectOption {
  std::optional<std::string> Id;
  std::string Name;

  bool operator==(const ChatScheduleProjectOption&) const = default;
  std::string ToString() const;
};

// The body of the "Schedule a run" dialog: agent, name, prompt, project, runner, cadence with its time
// and how approvals go while nobody watches. A missed window and an overlapping run are always skipped;
// those two show as fixed choices with their reasons. Approvals never come back as Manual.
class ChatScheduleEditor : public tirsane::Panel {
 public:
  ChatScheduleEditor();

  void ShowAgents(std::vector<ChatScheduleAgentOption> options);
  void ShowProjects(std::vector<ChatScheduleProjectOption> options);
  void ShowRunners(std::vector<ChatAgentRunnerOption> options);
  // An existing schedule's settings; the agent, name and prompt stay as they are.
  void Show(ScheduleCadence cadence, base::TimeOnly timeOfDay, ChatInteractionMode mode,
            const std::optional<std::string>& projectId, const std::optional<std::string>& runnerId);
  void ApplyCadence();
  // Selects the agent with that id; an unknown id selects nothing.
  void SelectAgent(const std::string& id);

  std::optional<std::string> SelectedAgentId() const;
  std::optional<std::string> SelectedProjectId() const;
  std::optional<std::string> SelectedRunnerId() const;
  ScheduleCadence SelectedCadence() const;
  ChatInteractionMode SelectedMode() const;
  // The time box as a time of day; empty or unreadable text is 02:00.
  base::TimeOnly SelectedTime() const;
  // The widest segment plus 30, times the number of segments.
  static float SegmentWidth(const tirsane::SegmentedControl& control);

  const std::shared_ptr<tirsane::TextBox>& NameBox() const { return nameBox_; }
  const std::shared_ptr<tirsane::TextArea>& PromptBox() const { return promptBox_; }
  const std::shared_ptr<tirsane::Label>& ErrorLine() const { return errorLine_; }
  const std::shared_ptr<tirsane::ComboBox>& AgentPicker() const { return agentPicker_; }
  const std::shared_ptr<tirsane::ComboBox>& ProjectPicker() const { return projectPicker_; }
  const std::shared_ptr<tirsane::ComboBox>& RunnerPicker() const { return runnerPicker_; }
  const std::shared_ptr<tirsane::SegmentedControl>& Cadence() const { return cadence_; }
  const std::shared_ptr<tirsane::SegmentedControl>& Approvals() const { return approvals_; }
  const std::shared_ptr<tirsane::TextBox>& TimeBox() const { return timeBox_; }

  void Layout() override;

 private:
  std::vector<ChatScheduleAgentOption> agents_;
  std::vector<ChatScheduleProjectOption> projects_;
  std::vector<ChatAgentRunnerOption> runners_;

  std::shared_ptr<tirsane::Label> agentLabel_;
  std::shared_ptr<tirsane::ComboBox> agentPicker_;
  std::shared_ptr<tirsane::Label> nameLabel_;
  std::shared_ptr<tirsane::TextBox> nameBox_;
  std::shared_ptr<tirsane::Label> promptLabel_;
  std::shared_ptr<tirsane::TextArea> promptBox_;
  std::shared_ptr<tirsane::Label> errorLine_;
  std::shared_ptr<tirsane::Label> projectLabel_;
  std::shared_ptr<tirsane::ComboBox> projectPicker_;
  std::shared_ptr<tirsane::Label> runnerLabel_;
  std::shared_ptr<tirsane::ComboBox> runnerPicker_;
  std::shared_ptr<tirsane::Label> cadenceLabel_;
  std::shared_ptr<tirsane::SegmentedControl> cadence_;
  std::shared_ptr<tirsane::TextBox> timeBox_;
  std::shared_ptr<tirsane::Label> approvalsLabel_;
  std::shared_ptr<tirsane::SegmentedControl> approvals_;
  std::shared_ptr<tirsane::TextBlock> approvalsCaption_;
  std::shared_ptr<tirsane::Label> missedLabel_;
  std::shared_ptr<tirsane::SegmentedControl> missed_;
  std::shared_ptr<tirsane::TextBlock> missedCaption_;
  std::shared_ptr<tirsane::Label> overlapLabel_;
  std::shared_ptr<tirsane::SegmentedControl> overlap_;
  std::shared_ptr<tirsane::TextBlock> overlapCaption_;
};

}  // namespace modules::chat
