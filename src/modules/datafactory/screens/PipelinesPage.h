#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Task.h"
#include "base/TimeSpan.h"
#include "modules/datafactory/contracts/PipelineDetail.h"
#include "modules/datafactory/contracts/PipelineFilter.h"
#include "modules/datafactory/contracts/PipelineSummary.h"
#include "modules/datafactory/screens/BladeView.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/scene/ICollapseAware.h"
#include "tirsane/scene/LoadTicket.h"

namespace markup {
class MainViewFrame;
}
namespace tirsane {
class DataGrid;
class FilterStrip;
class FootStrip;
}  // namespace tirsane

namespace modules::datafactory {

class PipelineService;

// The Pipelines destination: the install's pipelines filtered by state, trigger and text, and a blade
// with the selected pipeline's facts and actions. Everything that leads elsewhere leaves as an event.
class PipelinesPage : public tirsane::Grid, public tirsane::ICollapseAware {
 public:
  explicit PipelinesPage(std::shared_ptr<PipelineService> pipelines);
  ~PipelinesPage() override;

  // Reloads the list with the current filter, keeps the selection by id, then binds the blade. A
  // refresh overtaken by a later one leaves the grid to it.
  base::Task<> RefreshAsync(base::CancellationToken cancellation = {});
  // Selects and scrolls to the row with exactly that id; false when it is not listed.
  bool SelectById(const std::string& id);
  // Reads the selected pipeline's facts into the blade; shown only while it is still the one selected.
  base::Task<> BindDetailAsync(base::CancellationToken cancellation = {});
  PipelineFilter CurrentFilter() const;
  void SetCollapseWidth(float width) override { Assign(collapseWidth_, width); }

  // "—", "45s", "2m 05s".
  static std::string DurationText(const std::optional<base::TimeSpan>& duration);

  base::Event<PipelineSummary>& BuilderRequested() { return builderRequested_; }
  base::Event<>& NewPipelineRequested() { return newPipelineRequested_; }
  base::Event<PipelineSummary>& DeleteRequested() { return deleteRequested_; }
  base::Event<PipelineSummary>& TriggerNowRequested() { return triggerNowRequested_; }
  base::Event<>& RunsRequested() { return runsRequested_; }
  base::Event<>& PublishAllRequested() { return publishAllRequested_; }
  base::Event<>& FilterChanged() { return filterChanged_; }
  base::Event<>& SelectionChanged() { return selectionChanged_; }

  const std::shared_ptr<markup::MainViewFrame>& Frame() const { return frame_; }
  const std::shared_ptr<tirsane::DataGrid>& List() const { return grid_; }
  const std::shared_ptr<tirsane::FilterStrip>& Filters() const { return filter_; }
  const std::vector<PipelineSummary>& Rows() const { return rows_; }
  std::optional<PipelineSummary> Selected() const;
  const BladeView& Blade() const { return blade_; }
  // The header's counts text of the last refresh.
  const std::string& Counts() const { return counts_; }

  void Layout() override;

 private:
  void BuildColumns();
  void BuildRowMenu();
  void ShowSelection(const std::optional<PipelineSummary>& summary,
                     const std::optional<PipelineDetail>& detail);
  void ApplyCollapse(float width);
  // Raises the event with the selected pipeline, when there is one and `allowed` lets it.
  void WithSelected(base::Event<PipelineSummary>& event, bool unlessPaused = false);

  std::shared_ptr<PipelineService> pipelines_;
  std::shared_ptr<tirsane::FilterStrip> filter_;
  std::shared_ptr<tirsane::DataGrid> grid_;
  std::shared_ptr<tirsane::FootStrip> foot_;
  std::shared_ptr<markup::MainViewFrame> frame_;
  std::vector<PipelineSummary> rows_;
  BladeView blade_;
  std::string counts_;
  float collapseWidth_ = 0;
  tirsane::LoadTicket refreshes_;
  tirsane::LoadTicket details_;
  std::vector<base::EventSubscription> subscriptions_;
  base::Event<PipelineSummary> builderRequested_;
  base::Event<> newPipelineRequested_;
  base::Event<PipelineSummary> deleteRequested_;
  base::Event<PipelineSummary> triggerNowRequested_;
  base::Event<> runsRequested_;
  base::Event<> publishAllRequested_;
  base::Event<> filterChanged_;
  base::Event<> selectionChanged_;
};

}  // namespace modules::datafactory
