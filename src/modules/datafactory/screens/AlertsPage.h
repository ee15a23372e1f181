#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Task.h"
#include "modules/datafactory/contracts/Alert.h"
#include "modules/datafactory/contracts/AlertFilter.h"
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

class AlertService;

// The Alerts destination: the install's alerts by Firing, Acknowledged or All, and a blade that says why
// the selected one fired and asks for it to be acknowledged or its target opened. The module does the
// work; the page only shows and asks.
class AlertsPage : public tirsane::Grid, public tirsane::ICollapseAware {
 public:
  explicit AlertsPage(std::shared_ptr<AlertService> alerts);
  ~AlertsPage() override;

  // The selected segment; Firing while none is selected.
  AlertFilter CurrentFilter() const;
  // Reloads the alerts for the filter, keeps the selection by id and shows its blade.
  base::Task<> RefreshAsync(base::CancellationToken cancellation = {});
  // The blade for the grid's selected row.
  void ShowSelection();
  void SetCollapseWidth(float width) override { Assign(collapseWidth_, width); }

  // "1 alert", "1,500 alerts".
  static std::string Plural(std::size_t count);
  static std::string SeverityName(AlertSeverity severity);

  base::Event<>& FilterChanged() { return filterChanged_; }
  base::Event<>& SelectionChanged() { return selectionChanged_; }
  base::Event<Alert>& AcknowledgeRequested() { return acknowledgeRequested_; }
  base::Event<Alert>& OpenTargetRequested() { return openTargetRequested_; }

  const std::shared_ptr<markup::MainViewFrame>& Frame() const { return frame_; }
  const std::shared_ptr<tirsane::FilterStrip>& Filters() const { return filter_; }
  const std::shared_ptr<tirsane::DataGrid>& List() const { return grid_; }
  const std::vector<Alert>& Alerts() const { return alerts_; }
  std::optional<Alert> Selected() const;
  bool SelectById(const std::string& id);
  const BladeView& Blade() const { return blade_; }
  const std::string& Counts() const { return counts_; }

  void Layout() override;

 private:
  std::shared_ptr<AlertService> service_;
  std::shared_ptr<tirsane::FilterStrip> filter_;
  std::shared_ptr<tirsane::DataGrid> grid_;
  std::shared_ptr<tirsane::FootStrip> foot_;
  std::shared_ptr<markup::MainViewFrame> frame_;
  std::vector<Alert> alerts_;
  BladeView blade_;
  std::string counts_;
  float collapseWidth_ = 0;
  tirsane::LoadTicket refreshes_;
  std::vector<base::EventSubscription> subscriptions_;
  base::Event<> filterChanged_;
  base::Event<> selectionChanged_;
  base::Event<Alert> acknowledgeRequested_;
  base::Event<Alert> openTargetRequested_;
};

}  // namespace modules::datafactory
