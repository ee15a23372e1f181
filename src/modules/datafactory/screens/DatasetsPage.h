#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/datafactory/contracts/DatasetDetail.h"
#include "modules/datafactory/contracts/DatasetFilter.h"
#include "modules/datafactory/contracts/DatasetSummary.h"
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

class DatasetService;

// The Datasets destination: the datasets by freshness and search, and a blade with the selected one's
// facts, where it is used and whether its schema drifted.
class DatasetsPage : public tirsane::Grid, public tirsane::ICollapseAware {
 public:
  explicit DatasetsPage(std::shared_ptr<DatasetService> datasets);
  ~DatasetsPage() override;

  // All, Fresh or Stale from the selected segment; All while none is selected.
  DatasetFilter CurrentFilter() const;
  // Reloads the rows, keeps the selection by id, then binds the blade.
  base::Task<> RefreshAsync(base::CancellationToken cancellation = {});
  // Shows the selected dataset; shown only while it is still the one selected.
  base::Task<> BindDetailAsync(base::CancellationToken cancellation = {});
  void SetCollapseWidth(float width) override { Assign(collapseWidth_, width); }

  static std::string FreshnessName(Freshness freshness);

  base::Event<>& FilterChanged() { return filterChanged_; }
  base::Event<>& SelectionChanged() { return selectionChanged_; }
  base::Event<std::string>& OpenSchemaRequested() { return openSchemaRequested_; }
  base::Event<>& LinkSourceRequested() { return linkSourceRequested_; }

  const std::shared_ptr<markup::MainViewFrame>& Frame() const { return frame_; }
  const std::shared_ptr<tirsane::FilterStrip>& Filters() const { return filter_; }
  const std::shared_ptr<tirsane::DataGrid>& List() const { return grid_; }
  const std::shared_ptr<tirsane::FootStrip>& Foot() const { return foot_; }
  const std::vector<DatasetSummary>& Rows() const { return rows_; }
  bool InstallHoldsDatasets() const { return holdsAny_; }
  std::optional<DatasetSummary> Selected() const;
  bool SelectById(const std::string& id);
  const BladeView& Blade() const { return blade_; }
  const std::string& Counts() const { return counts_; }

  void Layout() override;

 private:
  void ShowSelection(const std::optional<DatasetSummary>& summary, const std::optional<DatasetDetail>& detail,
                     const base::wire::List<std::string>& usedIn);

  std::shared_ptr<DatasetService> datasets_;
  std::shared_ptr<tirsane::FilterStrip> filter_;
  std::shared_ptr<tirsane::DataGrid> grid_;
  std::shared_ptr<tirsane::FootStrip> foot_;
  std::shared_ptr<markup::MainViewFrame> frame_;
  std::vector<DatasetSummary> rows_;
  bool holdsAny_ = false;
  BladeView blade_;
  std::string counts_;
  float collapseWidth_ = 0;
  tirsane::LoadTicket refreshes_;
  std::vector<base::EventSubscription> subscriptions_;
  base::Event<> filterChanged_;
  base::Event<> selectionChanged_;
  base::Event<std::string> openSchemaRequested_;
  base::Event<> linkSourceRequested_;
};

}  // namespace modules::datafactory
