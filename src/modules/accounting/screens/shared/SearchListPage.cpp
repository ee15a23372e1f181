#include "modules/accounting/screens/shared/SearchListPage.h"

#include "tirsane/data/DataGrid.h"

namespace modules::accounting {

SearchListPage::SearchListPage(std::vector<std::string> segments, std::string searchPlaceholder)
    : grid_(std::make_shared<tirsane::DataGrid>()) {
  FillStrip(std::move(segments), std::move(searchPlaceholder));
  FillSlot(*grid_);
  BuildFrame(grid_, grid_);
}

SearchListPage::~SearchListPage() = default;

}  // namespace modules::accounting
