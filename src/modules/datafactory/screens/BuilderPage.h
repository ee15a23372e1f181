#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/TimeSpan.h"
#include "modules/datafactory/contracts/PipelineDetail.h"
#include "modules/datafactory/contracts/PipelineGraph.h"
#include "tirsane/scene/ICollapseAware.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class Button;
class FactsGrid;
class MenuItem;
class NotebookCell;
class ScrollView;
class TabControl;
class TextBlock;
struct KeyEvent;
}  // namespace tirsane

namespace modules::datafactory {

class ActivityNotebookBody;
class GraphEditor;
class PipelineFlow;

// The Builder destination: one pipeline's flow with its palette, toolbar, inspector and lower panel.
// Every edit goes through the page's graph editor and leaves as GraphEdited with the whole new graph;
// saving it is the composition's business. The notebook tab only moves generated cells through the
// toolkit's run queue; nothing runs on the install from here.
class BuilderPage : public tirsane::Panel, public tirsane::ICollapseAware {
 public:
  BuilderPage();
  ~BuilderPage() override;

  // A new editor over the graph (and a new undo history); the detail is kept only when it belongs to
  // the graph's pipeline. Clears the selection and rebinds.
  void Show(PipelineGraph graph, std::optional<PipelineDetail> detail);
  // The pipeline the install returned no graph for: named, with an empty canvas that says so and no
  // editor, so nothing of the pipeline shown before stays and no edit can save a graph over it.
  void ShowWithoutGraph(std::string pipelineId);
  // No pipeline to open (none exists, or none could be read): the canvas and the palette say why,
  // until a pipeline opens.
  void ShowNothingOpen(const std::string& why);
  // The page's keyboard commands; the module hands it only presses made with Control or Super.
  bool HandleKey(const tirsane::KeyEvent& e);
  void Rebind();
  void BindNotebook(const ActivityNode* activity);
  void UpdateZoomLabel();

  // Absent until the first Show.
  const GraphEditor* Editor() const { return editor_.get(); }
  const std::optional<PipelineDetail>& Detail() const { return detail_; }
  // The pipeline opened last, with or without a graph; absent until the first Show.
  const std::optional<std::string>& ShownPipeline() const { return shownPipeline_; }
  bool InspectorCollapsed() const { return inspectorCollapsed_; }
  // The shell's width when it set one, else the page's own.
  float CollapseWidth() const;
  void SetCollapseWidth(float width) override { Assign(collapseWidth_, width); }
  bool RailedByWidth() const;
  // The palette (its caption, rows and Ask Chat) shows from 1100 wide; narrower, "Activities" in the
  // toolbar shows and hides it.
  bool PaletteShown() const;

  // "2m 05s": whole minutes, then the seconds as two digits.
  static std::string Duration(const base::TimeSpan& span);

  // With the selected activity's id, or none.
  base::Event<std::optional<std::string>>& AskChatRequested() { return askChatRequested_; }
  base::Event<>& TriggerRequested() { return triggerRequested_; }
  base::Event<PipelineGraph>& GraphEdited() { return graphEdited_; }

