#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Task.h"
#include "modules/datafactory/contracts/DataFreshness.h"
#include "modules/datafactory/contracts/LiveEvent.h"
#include "modules/datafactory/contracts/MonitoringStrip.h"
#include "modules/datafactory/contracts/RunSummary.h"
#include "tirsane/scene/ICollapseAware.h"
#include "tirsane/scene/LoadTicket.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class DataGrid;
class TabControl;
class TextBlock;
}  // namespace tirsane

namespace tirsane {
class ScrollView;
}

namespace modules::datafactory {

class MonitoringService;

// The operator's dashboard: today's figures in five tiles over the live feed, the runs, the datasets'
// freshness and two tabs this edition leaves empty.
class MonitoringPage : public tirsane::Panel, public tirsane::ICollapseAware {
 public:
  struct Tile {
    std::shared_ptr<tirsane::TextBlock> Label;
    std::shared_ptr<tirsane::TextBlock> Value;
  };

  explicit MonitoringPage(std::shared_ptr<MonitoringService> monitoring);
  ~MonitoringPage() override;

  // Reads the figures, the runs, the freshness and the feed, one after the other, then shows them all;
  // a failed read leaves the page as it was.
  base::Task<> RefreshAsync(std::int32_t servicesReachable, std::int32_t servicesTotal,
                            base::CancellationToken cancellation = {});
  // Selects the tab headed exactly `header`; false, and nothing changes, when none is.
  bool ShowTab(const std::string& header);
  float CollapseWidth() const { return collapseWidth_; }
  void SetCollapseWidth(float width) override { Assign(collapseWidth_, width); }

  // A row of the runs grid activated.
  base::Event<RunSummary>& OpenRunRequested() { return openRunRequested_; }

  const std::array<Tile, 5>& Tiles() const { return tiles_; }
  const std::shared_ptr<tirsane::TabControl>& Tabs() const { return tabs_; }
  const std::shared_ptr<tirsane::DataGrid>& Runs() const { return runs_; }
  const std::shared_ptr<tirsane::DataGrid>& Freshness() const { return freshness_; }
  const std::vector<std::shared_ptr<tirsane::TextBlock>>& FeedLines() const { return feedLines_; }

  void Layout() override;

 private:
  class LivePane;
  class QuietPane;

  void Fill(const MonitoringStrip& strip, std::int32_t servicesReachable, std::int32_t servicesTotal,
            const std::vector<RunSummary>& runs, const std::vector<DataFreshness>& freshness,
            const std::vector<LiveEvent>& feed);

  std::shared_ptr<MonitoringService> monitoring_;
  std::array<Tile, 5> tiles_;
  // Before the live pane, which lays these out.
  std::vector<std::shared_ptr<tirsane::TextBlock>> feedLines_;
  std::shared_ptr<tirsane::TabControl> tabs_;
  std::shared_ptr<LivePane> live_;
  // The feed scrolls in its tab: a long feed at a small window runs past the page's foot.
  std::shared_ptr<tirsane::ScrollView> liveScroll_;
  std::shared_ptr<tirsane::DataGrid> runs_;
  std::shared_ptr<tirsane::DataGrid> freshness_;
  float collapseWidth_ = 0;
  tirsane::LoadTicket refreshes_;
  std::vector<base::EventSubscription> subscriptions_;
  base::Event<RunSummary> openRunRequested_;
};

}  // namespace modules::datafactory
