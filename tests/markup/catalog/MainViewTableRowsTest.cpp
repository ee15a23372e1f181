/*
 * Checks the control table's rows for the main view and its blade parts: which names are writable,
 * which are read-only, and in what order they stand. It then builds a real view from the test
 * contract and works it through the rows, writing one property and reading another, so the
 * accessors are tested as well as the names.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "markup/catalog/InspectableRowNames.h"
#include "markup/catalog/MarkupCatalog.h"
#include "markup/catalog/MarkupControlTable.h"
#include "markup/frames/BladeEmptyState.h"
#include "markup/frames/BladeSummary.h"
#include "markup/frames/FakeOrderRecords.h"
#include "markup/frames/MainView.h"
#include "markup/loader/ControlRegistry.h"
#include "tirsane/catalog/DynamicValue.h"

namespace markup {
namespace {

using fixtures::InspectableRowNames;
using tirsane::DynamicValue;
using tirsane::TypeOf;

TEST(MainViewTableRowsTest, InspectableRowsOfTheMainViewAndTheBlade) {
  EXPECT_EQ(InspectableRowNames(TypeOf<MainView>(), true),
            (std::vector<std::string>{"CollapseWidth", "Components", "BladeFigure"}));
  EXPECT_EQ(InspectableRowNames(TypeOf<MainView>(), false).size(), 14u);
  EXPECT_EQ(InspectableRowNames(TypeOf<BladeEmptyState>(), false),
            (std::vector<std::string>{"Title", "Count", "Body"}));
  EXPECT_EQ(InspectableRowNames(TypeOf<BladeSummary>(), true),
            (std::vector<std::string>{"Text", "FontSize"}));

  auto view = std::make_shared<MainView>(std::make_shared<const MainViewContract>(MainViewContract::Parse(
                                             fixtures::ReadOrdersContract(QX_MARKUP_TEST_DIR))),
                                         std::make_shared<fixtures::OrderRecords>());
  const auto target = DynamicValue::Reference(view);
  // Descriptors are compared by address: the registry must return the same object that TypeOf
  // gives.
  EXPECT_EQ(&ControlRegistry::Default()->ClassOf(*view), &TypeOf<MainView>());
  for (const auto& row : MarkupControlTable::Inspectable()) {
    if (&row.Owner() != &TypeOf<MainView>()) continue;
    // The write goes through the row, and its effect is checked on the view itself after the loop.
    if (row.Name() == "CollapseWidth") row.Setter()(target, DynamicValue(640.0f));
    if (row.Name() == "Counts") {
      EXPECT_EQ(row.GetValue(target), DynamicValue(std::string("0 orders · 0 open")));
    }
  }
  EXPECT_EQ(view->CollapseWidth(), 640);

  // The property rows: the summary's two, the view's one, in the owners' order.
  std::vector<std::string> owned;
  for (const auto& row : MarkupControlTable::Properties())
    owned.push_back(std::string(row.Owner->NameView()) + "." + std::string(row.Name));
  EXPECT_EQ(std::count(owned.begin(), owned.end(), "BladeSummary.FontSize"), 1);
  // Rows are grouped by owner, and BladeSummary sorts before MainView.
  EXPECT_LT(std::find(owned.begin(), owned.end(), "BladeSummary.Text") - owned.begin(),
            std::find(owned.begin(), owned.end(), "MainView.CollapseWidth") - owned.begin());
}

}  // namespace
}  // namespace markup
