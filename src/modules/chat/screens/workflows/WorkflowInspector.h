#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/wire/Record.h"
#include "modules/chat/contracts/WorkflowEdit.h"
#include "modules/chat/contracts/WorkflowGraph.h"
#include "modules/chat/contracts/WorkflowSelection.h"
#include "modules/chat/screens/workflows/WorkflowSummary.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class ComboBox;
class Label;
class TextBlock;
class StackPanel;
class TextArea;
class TextBox;
}  // namespace tirsane

namespace modules::chat {

class MonoLine;

// A value a step may refer to (an agent, a tool, a workflow) and what the picker shows for it.
struct WorkflowReferenceOption {
  QX_WIRE_RECORD(WorkflowReferenceOption);
  QX_MEMBER(std::string, Id);
  QX_MEMBER(std::string, Label);
};

// The "Properties" tab of the workflows page: the selected step's title and setting (with a condition
// step's cases), the selected connection's condition, or the open workflow's name, description, file and
// counts. Edits go straight into the graph or the summary and are reported as edits. Render thread only.
class WorkflowInspector : public tirsane::Panel {
 public:
  using OptionSource = std::function<std::vector<WorkflowReferenceOption>()>;

  WorkflowInspector();

  void Show(WorkflowGraph graph, const WorkflowSelection& selection);
  // Rewrites every control from the state without raising edits.
  void Apply();

  const WorkflowSummary& Summary() const { return summary_; }
  void SetSummary(WorkflowSummary value) { Assign(summary_, std::move(value)); }
  bool NothingOpen() const { return nothingOpen_; }
  void SetNothingOpen(bool value) { Assign(nothingOpen_, value); }
  void SetAgentOptions(OptionSource value) { Assign(agentOptions_, std::move(value)); }
  void SetToolOptions(OptionSource value) { Assign(toolOptions_, std::move(value)); }
  // The options changed: a picker shown takes them again, its step's choice kept.
  void RefillPicker();
  void SetWorkflowOptions(OptionSource value) { Assign(workflowOptions_, std::move(value)); }

  const std::optional<std::string>& SelectedStepId() const { return stepId_; }
  const std::optional<std::string>& SelectedEdgeId() const { return edgeId_; }
  // "3 steps · 2 edges · 1 warning".
  static std::string CountsText(const WorkflowSummary& summary);

  base::Event<WorkflowSummary> WorkflowEdited;
  base::Event<WorkflowEdit> Edited;

  const std::shared_ptr<tirsane::Label>& KindLabel() const { return kind_; }
  // What to do next: it wraps to the pane's width rather than being cut.
  const std::shared_ptr<tirsane::TextBlock>& HintLabel() const { return hint_; }
  const std::shared_ptr<tirsane::TextBox>& NameBox() const { return nameBox_; }
  const std::shared_ptr<tirsane::TextArea>& DescriptionArea() const { return description_; }
  const std::shared_ptr<MonoLine>& FileLine() const { return fileLine_; }
  const std::shared_ptr<tirsane::Label>& CountsLine() const { return counts_; }
  const std::shared_ptr<tirsane::TextBox>& TitleBox() const { return titleBox_; }
  const std::shared_ptr<tirsane::Label>& DetailCaption() const { return detailCaption_; }
  const std::shared_ptr<tirsane::TextBox>& DetailBox() const { return detailBox_; }
  const std::shared_ptr<tirsane::ComboBox>& Picker() const { return picker_; }
  const std::shared_ptr<tirsane::StackPanel>& CasesList() const { return cases_; }
  bool PickerMode() const { return pickerMode_; }

  void Layout() override;

 private:
  std::shared_ptr<WorkflowGraphNode> SelectedStep() const;
  std::shared_ptr<WorkflowGraphEdge> SelectedConnection() const;
  void Refresh();
  void FillPicker(const WorkflowGraphNode& step);
  void BuildCases(const WorkflowGraphNode& step);
  void CommitStep(bool title, const std::string& value);
  void CommitWorkflow(bool name, const std::string& value);

  std::shared_ptr<tirsane::Label> kind_;
  std::shared_ptr<tirsane::TextBlock> hint_;
  std::shared_ptr<tirsane::Label> heading_;
  std::shared_ptr<tirsane::Label> nameCaption_;
  std::shared_ptr<tirsane::TextBox> nameBox_;
  std::shared_ptr<tirsane::Label> descriptionCaption_;
  std::shared_ptr<tirsane::TextArea> description_;
  std::shared_ptr<tirsane::Label> fileCaption_;
  std::shared_ptr<MonoLine> fileLine_;
  std::shared_ptr<tirsane::Label> counts_;
  std::shared_ptr<tirsane::Label> titleCaption_;
  std::shared_ptr<tirsane::TextBox> titleBox_;
  std::shared_ptr<tirsane::Label> detailCaption_;
  std::shared_ptr<tirsane::TextBox> detailBox_;
  std::shared_ptr<tirsane::Label> casesCaption_;
  std::shared_ptr<tirsane::StackPanel> cases_;
  std::shared_ptr<tirsane::ComboBox> picker_;

  WorkflowGraph graph_;
  std::optional<std::string> stepId_;
  std::optional<std::string> edgeId_;
  WorkflowSummary summary_;
  bool nothingOpen_ = false;
  OptionSource agentOptions_;
  OptionSource toolOptions_;
  OptionSource workflowOptions_;
  std::vector<WorkflowReferenceOption> options_;
  int notFoundIndex_ = -1;
  bool pickerMode_ = false;
  bool applying_ = false;
};

}  // namespace modules::chat

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::chat::WorkflowReferenceOption);
