/*
 * Joins a filter strip, a list and a foot into one framed page and keeps the header and blade in
 * step with what was last read. The strip and foot exist from construction, but the frame is made
 * in BuildFrame, so Route, ShowRead, ShowNoSelection and Layout must come after it. Handlers live
 * in subscriptions_ and end with the page. countText_ is written by the derived list before
 * ShowRead or ShowNoSelection reads it.
 */
#include "markup/frames/SearchListFrame.h"

#include "markup/frames/BladeAction.h"
#include "markup/frames/ListHeader.h"
#include "markup/frames/MainViewFrame.h"
#include "tirsane/controls/CommandBar.h"
#include "tirsane/controls/SearchBox.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/FilterStrip.h"
#include "tirsane/data/FootStrip.h"

namespace markup {

SearchListFrame::SearchListFrame()
    : filter_(std::make_shared<tirsane::FilterStrip>()), foot_(std::make_shared<tirsane::FootStrip>()) {}

SearchListFrame::~SearchListFrame() = default;

void SearchListFrame::FillStrip(std::vector<std::string> segments, std::string searchPlaceholder) {
  filter_->Segments()->Items() = std::move(segments);
  // Selected before the handlers below are attached, so the initial choice does not raise
  // FilterChanged.
  filter_->Segments()->SetSelectedIndex(0);
  filter_->Search()->SetPlaceholder(std::move(searchPlaceholder));
  subscriptions_.push_back(filter_->Segments()->SelectionChanged.SubscribeScoped([this](int) {
    CheckDrawThread();
    FilterChanged.Invoke();
  }));
  subscriptions_.push_back(filter_->Search()->SearchRequested.SubscribeScoped([this](const std::string&) {
    CheckDrawThread();
    FilterChanged.Invoke();
  }));
}

void SearchListFrame::FillSlot(tirsane::UiElement& list) {
  list.SetWidthUnit(tirsane::SizeUnit::Percent);
  list.SetHeightUnit(tirsane::SizeUnit::Percent);
  // With both units set to percent, 100 by 100 means the whole slot, not a fixed size.
  list.SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 100, 100));
}

void SearchListFrame::BuildFrame(const std::shared_ptr<tirsane::UiElement>& list,
                                 const std::shared_ptr<tirsane::DataGrid>& grid) {
  foot_->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 0, 34));
  // A list without a grid, such as a tree, passes null and leaves the foot unbound.
  if (grid) foot_->SetGrid(grid);
  foot_->SetSelectedNoun("selected");
  frame_ = MainViewFrame::Build(list, foot_, filter_);
  // Actions that do not fit flow onto further rows instead of into an overflow menu.
  if (auto bar = frame_->BladeActions()) bar->SetWrap(true);
  SetRows({tirsane::GridLength::Star(1)});
  SetColumns({tirsane::GridLength::Star(1)});
  SetRowSpacing(0);
  SetColumnSpacing(0);
  Add(frame_->Frame()->Root(), 0, 0);
}

std::string SearchListFrame::Query() const {
  return filter_->Search()->Text();
}

int SearchListFrame::SegmentIndex() const {
  return filter_->Segments()->SelectedIndex();
}

void SearchListFrame::Route(std::function<void()> primary, std::function<void(const std::string&)> action) {
  if (primary) subscriptions_.push_back(frame_->PrimaryInvoked.SubscribeScoped(std::move(primary)));
  if (action) subscriptions_.push_back(frame_->ActionInvoked.SubscribeScoped(std::move(action)));
}

void SearchListFrame::ShowRead(std::string_view title) {
  // The count goes out before BindDetail, which may replace the blade's content; layout comes last
  // so that it measures what binding left there.
  frame_->ShowHeader(title, countText_);
  BladeEmpty::Recount(frame_.get(), countText_);
  BindDetail();
  Layout();
}

// Both ShowNoSelection overloads end here, so the facts and actions of the record shown before do
// not stay under the empty state.
void SearchListFrame::ClearBlade() {
  const std::vector<MainViewFrame::Fact> noFacts;
  const std::vector<BladeAction> noActions;
  frame_->ShowSections(&noFacts);
  frame_->ShowActions(&noActions);
}

void SearchListFrame::ShowNoSelection(const MainViewContract& contract) {
  BladeEmpty::Show(frame_.get(), &contract, countText_);
  ClearBlade();
}

void SearchListFrame::ShowNoSelection(std::string_view title, std::string_view singular) {
  BladeEmpty::Show(frame_.get(), title, singular, countText_);
  ClearBlade();
}

void SearchListFrame::Layout() {
  // A collapse width above 0 wins over the page's own width: 600 on a page 900 wide picks the
  // breakpoint for 600, while the default 0 picks the one for 900.
  frame_->Frame()->ApplyBreakpoint(
      PatternFrameV2::BreakpointFor(collapseWidth_ > 0 ? collapseWidth_ : Bounds().Width()));
  Grid::Layout();
  // FitRows works on a finished layout; when it reports a change the grid is laid out once more,
  // and not repeated after that.
  if (frame_->FitRows()) Grid::Layout();
}

}  // namespace markup
