#include "modules/accounting/screens/shared/SearchListPage.h"

#include "markup/frames/MainViewFrame.h"
#include "modules/accounting/screens/shared/ListPageParts.h"
#include "tirsane/controls/SearchBox.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/FilterStrip.h"
#include "tirsane/data/FootStrip.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::accounting {

SearchListPage::SearchListPage(std::vector<std::string> segments, std::string searchPlaceholder)
    : filter_(std::make_shared<tirsane::FilterStrip>()),
      grid_(std::make_shared<tirsane::DataGrid>()),
      foot_(std::make_shared<tirsane::FootStrip>()) {
  ListPageParts::Prepare(*filter_, grid_, *foot_, std::move(segments), std::move(searchPlaceholder),
                         FilterChanged, subscriptions_);
  frame_ = ListPageParts::Frame(*this, grid_, foot_, filter_);
}

SearchListPage::~SearchListPage() = default;

std::string SearchListPage::Query() const {
  return filter_->Search()->Text();
}

void SearchListPage::Layout() {
  ListPageParts::ApplyBreakpoint(*frame_, collapseWidth_, Bounds().Width());
  Grid::Layout();
  if (frame_->FitRows()) Grid::Layout();
}

}  // namespace modules::accounting
