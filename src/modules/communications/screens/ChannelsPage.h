#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/wire/Types.h"
#include "modules/communications/contracts/Channel.h"
#include "modules/communications/screens/FramedPage.h"

namespace tirsane {
class DataGrid;
class FootStrip;
class SegmentedControl;
class TextBlock;
}  // namespace tirsane

namespace modules::communications {

// The "Channels" destination: the install's channels by state with their current rate, the selected
// one in the blade, and the switch to turn it on or off. Shows the lists its owner hands it; a switch
// only asks.
class ChannelsPage : public FramedPage {
 public:
  // "All", "Sending", "Paused", "Off".
  static const std::vector<std::string>& FilterLabels();
  // "Sending" (tone 0), "Off" (1) or "Paused" (3).
  static std::pair<std::string, int> StateOf(const Channel& channel);
  // "1,234.6/min".
  static std::string RateText(const Channel& channel);

  ChannelsPage();
  ~ChannelsPage() override;

  // Replaces the channels, in the order given; a null list throws ArgumentNullException naming
  // "channels" and keeps the previous ones. The empty-state sentence shows only once a list was given.
  void Show(base::wire::List<Channel> channels);

  const base::wire::List<Channel>& Channels() const { return channels_; }
  const std::shared_ptr<tirsane::SegmentedControl>& Filters() const { return filters_; }
  const std::shared_ptr<tirsane::DataGrid>& Grid() const { return grid_; }
  const std::shared_ptr<tirsane::TextBlock>& EmptyText() const { return empty_; }
  const std::shared_ptr<tirsane::FootStrip>& Foot() const { return foot_; }

  base::Event<Channel, bool> EnabledChanged;
  base::Event<Channel> ConfigureRequested;

 private:
  void Refresh();
  void ShowSelection();
  const Channel* Selected() const;

  std::shared_ptr<tirsane::SegmentedControl> filters_;
  std::shared_ptr<tirsane::DataGrid> grid_;
  std::shared_ptr<tirsane::TextBlock> empty_;
  std::shared_ptr<tirsane::FootStrip> foot_;
  base::wire::List<Channel> channels_ = base::wire::EmptyList<Channel>();
  // Whether the install's list was ever shown.
  bool answered_ = false;
};

}  // namespace modules::communications
