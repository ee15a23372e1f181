/*
 * Checks the rows of the record form's tabs and tables. Fixed lists pin the names and order of the
 * inspectable rows, and a small collection tab is then written and read through them. The second
 * test does the same for the shorter set of property rows, whose setters and getters take the
 * element pointer itself.
 */
#include <gtest/gtest.h>

#include "base/InvalidCastException.h"
#include "markup/catalog/InspectableRowNames.h"
#include "markup/catalog/MarkupCatalog.h"
#include "markup/catalog/MarkupControlTable.h"
#include "markup/frames/CollectionTab.h"
#include "markup/frames/PartiesTab.h"
#include "markup/frames/ReadOnlyTable.h"
#include "markup/frames/ScaleTable.h"
#include "markup/loader/ControlRegistry.h"
#include "tirsane/catalog/DynamicValue.h"

namespace markup {
namespace {

using fixtures::InspectableRowNames;
using tirsane::DynamicValue;
using tirsane::TypeOf;

// A collection with one column and a rule text; the text matters because the RuleRefusal row is
// expected to return it.
std::shared_ptr<CollectionTab> Tab() {
  auto collection = std::make_shared<RecordFormCollection>();
  collection->Columns.push_back({});
  collection->Columns.back().Key = "item";
  collection->Rule = "Each item once.";
  return std::make_shared<CollectionTab>("Lines", collection, true);
}

TEST(RecordFormTableRowsTest, InspectableRowsOfTheTabsAndTables) {
  EXPECT_EQ(InspectableRowNames(TypeOf<CollectionTab>(), true),
            (std::vector<std::string>{"RecordValue", "HeaderActEnabled", "RuleBroken", "RowRule", "Derive",
                                      "OptionRows", "AddRefusal", "ActEnabled", "DialogToken", "PickerRows",
                                      "PickerFilter", "LinkKey"}));
  EXPECT_EQ(InspectableRowNames(TypeOf<CollectionTab>(), false).size(), 14u);
  EXPECT_EQ(InspectableRowNames(TypeOf<PartiesTab>(), true),
            (std::vector<std::string>{"Organizations", "Contacts", "CardField"}));
  EXPECT_EQ(InspectableRowNames(TypeOf<PartiesTab>(), false),
            (std::vector<std::string>{"Contract", "Values", "RequiredMissing"}));
  EXPECT_EQ(InspectableRowNames(TypeOf<ReadOnlyTable>(), false),
            (std::vector<std::string>{"Columns", "Rows"}));
  EXPECT_EQ(InspectableRowNames(TypeOf<ScaleTable>(), false), (std::vector<std::string>{"Rows", "Value"}));

  auto tab = Tab();
  const auto target = DynamicValue::Reference(tab);
  EXPECT_EQ(&ControlRegistry::Default()->ClassOf(*tab), &TypeOf<CollectionTab>());
  // Rows are visited in table order on a single tab, so each read sees the writes made by the rows
  // before it.
  for (const auto& row : MarkupControlTable::Inspectable()) {
    if (&row.Owner() != &TypeOf<CollectionTab>()) continue;
    if (row.Name() == "AddRefusal") {
      row.Setter()(target, DynamicValue(std::string("Closed.")));
      // The refused number must leave the text alone: after the loop AddRefusal is still
      // "Closed.".
      EXPECT_THROW(row.Setter()(target, DynamicValue(2.0f)), base::InvalidCastException);
    }
    if (row.Name() == "RuleBroken") row.Setter()(target, DynamicValue(true));
    if (row.Name() == "RuleRefusal") {
      EXPECT_EQ(row.GetValue(target), DynamicValue(std::string("Each item once.")));
    }
    // On a tab where no dialog has been opened, the row index reads -1.
    if (row.Name() == "DialogRow") {
      EXPECT_EQ(row.GetValue(target), DynamicValue(std::int32_t{-1}));
    }
  }
  EXPECT_EQ(tab->AddRefusal(), "Closed.");
  EXPECT_TRUE(tab->RuleBroken());
  auto scale = std::make_shared<ScaleTable>(std::vector<std::string>{"20ft"});
  EXPECT_EQ(&ControlRegistry::Default()->ClassOf(*scale), &TypeOf<ScaleTable>());
}

TEST(RecordFormTableRowsTest, PropertyRowsOfTheCollectionTab) {
  std::vector<std::string> owned;
  // The pointer is used after the loop, so the table's rows must outlive the range that
  // Properties() returned.
  const tirsane::PropertyRow* refusal = nullptr;
  for (const auto& row : MarkupControlTable::Properties()) {
    if (row.Owner != &TypeOf<CollectionTab>()) continue;
    owned.emplace_back(row.Name);
    if (row.Name == "AddRefusal") refusal = &row;
  }
  // Only three of the tab's twelve writable inspectable rows are also property rows, and these are
  // in name order.
  EXPECT_EQ(owned, (std::vector<std::string>{"AddRefusal", "LinkKey", "RuleBroken"}));
  ASSERT_NE(refusal, nullptr);
  auto tab = Tab();
  refusal->Setter(tab.get(), DynamicValue(std::string("Not now.")));
  EXPECT_EQ(refusal->Getter(tab.get()), DynamicValue(std::string("Not now.")));
  // Setting a refusal text is enough to make CanAdd() false.
  EXPECT_FALSE(tab->CanAdd());
}

}  // namespace
}  // namespace markup
