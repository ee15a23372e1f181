#include "modules/accounting/screens/shared/ListPageParts.h"

#include "markup/frames/MainViewFrame.h"
#include "modules/accounting/screens/shared/ListHeader.h"
#include "tirsane/controls/SearchBox.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/FilterStrip.h"
#include "tirsane/data/FootStrip.h"
#include "tirsane/layout/Grid.h"

namespace modules::accounting {

void ListPageParts::Prepare(tirsane::FilterStrip& filter, const std::shared_ptr<tirsane::DataGrid>& grid,
                            tirsane::FootStrip& foot, std::vector<std::string> segments,
                            std::string searchPlaceholder, const base::Event<>& filterChanged,
                            std::vector<base::EventSubscription>& into) {
  filter.Segments()->Items() = std::move(segments);
  filter.Segments()->SetSelectedIndex(0);
  filter.Search()->SetPlaceholder(std::move(searchPlaceholder));
  const base::Event<>* changed = &filterChanged;
  into.push_back(filter.Segments()->SelectionChanged.SubscribeScoped([changed](int) { changed->Invoke(); }));
  into.push_back(
      filter.Search()->SearchRequested.SubscribeScoped([changed](const std::string&) { changed->Invoke(); }));
  grid->SetWidthUnit(tirsane::SizeUnit::Percent);
  grid->SetHeightUnit(tirsane::SizeUnit::Percent);
  grid->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 100, 100));
  foot.SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 0, 34));
  foot.SetGrid(grid);
  foot.SetSelectedNoun("selected");
}

std::shared_ptr<markup::MainViewFrame> ListPageParts::Frame(
    tirsane::Grid& page, const std::shared_ptr<tirsane::UiElement>& list,
    const std::shared_ptr<tirsane::FootStrip>& foot, const std::shared_ptr<tirsane::FilterStrip>& filter) {
  auto frame = markup::MainViewFrame::Build(list, foot, filter);
  BladeBar::Wrapped(frame.get());
  page.SetRows({tirsane::GridLength::Star(1)});
  page.SetColumns({tirsane::GridLength::Star(1)});
  page.SetRowSpacing(0);
  page.SetColumnSpacing(0);
  page.Add(frame->Frame()->Root(), 0, 0);
  return frame;
}

void ListPageParts::ApplyBreakpoint(markup::MainViewFrame& frame, float collapseWidth, float ownWidth) {
  frame.Frame()->ApplyBreakpoint(
      markup::PatternFrameV2::BreakpointFor(collapseWidth > 0 ? collapseWidth : ownWidth));
}

}  // namespace modules::accounting
