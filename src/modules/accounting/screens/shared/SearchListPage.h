#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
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
class FrameDispatcher;
}  // namespace tirsane

namespace modules::accounting {

// What the money lists share: a filter strip (segments, when the page has any, and a search) over a
// grid with its foot, in a list-and-blade frame whose breakpoint follows the collapse width.
class SearchListPage : public tirsane::Grid, public tirsane::ICollapseAware {
 public:
  ~SearchListPage() override;

  void SetDispatcher(std::shared_ptr<tirsane::FrameDispatcher> dispatcher) {
    dispatcher_ = std::move(dispatcher);
  }
  void SetCollapseWidth(float width) override { collapseWidth_ = width; }

  const std::shared_ptr<markup::MainViewFrame>& Frame() const { return frame_; }
  const std::shared_ptr<tirsane::DataGrid>& List() const { return grid_; }
  const std::shared_ptr<tirsane::FilterStrip>& Filters() const { return filter_; }
  const std::shared_ptr<tirsane::FootStrip>& Foot() const { return foot_; }
  const std::string& CountText() const { return countText_; }

  base::Event<> FilterChanged;

  void Layout() override;

 protected:
  SearchListPage(std::vector<std::string> segments, std::string searchPlaceholder);
  // The search box's text.
  std::string Query() const;

  std::shared_ptr<tirsane::FrameDispatcher> dispatcher_;
  std::shared_ptr<tirsane::FilterStrip> filter_;
  std::shared_ptr<tirsane::DataGrid> grid_;
  std::shared_ptr<tirsane::FootStrip> foot_;
  std::shared_ptr<markup::MainViewFrame> frame_;
  std::string countText_;
  float collapseWidth_ = 0;
  tirsane::LoadTicket requery_;
  std::vector<base::EventSubscription> subscriptions_;
};

}  // namespace modules::accounting
