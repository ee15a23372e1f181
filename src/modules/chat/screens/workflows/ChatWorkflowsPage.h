#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "modules/chat/contracts/WorkflowEdit.h"
#include "modules/chat/contracts/WorkflowGraph.h"
#include "modules/chat/contracts/WorkflowIssue.h"
#include "modules/chat/screens/workflows/WorkflowLibraryRow.h"
#include "modules/chat/screens/workflows/WorkflowSummary.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class Button;
class Label;
class TabControl;
}  // namespace tirsane

namespace modules::chat {

class WorkflowCanvas;
class WorkflowEventsPane;
class WorkflowInspector;
class WorkflowLibraryPanel;
class WorkflowRunPane;
class WorkflowValidationFooter;

// The workflow designer inside the chat shell: the library on the left, the canvas with its validation
// footer in the middle, and the inspector, run and events tabs on the right, under a header with the
// name, a status line, Save, Fit and the zoom. It stores nothing: the composition hands it what to show
// and answers its events.
class ChatWorkflowsPage : public tirsane::Panel {
 public:
  // A pane's draggable inner edge.
  class PaneSplitter : public tirsane::UiElement {
   public:
    explicit PaneSplitter(std::function<void(float)> dragged);
    void OnPointerMove(const tirsane::PointerEvent& e) override;
    void OnDraw(tirsane::gfx::Canvas& canvas) override;

   private:
    std::function<void(float)> dragged_;
  };

  static constexpr float NarrowBelow = 760;
  static constexpr float NewWorkflowWidth = 132;
  static constexpr float PanesWidth = 88;
  // The status line of an open workflow with no steps.
  static constexpr const char* FirstStepHint = "Add a step \u2014 the first one becomes the start.";

  ChatWorkflowsPage();

  void SetGraph(WorkflowGraph graph, const std::string& name);
  void RefreshSummary();
  void SetValidation(std::vector<WorkflowIssue> issues);
  void ShowRunTab();
  bool NothingOpen() const { return nothingOpen_; }
  void SetNothingOpen(bool value);
  const std::string& Description() const { return description_; }
  void SetDescription(std::string value) { Assign(description_, std::move(value)); }
  const std::string& FilePath() const { return filePath_; }
  void SetFilePath(std::string value) { Assign(filePath_, std::move(value)); }
  // The name label's text: the open workflow's name.
  const std::string& Name() const;
  // Shows another name for the open workflow and refreshes the summary.
  void SetWorkflowName(std::string name);

  const std::shared_ptr<WorkflowCanvas>& Canvas() const { return canvas_; }
  const std::shared_ptr<WorkflowLibraryPanel>& Library() const { return library_; }
  const std::shared_ptr<WorkflowInspector>& Inspector() const { return inspector_; }
  const std::shared_ptr<WorkflowRunPane>& RunPane() const { return runPane_; }
  const std::shared_ptr<WorkflowEventsPane>& EventsPane() const { return eventsPane_; }
  const std::shared_ptr<tirsane::Label>& Status() const { return status_; }
  const std::shared_ptr<WorkflowValidationFooter>& Footer() const { return footer_; }
  const std::shared_ptr<tirsane::TabControl>& RightPane() const { return rightPane_; }
  const std::shared_ptr<tirsane::Label>& TitleLabel() const { return title_; }
  const std::shared_ptr<tirsane::Label>& ZoomLabel() const { return zoom_; }
  const std::shared_ptr<tirsane::Button>& SaveButton() const { return save_; }
  // Shown while the library is folded away.
  const std::shared_ptr<tirsane::Button>& NewWorkflowButton() const { return newWorkflow_; }
  // Shown on a narrow page: brings the library and the properties, run and events back, and folds
  // them away again.
  const std::shared_ptr<tirsane::Button>& PanesButton() const { return panes_; }
  const std::shared_ptr<PaneSplitter>& LeftSplitter() const { return leftSplitter_; }
  const std::shared_ptr<PaneSplitter>& RightSplitter() const { return rightSplitter_; }

  base::Event<> RunRequested;
  base::Event<> RunStopRequested;
  base::Event<std::string> WorkflowOpenRequested;
  base::Event<> NewWorkflowRequested;
  base::Event<std::string, WorkflowRowAction> RowActionRequested;
  base::Event<WorkflowEdit> Edited;
  base::Event<WorkflowSummary> WorkflowEdited;
  base::Event<> SaveWorkflowRequested;

  void Layout() override;

 private:
  void UpdateZoomLabel();
  // After any change of the graph, the status line says what the graph now calls for: what it said of
  // an earlier save, open or copy is no longer true of it.
  void FollowGraph();

  std::shared_ptr<tirsane::Label> title_;
  std::shared_ptr<tirsane::Label> name_;
  std::shared_ptr<tirsane::Label> status_;
  std::shared_ptr<tirsane::Button> save_;
  std::shared_ptr<tirsane::Button> fit_;
  std::shared_ptr<tirsane::Button> newWorkflow_;
  std::shared_ptr<tirsane::Button> panes_;
  // On a narrow page, whether the panes are shown anyway (the Panes button, or a run to watch).
  bool panesOpened_ = false;
  std::shared_ptr<tirsane::Label> zoom_;
  std::shared_ptr<WorkflowCanvas> canvas_;
  std::shared_ptr<WorkflowLibraryPanel> library_;
  std::shared_ptr<WorkflowInspector> inspector_;
  std::shared_ptr<WorkflowRunPane> runPane_;
  std::shared_ptr<WorkflowEventsPane> eventsPane_;
  std::shared_ptr<tirsane::TabControl> rightPane_;
  std::shared_ptr<WorkflowValidationFooter> footer_;
  std::shared_ptr<PaneSplitter> leftSplitter_;
  std::shared_ptr<PaneSplitter> rightSplitter_;

  std::string description_;
  std::string filePath_;
  std::int32_t warningCount_ = 0;
  bool nothingOpen_ = false;
  bool librarySized_ = false;
  float libraryWidth_ = 0;
  bool rightSized_ = false;
  float rightWidth_ = 0;
  float lastRightWidth_ = 0;
};

}  // namespace modules::chat
