#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Event.h"
#include "modules/monitor/contracts/FaultCounts.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/scene/ICollapseAware.h"

namespace markup {
class WorkbenchFrame;
}
namespace tirsane {
class Button;
}

namespace modules::monitor {

class OverviewSurface;

// The overview page: the surface in a workbench frame with "All faults" in the frame's foot.
class OverviewPage : public tirsane::Grid, public tirsane::ICollapseAware {
 public:
  OverviewPage();
  ~OverviewPage() override;

  // The surface's figures and the header's "N open · N critical · N apps".
  void Show(const FaultCounts& counts);

  // Raised with no app when "All faults" is clicked.
  base::Event<std::optional<std::string>> FaultsRequested;
  // The surface's app picker changed.
  base::Event<std::optional<std::string>> AppFilterChanged;

  void SetCollapseWidth(float width) override { Assign(collapseWidth_, width); }
  void Layout() override;

  const std::shared_ptr<OverviewSurface>& Surface() const { return surface_; }
  const std::shared_ptr<markup::WorkbenchFrame>& Frame() const { return frame_; }
  const std::shared_ptr<tirsane::Button>& AllFaults() const { return allFaults_; }

 private:
  class FootContainer;

  std::shared_ptr<OverviewSurface> surface_;
  std::shared_ptr<tirsane::Button> allFaults_;
  std::shared_ptr<FootContainer> foot_;
  std::shared_ptr<markup::WorkbenchFrame> frame_;
  float collapseWidth_ = 0;
  base::EventSubscription clicked_;
  base::EventSubscription appChanged_;
};

}  // namespace modules::monitor