  const std::shared_ptr<PipelineFlow>& Flow() const { return flow_; }
  const std::shared_ptr<tirsane::ScrollView>& FlowScroll() const { return scroll_; }
  const std::shared_ptr<tirsane::TextBlock>& Caption() const { return caption_; }
  // The shown pipeline's name, in the toolbar row.
  const std::shared_ptr<tirsane::TextBlock>& Title() const { return title_; }
  // Over the canvas while the shown pipeline has no graph.
  const std::shared_ptr<tirsane::TextBlock>& EmptyNote() const { return emptyNote_; }
  const std::vector<std::shared_ptr<tirsane::TextBlock>>& PaletteRows() const { return paletteRows_; }
  const std::shared_ptr<tirsane::Button>& AskChat() const { return askChat_; }
  const std::shared_ptr<tirsane::Button>& Undo() const { return undo_; }
  const std::shared_ptr<tirsane::Button>& Redo() const { return redo_; }
  const std::shared_ptr<tirsane::Button>& ZoomOut() const { return zoomOut_; }
  const std::shared_ptr<tirsane::Button>& ZoomIn() const { return zoomIn_; }
  const std::shared_ptr<tirsane::Button>& Fit() const { return fit_; }
  const std::shared_ptr<tirsane::TextBlock>& ZoomLabel() const { return zoomLabel_; }
  const std::shared_ptr<tirsane::Button>& Collapse() const { return collapse_; }
  const std::shared_ptr<tirsane::Button>& PaletteToggle() const { return paletteToggle_; }
  const std::shared_ptr<tirsane::TabControl>& Inspector() const { return inspector_; }
  const std::shared_ptr<tirsane::TabControl>& LowerPanel() const { return lower_; }
  const std::shared_ptr<ActivityNotebookBody>& NotebookBody() const { return notebookBody_; }
  const std::shared_ptr<tirsane::FactsGrid>& InputOutputFacts() const { return ioFacts_; }
  const std::shared_ptr<tirsane::FactsGrid>& SettingsFacts() const { return settingsFacts_; }
  const std::shared_ptr<tirsane::FactsGrid>& ParameterFacts() const { return parameterFacts_; }
  const std::shared_ptr<tirsane::TextBlock>& Validation() const { return validation_; }

  void Layout() override;
  void OnDraw(tirsane::gfx::Canvas& canvas) override;

 private:
  void BuildMenu();
  void Edit(const std::function<void(GraphEditor&)>& change);
  void DeleteSelected();
  void ForEachCell(const std::function<void(tirsane::NotebookCell&)>& action);

  std::shared_ptr<tirsane::TextBlock> caption_;
  std::shared_ptr<tirsane::TextBlock> title_;
  std::shared_ptr<tirsane::TextBlock> emptyNote_;
  std::vector<std::shared_ptr<tirsane::TextBlock>> paletteRows_;
  std::shared_ptr<tirsane::Button> askChat_;
  std::shared_ptr<tirsane::Button> undo_;
  std::shared_ptr<tirsane::Button> redo_;
  std::shared_ptr<tirsane::Button> zoomOut_;
  std::shared_ptr<tirsane::Button> zoomIn_;
  std::shared_ptr<tirsane::Button> fit_;
  std::shared_ptr<tirsane::TextBlock> zoomLabel_;
  std::shared_ptr<PipelineFlow> flow_;
  std::shared_ptr<tirsane::ScrollView> scroll_;
  std::shared_ptr<tirsane::Button> collapse_;
  std::shared_ptr<tirsane::Button> paletteToggle_;
  std::shared_ptr<tirsane::TabControl> inspector_;
  std::shared_ptr<tirsane::TabControl> lower_;
  std::shared_ptr<ActivityNotebookBody> notebookBody_;
  std::shared_ptr<tirsane::FactsGrid> ioFacts_;
  std::shared_ptr<tirsane::FactsGrid> settingsFacts_;
  std::shared_ptr<tirsane::FactsGrid> parameterFacts_;
  std::shared_ptr<tirsane::TextBlock> variables_;
  std::shared_ptr<tirsane::TextBlock> validation_;
  std::map<std::string, std::vector<std::shared_ptr<tirsane::NotebookCell>>> cells_;
  // The activity whose cells the notebook shows; the initial value matches no activity and no absence.
  std::optional<std::string> notebookId_ = std::string(" unbound");
  std::unique_ptr<GraphEditor> editor_;
  std::optional<PipelineDetail> detail_;
  std::optional<std::string> shownPipeline_;
  bool inspectorCollapsed_ = false;
  bool paletteOpened_ = false;
  bool rebinding_ = false;
  float collapseWidth_ = 0;
  base::Event<std::optional<std::string>> askChatRequested_;
  base::Event<> triggerRequested_;
  base::Event<PipelineGraph> graphEdited_;
  std::vector<base::EventSubscription> subscriptions_;
};

}  // namespace modules::datafactory
