#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "modules/communications/contracts/Message.h"
#include "modules/communications/services/OverviewRecords.h"
#include "tirsane/scene/ICollapseAware.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
namespace charts {
class BarChart;
}
class Button;
class Card;
class DataGrid;
class DataGridColumn;
class FactsGrid;
class Grid;
class InfoBar;
class SegmentedControl;
class TextBlock;
}  // namespace tirsane

namespace modules::communications {

class AttentionRow;
class Tile;

// The "Overview" destination: the traffic of a day, week or month as counter tiles, a bar chart of
// accepted messages, the latest messages, what needs attention and the traffic by module. It draws
// what its owner hands to Show and asks for everything else through its events. Lays itself out by
// hand: one column below 1100 wide, two from there.
class OverviewPage : public tirsane::Panel, public tirsane::ICollapseAware {
 public:
  using MessageSelector = std::function<std::string(const Message&)>;

  OverviewPage();
  ~OverviewPage() override;

  void Show(const Overview& overview);
  // A page that never had an overview says in its own body why it is empty: nothing could be read.
  void ShowUnreadable(const std::string& why);
  // "12 accepted in this window", with " · 2 needing attention" when there is something.
  static std::string Subhead(const Overview& overview);
  // A fixed-width column of the latest grid over a message.
  static std::shared_ptr<tirsane::DataGridColumn> Column(std::string id, std::string header, float width,
                                                         MessageSelector selector);

  void SetCollapseWidth(float width) override { Assign(collapseWidth_, width); }
  void Layout() override;

  const Overview& Shown() const { return shown_; }
  const std::shared_ptr<tirsane::TextBlock>& Title() const { return title_; }
  const std::shared_ptr<tirsane::TextBlock>& SubheadBlock() const { return subhead_; }
  const std::shared_ptr<tirsane::SegmentedControl>& PeriodSwitch() const { return period_; }
  const std::shared_ptr<tirsane::Button>& ComposeButton() const { return compose_; }
  const std::shared_ptr<tirsane::InfoBar>& WarningBar() const { return warning_; }
  const std::shared_ptr<tirsane::Button>& ChannelsButton() const { return channels_; }
  const std::shared_ptr<tirsane::charts::BarChart>& Chart() const { return chart_; }
  const std::shared_ptr<tirsane::TextBlock>& ChartCaption() const { return caption_; }
  const std::shared_ptr<tirsane::DataGrid>& Latest() const { return latest_; }
  const std::shared_ptr<tirsane::Button>& OpenLogButton() const { return openLog_; }
  const std::shared_ptr<tirsane::Card>& AttentionCard() const { return attentionCard_; }
  const std::shared_ptr<tirsane::Card>& ModulesCard() const { return modulesCard_; }
  const std::shared_ptr<tirsane::FactsGrid>& ModuleFacts() const { return moduleFacts_; }
  const std::vector<std::shared_ptr<Tile>>& Tiles() const { return tiles_; }
  const std::vector<std::shared_ptr<AttentionRow>>& AttentionRows() const { return attentionRows_; }

  base::Event<Period> PeriodChanged;
  base::Event<> ComposeRequested;
  // A rail destination by its label.
  base::Event<std::string> NavigateRequested;
  base::Event<Message> MessageOpened;

 private:
  // Each block lays out at (x, y) in a column `width` wide and moves y below itself.
  void LayoutChart(float x, float& y, float width, float remaining);
  void LayoutModules(float x, float& y, float width, float pageWidth);
  void LayoutLatest(float x, float& y, float width);

  std::shared_ptr<tirsane::TextBlock> title_;
  std::shared_ptr<tirsane::TextBlock> subhead_;
  std::shared_ptr<tirsane::SegmentedControl> period_;
  std::shared_ptr<tirsane::Button> compose_;
  std::shared_ptr<tirsane::InfoBar> warning_;
  std::shared_ptr<tirsane::Button> channels_;
  std::shared_ptr<tirsane::charts::BarChart> chart_;
  std::shared_ptr<tirsane::TextBlock> caption_;
  std::shared_ptr<tirsane::DataGrid> latest_;
  std::shared_ptr<tirsane::Button> openLog_;
  std::shared_ptr<tirsane::Card> attentionCard_;
  std::shared_ptr<tirsane::Grid> attentionGrid_;
  std::shared_ptr<tirsane::Card> modulesCard_;
  std::shared_ptr<tirsane::FactsGrid> moduleFacts_;
  std::vector<std::shared_ptr<Tile>> tiles_;
  std::vector<std::shared_ptr<AttentionRow>> attentionRows_;
  std::vector<base::EventSubscription> attentionSubscriptions_;
  bool hasAttention_ = false;
  Overview shown_ = Overview::Empty();
  bool read_ = false;
  float collapseWidth_ = 0;
};

}  // namespace modules::communications
