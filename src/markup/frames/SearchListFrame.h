#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "base/Task.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/scene/ICollapseAware.h"
#include "tirsane/scene/LoadTicket.h"

namespace tirsane {
class DataGrid;
class FilterStrip;
class FootStrip;
class FrameDispatcher;
class UiElement;
}  // namespace tirsane

namespace markup {

class MainViewContract;
class MainViewFrame;

// A list page laid out by hand rather than from a view contract: a filter strip (segments, a search)
// over a list (a grid, a tree, or a body around one) with its foot, in a list-and-blade frame that fills
// the page and whose breakpoint follows the collapse width. Its reads go through one latest-load guard,
// and the count of the last read stands beside the title and in the blade's empty state.
class SearchListFrame : public tirsane::Grid, public tirsane::ICollapseAware {
 public:
  ~SearchListFrame() override;

  void SetDispatcher(std::shared_ptr<tirsane::FrameDispatcher> dispatcher) {
    Assign(dispatcher_, std::move(dispatcher));
  }
  void SetCollapseWidth(float width) override { Assign(collapseWidth_, width); }

  const std::shared_ptr<MainViewFrame>& Frame() const { return frame_; }
  const std::shared_ptr<tirsane::FilterStrip>& Filters() const { return filter_; }
  const std::shared_ptr<tirsane::FootStrip>& Foot() const { return foot_; }
  const std::string& CountText() const { return countText_; }

  base::Event<> FilterChanged;

  // Shows the selected record in the blade; a list whose blade follows no selection binds nothing.
  virtual void BindDetail() {}
  void Layout() override;

 protected:
  SearchListFrame();

  // Fills the strip (first segment selected); a segment change or a search raises FilterChanged.
  void FillStrip(std::vector<std::string> segments, std::string searchPlaceholder);
  // Sizes a list to fill its slot.
  static void FillSlot(tirsane::UiElement& list);
  // Builds the frame over the list with a wrapping blade bar and makes it the page's one cell; the
  // foot counts the grid's rows where there is one.
  void BuildFrame(const std::shared_ptr<tirsane::UiElement>& list,
                  const std::shared_ptr<tirsane::DataGrid>& grid);
  // The search box's text.
  std::string Query() const;
  // The selected segment as the list's filter, from 0 to `last`.
  template <class Filter>
  Filter SegmentAs(int last) const {
    return static_cast<Filter>(std::clamp(SegmentIndex(), 0, last));
  }
  // Sends the header's create button and the blade's actions to the page; either may be none.
  void Route(std::function<void()> primary, std::function<void(const std::string&)> action);

  // Reads through the port and shows the answer only while this read is the latest one started.
  // Without the port the list stays as it is and reads nothing.
  template <class Port, class Read, class Show>
  base::Task<> Requery(const std::shared_ptr<Port>& port, Read read, Show show) {
    if (!port) return base::Task<>::CompletedTask();
    return requery_.RunAsync(std::move(read), dispatcher_, std::move(show));
  }
  // After a read: the count beside the title and in the blade's empty state where one shows, the
  // blade bound again and the page laid out.
  void ShowRead(std::string_view title);
  // Nothing selected: the empty state around the count, no facts and no actions.
  void ShowNoSelection(const MainViewContract& contract);
  void ShowNoSelection(std::string_view title, std::string_view singular);

  std::shared_ptr<tirsane::FrameDispatcher> dispatcher_;
  std::shared_ptr<tirsane::FilterStrip> filter_;
  std::shared_ptr<tirsane::FootStrip> foot_;
  std::shared_ptr<MainViewFrame> frame_;
  std::string countText_;
  std::vector<base::EventSubscription> subscriptions_;

 private:
  void ClearBlade();
  int SegmentIndex() const;

  float collapseWidth_ = 0;
  tirsane::LoadTicket requery_;
};

}  // namespace markup
