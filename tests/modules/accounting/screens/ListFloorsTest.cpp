#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "modules/accounting/screens/AccountingScreenFakes.h"
#include "modules/accounting/screens/BookFakes.h"
#include "modules/accounting/screens/MoneyScreenFakes.h"
#include "modules/accounting/screens/documents/BillsPage.h"
#include "modules/accounting/screens/documents/InvoicesPage.h"
#include "modules/accounting/screens/parties/OrganizationsPage.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/DataGridColumn.h"

namespace accounting_screens_test {
namespace {

using tirsane::gfx::Rect;

// A list page and the column it is about (the party or the name).
struct FloorCase {
  const char* name;
  std::function<std::shared_ptr<tirsane::UiElement>()> page;
  std::function<std::shared_ptr<tirsane::DataGrid>(tirsane::UiElement&)> grid;
  const char* key;
};

template <class Page>
std::shared_ptr<tirsane::DataGrid> GridOf(tirsane::UiElement& page) {
  return static_cast<Page&>(page).List();
}

// The page widths the host leaves beside its rails with the blade open, in the standard window and in
// the small one, and a narrower one still: no column is ever under its floor, and what does not fit
// scrolls sideways instead.
TEST(ListFloorsTest, KeyColumnsKeepTheirFloorAndACrowdedListScrollsSideways) {
  auto host = std::make_shared<FakeHost>();
  auto bills = std::make_shared<FakeBills>();
  auto invoices = std::make_shared<FakeInvoices>();
  auto organizations = std::make_shared<FakeOrganizations>();
  const base::DateOnly today(2026, 3, 15);
  const std::vector<FloorCase> cases = {
      {"bills", [&] { return std::make_shared<BillsPage>(bills, bills, host, today); }, GridOf<BillsPage>,
       "vendor"},
      {"invoices", [&] { return std::make_shared<InvoicesPage>(invoices, invoices, host, today); },
       GridOf<InvoicesPage>, "customer"},
      {"organizations",
       [&] { return std::make_shared<OrganizationsPage>(organizations, organizations, host); },
       GridOf<OrganizationsPage>, "name"},
  };
  for (const FloorCase& c : cases) {
    for (float width : {1000.0f, 744.0f, 520.0f}) {
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(static_cast<int>(width)));
      auto page = c.page();
      tirsane::UiElement::Place(*page, Rect::FromXYWH(0, 0, width, 700));
      page->Layout();
      auto grid = c.grid(*page);
      const auto& columns = grid->VisibleColumns();
      const auto& widths = grid->ColumnWidths();
      ASSERT_EQ(columns.size(), widths.size());
      bool sawKey = false;
      for (std::size_t i = 0; i < columns.size(); ++i) {
        EXPECT_GE(widths[i], columns[i]->MinWidth) << columns[i]->Id;
        if (columns[i]->Id == c.key) {
          sawKey = true;
          EXPECT_GE(widths[i], 160.0f);
        }
      }
      EXPECT_TRUE(sawKey);
      EXPECT_EQ(grid->NeedsHorizontalBar(), grid->ContentWidth() > grid->BodyWidth() + 0.5f);
    }
  }
}

}  // namespace
}  // namespace accounting_screens_test
