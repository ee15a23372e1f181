/*
 * Drives controls by class and property name through the catalogue helpers and checks them where
 * values meet a limit: first reads, clamped writes, wrong target types, repeated writes and child
 * order. A test builds a target with MakeOwner, writes with Set and reads back with Get, so a
 * catalogue row and the control behind it are checked together. Where names are not enough, the
 * target is cast to SplitPane to reach its events and children.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CatalogTargets.h"
#include "base/InvalidCastException.h"
#include "tirsane/catalog/DynamicList.h"
#include "tirsane/catalog/InspectableTypes.h"
#include "tirsane/catalog/ToolkitControlTable.h"
#include "tirsane/layout/SplitPane.h"

namespace tirsane {
namespace {

using testing::CatalogClass;
using testing::Enum;
using testing::Get;
using testing::MakeOwner;
using testing::Property;
using testing::Set;

// An empty expected value means the property reads as none. A side or axis without a padding of
// its own is therefore told apart from Padding, which starts at a real 0.
TEST(CatalogEdgeCases, NewGridReadsItsInitialValues) {
  const auto grid = MakeOwner(*CatalogClass("Grid"));
  const struct {
    const char* property;
    DynamicValue expected;
  } cases[] = {
      {"ColumnSpacing", 8.0f},
      {"RowSpacing", 8.0f},
      {"Padding", 0.0f},
      {"PaddingTop", {}},
      {"PaddingHorizontal", {}},
      {"PaddingBottom", {}},
      {"ChildLayout", Enum("ChildLayoutStyle", "Cells")},
  };
  for (const auto& c : cases) EXPECT_EQ(Get(grid, "Grid", c.property), c.expected) << c.property;
}

// A case reads back what the setter kept, which may differ from what was written: -5 becomes 0 and
// a Fraction of 1.5 becomes 1. SecondSize is the contrast, since 300 still reads as 300 under a
// SecondMaxSize of 200.
TEST(CatalogEdgeCases, SettersThatAdjustTheirValue) {
  const struct {
    const char* owner;
    const char* property;
    std::function<void(const DynamicValue&)> prepare;
    DynamicValue set;
    DynamicValue expected;
  } cases[] = {
      {"ScrollView", "ScrollOffset", nullptr, -5.0, 0.0},
      {"ScrollView", "ScrollOffset", nullptr, 120.0, 120.0},
      {"SplitPane", "SecondSize", nullptr, -10.0f, 0.0f},
      {"SplitPane", "SecondSize", [](const DynamicValue& t) { Set(t, "SplitPane", "SecondMaxSize", 200.0f); },
       300.0f, 300.0f},
      {"SplitPane", "Fraction", nullptr, 1.5f, 1.0f},
      {"SegmentedControl", "SelectedIndex",
       [](const DynamicValue& t) {
         // The list is the control's own, so appending to it fills the control without a Set. With
         // three captions the valid indices are 0 to 2, and -3 ends at 0.
         auto items = *Get(t, "SegmentedControl", "Items").AsList();
         for (const char* caption : {"Day", "Week", "Month"}) items->Append(caption);
       },
       std::int32_t{-3}, std::int32_t{0}},
      {"SegmentedControl", "SelectedIndex",
       [](const DynamicValue& t) {
         // The same three captions bound the index from above, so 7 ends at 2, the last one.
         auto items = *Get(t, "SegmentedControl", "Items").AsList();
         for (const char* caption : {"Day", "Week", "Month"}) items->Append(caption);
       },
       std::int32_t{7}, std::int32_t{2}},
  };
  for (const auto& c : cases) {
    // A new target for each case keeps one case's value out of the next, as several cases write
    // the same property.
    const auto target = MakeOwner(*CatalogClass(c.owner));
    // Preparation must come before the write, because the items decide how the index is clamped.
    // Cases without it hold an empty function, which would throw if called.
    if (c.prepare) c.prepare(target);
    Set(target, c.owner, c.property, c.set);
    EXPECT_EQ(Get(target, c.owner, c.property), c.expected) << c.owner << "." << c.property;
  }
}

// A row of Grid takes a ModuleShell, which is a Grid by inheritance, but reading it from a
// StackPanel throws instead of giving a default.
TEST(CatalogEdgeCases, GridRowsAcceptDerivedTargetsOnly) {
  const auto& padding = Property("Grid", "Padding");
  EXPECT_NO_THROW(padding.SetValue(MakeOwner(*CatalogClass("ModuleShell")), 4.0f));
  EXPECT_THROW(padding.GetValue(MakeOwner(*CatalogClass("StackPanel"))), base::InvalidCastException);
}

TEST(CatalogEdgeCases, SplitPaneNotifiesFractionAndCollapseChanges) {
  const auto target = MakeOwner(*CatalogClass("SplitPane"));
  auto pane = std::static_pointer_cast<SplitPane>(target.AsElement());
  int fractionChanges = 0;
  std::vector<bool> collapses;
  pane->FractionChanged.Subscribe([&] { ++fractionChanges; });
  pane->CollapsedChanged.Subscribe([&](bool collapsed) { collapses.push_back(collapsed); });

  // 1.5 is clamped to 1, so writing 1 afterwards changes nothing and the count stays at one.
  Set(target, "SplitPane", "Fraction", 1.5f);
  Set(target, "SplitPane", "Fraction", 1.0f);
  EXPECT_EQ(fractionChanges, 1);

  // The fraction must survive a collapse and the expansion after it, so 0.3 is read only once both
  // are done.
  Set(target, "SplitPane", "Fraction", 0.3f);
  Set(target, "SplitPane", "Collapsed", true);
  Set(target, "SplitPane", "Collapsed", false);
  EXPECT_EQ(Get(target, "SplitPane", "Fraction"), DynamicValue(0.3f));
  EXPECT_EQ(collapses, (std::vector<bool>{true, false}));
}

TEST(CatalogEdgeCases, SplitPaneKeepsPanesBeforeItsOwnParts) {
  const auto target = MakeOwner(*CatalogClass("SplitPane"));
  const auto first = MakeOwner(*CatalogClass("Panel"));
  const auto second = MakeOwner(*CatalogClass("Panel"));
  // Second is set before First on purpose: the children must follow the panes' roles, not the
  // order of the writes.
  Set(target, "SplitPane", "Second", second);
  Set(target, "SplitPane", "First", first);
  auto pane = std::static_pointer_cast<SplitPane>(target.AsElement());
  // The size is asserted because the indexing below needs all four children.
  ASSERT_EQ(pane->Children().size(), 4u);
  EXPECT_EQ(pane->Children()[0], first.AsElement());
  EXPECT_EQ(pane->Children()[1], second.AsElement());
  EXPECT_EQ(pane->Children()[2].get(), &pane->Splitter());
  EXPECT_EQ(pane->Children()[3].get(), &pane->CollapseButton());
}

TEST(CatalogEdgeCases, MeasuredAndPreferredWidths) {
  const auto button = MakeOwner(*CatalogClass("Button"));
  Set(button, "Button", "Glyph", Enum("IconGlyph", "Search"));
  EXPECT_EQ(Get(button, "Button", "MeasuredWidth"), DynamicValue(36.0f));

  const auto account = MakeOwner(*CatalogClass("AccountButton"));
  Set(account, "AccountButton", "Compact", true);
  // A compact button is 56 wide with an empty name and with a long one, so the name plays no part
  // in its width.
  for (const char* name : {"", "Dana Whitfield-Okonkwo"}) {
    Set(account, "AccountButton", "UserName", name);
    EXPECT_EQ(Get(account, "AccountButton", "PreferredWidth"), DynamicValue(56.0f)) << name;
  }
}

TEST(CatalogEdgeCases, AccountMenuRowsAreFreshListsOfTheSameRows) {
  const auto menu = MakeOwner(*CatalogClass("AccountMenu"));
  auto first = *Get(menu, "AccountMenu", "Rows").AsList();
  auto second = *Get(menu, "AccountMenu", "Rows").AsList();
  // This compares the lists themselves, while the loop below compares their items: two reads give
  // two lists that hold equal rows.
  EXPECT_NE(first, second);
  ASSERT_EQ(first->Count(), 2u);
  ASSERT_EQ(second->Count(), 2u);
  for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(first->ItemAt(i), second->ItemAt(i));
}

}  // namespace
}  // namespace tirsane
