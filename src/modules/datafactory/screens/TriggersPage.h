#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Task.h"
#include "modules/datafactory/contracts/TriggerDetail.h"
#include "modules/datafactory/contracts/TriggerSummary.h"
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

class TriggerService;

// The Triggers destination: every trigger with what it starts and when it fires next, and a blade that
// starts, stops, edits and deletes the selected one through events.
class TriggersPage : public tirsane::Grid, public tirsane::ICollapseAware {
 public:
  explicit TriggersPage(std::shared_ptr<TriggerService> triggers);
  ~TriggersPage() override;

  // Reloads the list, keeps the selection by id, then binds the blade.
  base::Task<> RefreshAsync(base::CancellationToken cancellation = {});
  // Shows the selected trigger; shown only while it is still the one selected.
  base::Task<> BindDetailAsync(base::CancellationToken cancellation = {});
  void SetCollapseWidth(float width) override { Assign(collapseWidth_, width); }

  // "Schedule" … "File arrived".
  static std::string KindLabel(TriggerKind kind);
  // The pipelines it starts, or "nothing".
  static std::string Starts(const TriggerSummary& trigger);

  base::Event<>& SelectionChanged() { return selectionChanged_; }
  base::Event<TriggerSummary>& ToggleRequested() { return toggleRequested_; }
  // None for a new trigger.
  base::Event<std::optional<TriggerSummary>>& EditRequested() { return editRequested_; }
  base::Event<TriggerSummary>& DeleteRequested() { return deleteRequested_; }

  const std::shared_ptr<markup::MainViewFrame>& Frame() const { return frame_; }
  const std::shared_ptr<tirsane::DataGrid>& List() const { return grid_; }
  std::optional<TriggerSummary> Selected() const;
  bool SelectById(const std::string& id);
  const BladeView& Blade() const { return blade_; }
  const std::string& Counts() const { return counts_; }

  void Layout() override;

 private:
  void ShowSelection(const std::optional<TriggerSummary>& trigger, const std::optional<TriggerDetail>& detail,
                     const std::optional<std::string>& watches);

  std::shared_ptr<TriggerService> triggers_;
  std::shared_ptr<tirsane::FilterStrip> filter_;
  std::shared_ptr<tirsane::DataGrid> grid_;
  std::shared_ptr<tirsane::FootStrip> foot_;
  std::shared_ptr<markup::MainViewFrame> frame_;
  std::vector<TriggerSummary> rows_;
  BladeView blade_;
  std::string counts_;
  float collapseWidth_ = 0;
  tirsane::LoadTicket refreshes_;
  std::vector<base::EventSubscription> subscriptions_;
  base::Event<> selectionChanged_;
  base::Event<TriggerSummary> toggleRequested_;
  base::Event<std::optional<TriggerSummary>> editRequested_;
  base::Event<TriggerSummary> deleteRequested_;
};

}  // namespace modules::datafactory
