/*
 * Tests a table whose rows hold a tick, an amount box and a "not priced" label. Tests act through
 * the controls found by row name, or through SetValue and ShowRows, then compare Value and the
 * number of Changed events. Value lists the ticked rows among those shown, in row order, and the
 * event count shows when a change is announced.
 */
#include "markup/frames/ScaleTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tirsane/controls/CheckBox.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/gfx/Rect.h"

namespace markup {
namespace {

using Entries = std::vector<ScaleEntry>;

// The controls of one shown row, found in the table's grid as a person would see them.
struct ShownRow {
  tirsane::CheckBox* Tick = nullptr;
  tirsane::TextBox* Amount = nullptr;
  tirsane::Label* NotPriced = nullptr;
};

// Returns three null pointers when no row has the name. The grid's children come in threes, tick,
// amount and label, so the walk steps by three and checks the tick's text.
ShownRow Find(const ScaleTable& table, const std::string& name) {
  ShownRow shown;
  const auto& cells = table.Children().at(0)->Children();
  for (std::size_t i = 0; i + 2 < cells.size(); i += 3) {
    auto* tick = dynamic_cast<tirsane::CheckBox*>(cells[i].get());
    if (tick && tick->Text() == name)
      return {tick, dynamic_cast<tirsane::TextBox*>(cells[i + 1].get()),
              dynamic_cast<tirsane::Label*>(cells[i + 2].get())};
  }
  return shown;
}

// A new fixture is made for every test, so the count starts at zero and no tick carries over.
struct ScaleTableTest : ::testing::Test {
  ScaleTable table{{"Pallet", "Box", "Pallet", "Envelope"}};
  int changes = 0;

  void SetUp() override {
    table.Changed.Subscribe([this] { ++changes; });
  }
  void Type(tirsane::TextBox& box, std::u16string text) {
    // Characters are sent one by one, as from a keyboard, so a text can raise several changes.
    for (char16_t c : text) box.OnTextInput(c);
  }
};

TEST_F(ScaleTableTest, RepeatedNamesShowOnceAndUntickedRowsReadNotPriced) {
  EXPECT_EQ(table.Rows(), (std::vector<std::string>{"Pallet", "Box", "Envelope"}));
  // Three distinct names with three cells apiece make 9; the second "Pallet" adds none.
  EXPECT_EQ(table.Children().at(0)->Children().size(), 9u);
  ShownRow box = Find(table, "Box");
  ASSERT_NE(box.Tick, nullptr);
  EXPECT_FALSE(box.Amount->IsVisible());
  EXPECT_TRUE(box.NotPriced->IsVisible());
  EXPECT_EQ(box.NotPriced->Text(), "not priced");
  EXPECT_EQ(box.Amount->Placeholder(), "—");
  EXPECT_TRUE(table.Value().empty());
}

TEST_F(ScaleTableTest, TickingRaisesChangedAndTypingCountsOnlyOnTickedRows) {
  ShownRow box = Find(table, "Box");
  Type(*box.Amount, u"12");
  EXPECT_EQ(changes, 0) << "typing into an unticked row";
  EXPECT_TRUE(table.Value().empty());

  ShownRow pallet = Find(table, "Pallet");
  pallet.Tick->OnClick();
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(pallet.Amount->IsVisible());
  EXPECT_FALSE(pallet.NotPriced->IsVisible());
  EXPECT_EQ(table.Value(), (Entries{{"Pallet", ""}})) << "a ticked row with no amount is still an entry";

  Type(*pallet.Amount, u" 4.5 ");
  // The tick made 1 and the five characters of " 4.5 " add 5, blanks included, though the value is
  // read trimmed.
  EXPECT_EQ(changes, 6);
  EXPECT_EQ(table.Value(), (Entries{{"Pallet", "4.5"}}));
}

TEST_F(ScaleTableTest, SetValueTakesTheLastEntryPerRowAndRaisesOnce) {
  // "Envelope" comes twice and its later amount, 2, stays. "Crate" has no row.
  table.SetValue({{"Envelope", "1"}, {"Pallet", "9"}, {"Envelope", "2"}, {"Crate", "7"}});
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(table.Value(), (Entries{{"Pallet", "9"}, {"Envelope", "2"}}))
      << "in row order; unknown rows ignored";
  EXPECT_FALSE(Find(table, "Box").Amount->IsVisible());
  EXPECT_TRUE(Find(table, "Envelope").Amount->IsVisible());

  table.SetValue({});
  EXPECT_EQ(changes, 2);
  EXPECT_TRUE(table.Value().empty());
  EXPECT_EQ(Find(table, "Pallet").Amount->Text(), "");
}

TEST_F(ScaleTableTest, ARowThatLeavesAndReturnsKeepsItsTickAndAmount) {
  table.SetValue({{"Box", "3"}});
  // SetValue has raised a change already, so counting restarts.
  changes = 0;
  table.ShowRows({"Pallet"});
  EXPECT_EQ(changes, 1) << "the value lost Box";
  EXPECT_TRUE(table.Value().empty());
  table.ShowRows({"Pallet"});
  EXPECT_EQ(changes, 1) << "an unchanged value raises nothing";
  table.ShowRows({"Box", "Pallet"});
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(table.Value(), (Entries{{"Box", "3"}}));
}

TEST_F(ScaleTableTest, TheCardTakesItsRowsHeight) {
  table.SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 400, 500));
  table.Layout();
  EXPECT_FLOAT_EQ(table.Bounds().Width(), 400);
  // Three rows of 36 plus 2 make 110, not the 500 offered.
  EXPECT_FLOAT_EQ(table.Bounds().Height(), 3 * 36 + 2);
}

TEST(ScaleEntryTest, TextForms) {
  EXPECT_EQ((ScaleEntry{"Box", "3"}).ToString(), "ScaleEntry { Row = Box, Amount = 3 }");
}

}  // namespace
}  // namespace markup
