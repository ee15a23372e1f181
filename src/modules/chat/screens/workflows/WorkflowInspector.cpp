/*
 * Shows and edits the properties of what is selected in a workflow graph, falling back to the
 * workflow itself. Show keeps the graph and reduces the selection to one step id or one edge id;
 * Apply then rewrites the controls through Refresh, and Layout gives room to those that suit the
 * case. Typing or picking runs back through CommitStep or CommitWorkflow, which change the graph
 * or the summary and raise Edited. The applying_ flag separates the two directions: while Apply
 * fills the controls, their change events commit nothing.
 */
#include "modules/chat/screens/workflows/WorkflowInspector.h"

#include <algorithm>

#include "base/Text.h"
#include "modules/chat/screens/workflows/MonoLine.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/editor/TextArea.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {

using tirsane::gfx::Rect;

namespace {

constexpr tirsane::gfx::Color CaptionGrey = 0xFF8A8F97;

// Label names the kind at the top of the pane; Caption stands over the detail field and says what
// the step's Detail means for that kind.
struct KindText {
  const char* Label;
  const char* Caption;
};

KindText KindTexts(WorkflowStepKind kind) {
  switch (kind) {
    case WorkflowStepKind::Agent:
      return {"Agent", "Agent"};
    case WorkflowStepKind::Tool:
      return {"Tool", "Tool"};
    case WorkflowStepKind::Condition:
      return {"Condition", "Detail"};
    case WorkflowStepKind::Approval:
      return {"Approval", "Question shown to the person"};
    case WorkflowStepKind::FanOut:
      return {"Fan out", "Detail"};
    case WorkflowStepKind::FanIn:
      return {"Fan in", "Detail"};
    case WorkflowStepKind::SetVariable:
      return {"Set variable", "Variable name"};
    case WorkflowStepKind::SubWorkflow:
      return {"Sub-workflow", "Workflow"};
    case WorkflowStepKind::Output:
      return {"Output", "Returns"};
  }
  // Reached by a value outside the enumerators, which then reads as an Output step.
  return {"Output", "Returns"};
}

// Kinds whose Detail holds the Id of an option, so it is chosen from a list instead of typed.
// FillPicker must have an option source for any kind added here.
bool IsPickerKind(WorkflowStepKind kind) {
  return kind == WorkflowStepKind::Agent || kind == WorkflowStepKind::Tool ||
         kind == WorkflowStepKind::SubWorkflow;
}

std::shared_ptr<tirsane::Label> InspectorLabel(std::string text, float size) {
  auto label = std::make_shared<tirsane::Label>();
  label->SetText(std::move(text));
  label->SetFontSize(size);
  return label;
}

std::shared_ptr<tirsane::Label> Caption(std::string text) {
  auto label = InspectorLabel(std::move(text), 10.5f);
  label->SetColor(CaptionGrey);
  return label;
}

// Only appends an "s", so the noun must take a regular plural: 1 gives "1 step", 0 gives "0
// steps".
std::string Plural(std::int32_t count, const char* noun) {
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

}  // namespace

WorkflowInspector::WorkflowInspector()
    : kind_(InspectorLabel("", 13)),
      hint_(std::make_shared<tirsane::TextBlock>()),
      heading_(InspectorLabel("Workflow", 13)),
      nameCaption_(Caption("Name")),
      nameBox_(std::make_shared<tirsane::TextBox>()),
      descriptionCaption_(Caption("Description")),
      description_(std::make_shared<tirsane::TextArea>()),
      fileCaption_(Caption("File")),
      fileLine_(std::make_shared<MonoLine>()),
      counts_(InspectorLabel("", 11)),
      titleCaption_(Caption("Name")),
      titleBox_(std::make_shared<tirsane::TextBox>()),
      detailCaption_(Caption("")),
      detailBox_(std::make_shared<tirsane::TextBox>()),
      casesCaption_(Caption("Cases \u2014 first match wins")),
      cases_(std::make_shared<tirsane::StackPanel>()),
      picker_(std::make_shared<tirsane::ComboBox>()) {
  heading_->SetBold(true);
  hint_->SetFontSize(11.5f);
  description_->SetWordWrap(true);
  fileLine_->SetFontSize(10.5f);
  picker_->SetFontSize(13);
  cases_->SetOrientation(tirsane::Orientation::Vertical);
  cases_->SetSpacing(4);
  cases_->SetStretchCross(true);
  // The controls become children once and stay so; Layout hides one by giving it an empty
  // rectangle, not by removing it.
  for (const auto& child : std::vector<std::shared_ptr<tirsane::UiElement>>{
           kind_, hint_, heading_, nameCaption_, nameBox_, descriptionCaption_, description_, fileCaption_,
           fileLine_, counts_, titleCaption_, titleBox_, detailCaption_, detailBox_, casesCaption_, cases_,
           picker_})
    AddChild(child);

  // true commits the step's title, false its detail. With a connection selected, the detail box
  // carries the condition instead.
  titleBox_->TextChanged.Subscribe([this](const std::string& text) { CommitStep(true, text); });
  detailBox_->TextChanged.Subscribe([this](const std::string& text) { CommitStep(false, text); });
  picker_->SelectionChanged.Subscribe([this](int index) {
    if (applying_) return;
    // Picking a real option clears the error mark; no choice or the "(not found)" entry sets it.
    picker_->SetIsError(index < 0 || index == notFoundIndex_);
    // The picker's items are filled from options_ in the same order, so the index serves for both.
    // No choice (-1) leaves the stored detail as it was.
    if (index >= 0 && index < static_cast<int>(options_.size())) CommitStep(false, options_[index].Id);
  });
  nameBox_->TextChanged.Subscribe([this](const std::string& text) { CommitWorkflow(true, text); });
  description_->TextChanged.Subscribe([this](const std::string& text) { CommitWorkflow(false, text); });
}

void WorkflowInspector::Show(WorkflowGraph graph, const WorkflowSelection& selection) {
  CheckDrawThread();
  graph_ = std::move(graph);
  // An id is kept only for a selection of exactly one thing. One node with one edge, or two nodes,
  // leaves both ids empty and the pane shows the workflow.
  stepId_ = selection.NodeIds.size() == 1 && selection.EdgeIds.empty()
                ? std::optional<std::string>(selection.NodeIds.front())
                : std::nullopt;
  edgeId_ = selection.EdgeIds.size() == 1 && selection.NodeIds.empty()
                ? std::optional<std::string>(selection.EdgeIds.front())
                : std::nullopt;
  // Apply has to come first: Layout reads the kind text, pickerMode_ and the case rows that
  // Refresh leaves behind.
  Apply();
  Layout();
}

// Looked up by id on each call, so no node pointer is held between calls. Callers take null as "no
// step selected".
std::shared_ptr<WorkflowGraphNode> WorkflowInspector::SelectedStep() const {
  return stepId_ ? graph_.Node(*stepId_) : nullptr;
}

std::string WorkflowInspector::CountsText(const WorkflowSummary& summary) {
  std::string text = Plural(summary.StepCount, "step") + " \u00b7 " + Plural(summary.EdgeCount, "edge");
  // The warning part is left out at zero: one step alone reads "1 step · 0 edges".
  if (summary.WarningCount > 0) text += " \u00b7 " + Plural(summary.WarningCount, "warning");
  return text;
}

void WorkflowInspector::Apply() {
  CheckDrawThread();
  applying_ = true;
  try {
    Refresh();
  } catch (...) {
    // Without this reset, a throw from Refresh would leave the flag set and later typing would be
    // dropped unnoticed.
    applying_ = false;
    throw;
  }
  applying_ = false;
}

void WorkflowInspector::Refresh() {
  // Cleared before the branches, since most of them return without touching either and Layout
  // would go on showing the last step's cases or picker.
  cases_->ClearChildren();
  pickerMode_ = false;
  if (const auto step = SelectedStep()) {
    const KindText texts = KindTexts(step->Kind);
    kind_->SetText(texts.Label);
    titleBox_->SetText(step->Title);
    detailCaption_->SetText(texts.Caption);
    if (IsPickerKind(step->Kind)) {
      pickerMode_ = true;
      // The box gives its place to the picker here, so it must not keep the text of the step shown
      // before.
      detailBox_->SetText(std::string());
      FillPicker(*step);
    } else {
      detailBox_->SetText(step->Detail.value_or(std::string()));
    }
    if (step->Kind == WorkflowStepKind::Condition) BuildCases(*step);
    return;
  }
  if (const auto edge = SelectedConnection()) {
    // A connection has no name of its own: only its condition is shown, under its caption.
    kind_->SetText("Connection");
    detailCaption_->SetText("Condition");
    titleBox_->SetText(std::string());
    detailBox_->SetText(edge->Condition);
    return;
  }
  // Neither a step nor a connection is selected. The empty kind text also makes Layout give that
  // label no height.
  kind_->SetText(std::string());
  titleBox_->SetText(std::string());
  detailBox_->SetText(std::string());
  if (nothingOpen_) {
    hint_->SetText("No workflow open \u2014 New workflow creates the first.");
    nameBox_->SetText(std::string());
    description_->SetText(std::string());
    fileLine_->SetText(std::string());
    counts_->SetText(std::string());
  } else {
    hint_->SetText("Select a step to edit its properties.");
    nameBox_->SetText(summary_.Name);
    description_->SetText(summary_.Description);
    fileLine_->SetText(summary_.FilePath);
    counts_->SetText(CountsText(summary_));
  }
}

void WorkflowInspector::RefillPicker() {
  CheckDrawThread();
  // pickerMode_ dates from the last Refresh; other steps, connections and the workflow view have
  // no picker to fill.
  if (!pickerMode_) return;
  if (const auto step = SelectedStep()) FillPicker(*step);
}

void WorkflowInspector::FillPicker(const WorkflowGraphNode& step) {
  const OptionSource& source = step.Kind == WorkflowStepKind::Agent  ? agentOptions_
                               : step.Kind == WorkflowStepKind::Tool ? toolOptions_
                                                                     : workflowOptions_;
  // A source that was not set counts as an empty list; calling an empty std::function would throw.
  options_ = source ? source() : std::vector<WorkflowReferenceOption>{};
  notFoundIndex_ = -1;
  const std::string detail = step.Detail.value_or(std::string());
  const auto matches = [&detail](const WorkflowReferenceOption& option) { return option.Id == detail; };
  // A reference missing from the list is kept as an extra last entry, so that it stays visible and
  // selected. With options "a1" and "a2" and the detail "a9", the entry "a9 (not found)" gets
  // index 2, and notFoundIndex_ is 2.
  if (!detail.empty() && std::none_of(options_.begin(), options_.end(), matches)) {
    options_.push_back({detail, detail + " (not found)"});
    notFoundIndex_ = static_cast<int>(options_.size()) - 1;
  }
  auto& items = picker_->Items();
  items.clear();
  for (const auto& option : options_) items.push_back(option.Label);
  picker_->SetPlaceholder(step.Kind == WorkflowStepKind::Agent         ? "Choose an agent\u2026"
                          : step.Kind == WorkflowStepKind::SubWorkflow ? "Choose a workflow\u2026"
                                                                       : "Choose a tool\u2026");
  // Searched after the extra entry was added, so a non-empty detail is found. An empty one
  // normally gives -1, which shows the placeholder.
  const auto found = std::find_if(options_.begin(), options_.end(), matches);
  const int index = found == options_.end() ? -1 : static_cast<int>(found - options_.begin());
  picker_->SetSelectedIndex(index);
  // Set here as well as in the selection handler, because that handler returns early while Apply
  // is running.
  picker_->SetIsError(index == -1 || index == notFoundIndex_);
}

// Lists the step's outgoing edges in two passes: those with a condition, numbered in graph order,
// then those without. Conditions "", "a", "b" give the rows 1 a, 2 b and "otherwise".
void WorkflowInspector::BuildCases(const WorkflowGraphNode& step) {
  std::vector<std::shared_ptr<WorkflowGraphEdge>> outgoing;
  for (const auto& edge : graph_.Edges)
    if (edge && edge->From.NodeId == step.Id) outgoing.push_back(edge);
  // A target with no node or a blank title is shown by its id, so the row does not end in nothing.
  const auto target = [this](const WorkflowGraphEdge& edge) {
    CheckDrawThread();
    const auto node = graph_.Node(edge.To.NodeId);
    return node && !base::Trim(node->Title).empty() ? node->Title : edge.To.NodeId;
  };
  const auto addRow = [this](std::string text) {
    CheckDrawThread();
    auto row = InspectorLabel(std::move(text), 11);
    // Only the height counts: cases_ stretches its rows to its own width.
    row->SetBounds(Rect::FromXYWH(0, 0, 0, 18));
    cases_->AddChild(std::move(row));
  };
  int number = 0;
  bool hasDefault = false;
  for (const auto& edge : outgoing)
    if (!base::Trim(edge->Condition).empty())
      addRow(std::to_string(++number) + "  " + edge->Condition + "  ->  " + target(*edge));
  for (const auto& edge : outgoing)
    if (base::Trim(edge->Condition).empty()) {
      hasDefault = true;
      addRow("\u00b0  otherwise  ->  " + target(*edge));
    }
  // This row also means that a condition step has at least one row, which is what makes Layout
  // show the cases.
  if (!hasDefault) addRow("\u00b0  no default \u2014 a message matching no case would get stuck");
}

std::shared_ptr<WorkflowGraphEdge> WorkflowInspector::SelectedConnection() const {
  return edgeId_ ? graph_.Edge(*edgeId_) : nullptr;
}

void WorkflowInspector::CommitStep(bool title, const std::string& value) {
  if (applying_) return;
  const auto step = SelectedStep();
  if (!step) {
    // A connection has no title, so a title change without a step ends here.
    const auto edge = title ? nullptr : SelectedConnection();
    if (!edge) return;
    edge->Condition = value;
    Edited.Invoke(WorkflowEdit{WorkflowEditKind::SetProperty, "condition:" + edge->Id, "Edit connection"});
    return;
  }
  // A cleared detail box stores an empty string, not an absent Detail; Refresh shows both alike.
  if (title)
    step->Title = value;
  else
    step->Detail = value;
  // The key joins the field and the step's id, as in "title:s1", so edits of different fields or
  // steps have different keys.
  Edited.Invoke(
      WorkflowEdit{WorkflowEditKind::SetProperty, (title ? "title:" : "detail:") + step->Id, "Edit step"});
}

void WorkflowInspector::CommitWorkflow(bool name, const std::string& value) {
  if (applying_) return;
  if (name)
    summary_.Name = value;
  else
    summary_.Description = value;
  // Both events go out after summary_ has changed: first the whole summary, then the edit that
  // names the field.
  WorkflowEdited.Invoke(summary_);
  Edited.Invoke(WorkflowEdit{WorkflowEditKind::SetProperty, name ? "workflow-name" : "workflow-description",
                             "Edit workflow"});
}

void WorkflowInspector::Layout() {
  const Rect b = Bounds();
  // A margin of 14 on both sides: a pane 300 wide leaves 272 for the controls, and one narrower
  // than 28 leaves 0, not a negative width.
  const float x = b.Left + 14, y = b.Top + 14, w = std::max(0.0f, b.Width() - 28);
  const auto row = [x, w](float top, float height) { return Rect::FromXYWH(x, top, w, height); };
  Place(*kind_, row(y, kind_->Text().empty() ? 0 : 20));
  // In the colour of the labels around it, whichever theme is current.
  hint_->SetColor(tirsane::Theme::Current()->Colors.Text);
  // kind_ and hint_ are in neither list, because they are placed separately in each case.
  const std::vector<tirsane::UiElement*> workflowControls{
      heading_.get(),     nameCaption_.get(), nameBox_.get(),  descriptionCaption_.get(),
      description_.get(), fileCaption_.get(), fileLine_.get(), counts_.get()};
  const std::vector<tirsane::UiElement*> stepControls{
      titleCaption_.get(), titleBox_.get(),     detailCaption_.get(), detailBox_.get(),
      picker_.get(),       casesCaption_.get(), cases_.get()};
  const bool step = SelectedStep() != nullptr;
  if (step || SelectedConnection()) {
    Place(*hint_, Rect{});
    for (auto* control : workflowControls) Place(*control, Rect{});
    // A connection's condition takes the place of a step's name.
    const float detailTop = step ? y + 92 : y + 32;
    Place(*titleCaption_, step ? row(y + 32, 16) : Rect{});
    Place(*titleBox_, step ? row(y + 52, 28) : Rect{});
    Place(*detailCaption_, row(detailTop, 16));
    // Picker and text box share one row, and pickerMode_ decides which of them gets it.
    Place(*picker_, pickerMode_ ? row(detailTop + 20, 28) : Rect{});
    Place(*detailBox_, pickerMode_ ? Rect{} : row(detailTop + 20, 28));
    const bool hasCases = !cases_->Children().empty();
    Place(*casesCaption_, hasCases ? row(y + 156, 16) : Rect{});
    // Takes the height left down to the bottom margin; the max keeps the bottom from rising above
    // the top in a short pane.
    Place(*cases_, hasCases ? Rect{x, y + 178, x + w, std::max(y + 178, b.Bottom - 14)} : Rect{});
  } else {
    for (auto* control : stepControls) Place(*control, Rect{});
    if (nothingOpen_) {
      for (auto* control : workflowControls) Place(*control, Rect{});
      // Alone in the pane, the hint moves to the top and gets more height than it has below the
      // workflow's fields.
      Place(*hint_, row(y, 34));
    } else {
      Place(*heading_, row(y, 20));
      Place(*nameCaption_, row(y + 34, 16));
      Place(*nameBox_, row(y + 54, 30));
      Place(*descriptionCaption_, row(y + 96, 16));
      Place(*description_, row(y + 116, 66));
      Place(*fileCaption_, row(y + 194, 16));
      Place(*fileLine_, row(y + 214, 16));
      Place(*counts_, row(y + 242, 16));
      Place(*hint_, row(y + 272, 18));
    }
  }
  tirsane::Panel::Layout();
}

}  // namespace modules::chat
