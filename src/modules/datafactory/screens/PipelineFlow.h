#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "modules/datafactory/contracts/PipelineGraph.h"
#include "tirsane/gfx/Point.h"
#include "tirsane/gfx/Rect.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {
class TextBox;
}

namespace modules::datafactory {

// One pipeline's flow drawn top to bottom: the trigger chip, then each column of the flow layout as a
// centred row of activity cards, each with a round insert button above it. It changes nothing itself:
// clicks and the rename box leave as events, and the builder hands the new graph back.
class PipelineFlow : public tirsane::UiElement {
 public:
  // An activity id with the rectangle it occupies, in scene coordinates.
  struct Area {
    std::string Id;
    tirsane::gfx::Rect Rect;
  };

  static constexpr float MinZoom = 25;
  static constexpr float MaxZoom = 400;
  static constexpr float ZoomStep = 25;

  PipelineFlow();
  ~PipelineFlow() override;

  const std::optional<PipelineGraph>& Graph() const { return graph_; }
  void SetGraph(std::optional<PipelineGraph> graph);
  const std::optional<std::string>& SelectedId() const { return selectedId_; }
  const std::optional<std::string>& RenamingId() const { return renamingId_; }
  void SetRenamingId(std::optional<std::string> id) { Assign(renamingId_, std::move(id)); }
  float Zoom() const { return zoom_; }
  // Kept within 25 and 400.
  void SetZoom(float zoom);
  const std::shared_ptr<tirsane::TextBox>& RenameBox() const { return renameBox_; }

  // From the last layout, in drawing order.
  const std::vector<Area>& CardAreas() const { return cards_; }
  const std::vector<Area>& InsertAreas() const { return inserts_; }
  const tirsane::gfx::Rect& ChipArea() const { return chip_; }
  // The height the flow needs below its top: its last row's bottom plus 16 (the chip's alone without
  // rows, nothing without a graph). It does not depend on the width.
  float ExtentHeight();

  // Nothing when unchanged; otherwise raises SelectionChanged and lays out again.
  void Select(std::optional<std::string> id);
  // Opens the rename box over the activity's card; nothing for an id without activity.
  void BeginRename(const std::string& id);
  void ZoomIn();
  void ZoomOut();

  base::Event<std::optional<std::string>>& SelectionChanged() { return selectionChanged_; }
  base::Event<std::string>& InsertRequested() { return insertRequested_; }
  base::Event<std::string, std::string>& RenameCommitted() { return renameCommitted_; }
  base::Event<>& TriggerRequested() { return triggerRequested_; }

  void Layout() override;
  void OnDraw(tirsane::gfx::Canvas& canvas) override;
  void OnPointerDown(const tirsane::PointerEvent& e) override;
  void OnClick() override;

 private:
  // The layout relative to the element's top and horizontal centre; rebuilt only when the graph,
  // the zoom or the width changed.
  struct Plan {
    std::vector<Area> Cards;
    std::vector<Area> Inserts;
    float Extent = 0;
  };
  const Plan& CurrentPlan();
  void Submit();

  std::optional<PipelineGraph> graph_;
  std::optional<std::string> selectedId_;
  std::optional<std::string> renamingId_;
  float zoom_ = 100;
  std::shared_ptr<tirsane::TextBox> renameBox_;
  std::vector<Area> cards_;
  std::vector<Area> inserts_;
  tirsane::gfx::Rect chip_;
  tirsane::gfx::Point lastPress_;
  Plan plan_;
  std::uint64_t graphVersion_ = 0;
  std::optional<std::uint64_t> planVersion_;
  float planZoom_ = 0;
  base::Event<std::optional<std::string>> selectionChanged_;
  base::Event<std::string> insertRequested_;
  base::Event<std::string, std::string> renameCommitted_;
  base::Event<> triggerRequested_;
  base::EventSubscription submitted_;
};

}  // namespace modules::datafactory
