/*
 * Checks KeyValueGrid, which shows each row through a KeyValueRowEditor and, while editable, ends
 * with an add-row whose editor has no row yet. Typing goes through the harness as clicks and
 * characters, changes the shared Row objects in place and raises Changed. The tests keep their own
 * pointers to those rows and compare them with what the grid holds. Size, clipping, elision and
 * the hint column are read from bounds and pixels after a frame.
 */
#include "tirsane/data/KeyValueGrid.h"

#include <gtest/gtest.h>

#include "tirsane/controls/CheckBox.h"
#include "tirsane/controls/ControlHarness.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/data/KeyValueRowEditor.h"
#include "tirsane/text/GlyphFallback.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {
namespace {

using Row = KeyValueGrid::Row;

// IsEnabled and Hint keep their defaults; a row starts enabled, as the check box test relies on.
std::shared_ptr<Row> MakeRow(std::string key, std::string value, bool locked = false) {
  auto row = std::make_shared<Row>();
  row->Key = std::move(key);
  row->Value = std::move(value);
  row->IsLocked = locked;
  return row;
}

// Builds new rows on each call, so a test may change them without touching another's.
std::vector<std::shared_ptr<Row>> FourRows() {
  return {MakeRow("a", "1"), MakeRow("b", "2"), MakeRow("c", "3"), MakeRow("d", "4")};
}

// Children follow row order, with the add-row last. A bad index or a child of another type throws
// and fails the test. The reference owns nothing, so fetch it again after rows are removed.
KeyValueRowEditor& Editor(const KeyValueGrid& grid, std::size_t index) {
  return dynamic_cast<KeyValueRowEditor&>(*grid.Children().at(index));
}

// Types into a box the way the window does: a click focuses it, then characters reach the focused element.
void Type(testing::ControlHarness& harness, TextBox& box, const std::u16string& text) {
  harness.Click(testing::Centre(box.Bounds()));
  // A failed assertion leaves only this helper; the calling test goes on.
  ASSERT_EQ(harness.scene.Focused(), &box);
  // Focus is looked up for each character, since the first one may commit the add-row and must not
  // cost the box its focus.
  for (char16_t c : text) harness.scene.Focused()->OnTextInput(c);
}

// Keeps its one child in a fixed slot, the way a container with a fixed row does.
class FixedSlot : public Panel {
 public:
  // The child is placed in the same slot at every layout, even after it has grown past it.
  void Layout() override {
    if (!Children().empty()) Place(*Children()[0], slot);
    Panel::Layout();
  }
  gfx::Rect slot;
};

TEST(KeyValueGrid, GrowsToThirtyPerEditor) {
  struct Case {
    const char* name;
    bool readOnly;
    int rows;
    float height;
  };
  // Four rows and the add-row give 5 * 30 = 150. Read-only drops the add-row, yet an empty grid
  // still keeps the height of one editor.
  const Case cases[] = {{"editable, four rows and the add-row", false, 4, 150},
                        {"read-only, four rows", true, 4, 120},
                        {"read-only, empty", true, 0, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::ControlHarness harness;
    auto grid = harness.Add<KeyValueGrid>(gfx::Rect::FromXYWH(10, 10, 400, 400));
    grid->SetIsReadOnly(c.readOnly);
    auto rows = FourRows();
    rows.resize(c.rows);
    grid->SetRows(rows);
    harness.Frame();
    EXPECT_FLOAT_EQ(grid->Bounds().Height(), c.height);
    EXPECT_FLOAT_EQ(grid->SizeRequest().Height, c.height);
  }
}

TEST(KeyValueGrid, TypingIntoTheAddRowCommitsAtTheFirstNonBlankCharacter) {
  struct Case {
    const char* name;
    bool intoValue;
    bool uncheckFirst;
    std::u16string typed;
    bool commits;
  };
  const Case cases[] = {{"one character into the value box", true, false, u"x", true},
                        {"spaces only", true, false, u"   ", false},
                        {"unchecked, then typing into the key box", false, true, u"k", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::ControlHarness harness;
    auto grid = harness.Add<KeyValueGrid>(gfx::Rect::FromXYWH(10, 10, 400, 300));
    grid->SetRows({});
    int changed = 0;
    grid->Changed.Subscribe([&] { ++changed; });
    harness.Frame();
    KeyValueRowEditor& addRow = Editor(*grid, 0);
    EXPECT_EQ(addRow.KeyBox()->Placeholder(), "key");
    EXPECT_EQ(addRow.ValueBox()->Placeholder(), "value");
    // Unchecking the add-row raises no Changed, but the state is kept and the committed row starts
    // disabled.
    if (c.uncheckFirst) harness.Click(testing::Centre(addRow.Check()->Bounds()));
    EXPECT_EQ(changed, 0);
    Type(harness, c.intoValue ? *addRow.ValueBox() : *addRow.KeyBox(), c.typed);
    if (!c.commits) {
      EXPECT_TRUE(grid->Rows().empty());
      EXPECT_EQ(grid->Children().size(), 1u);
      EXPECT_EQ(changed, 0);
      continue;
    }
    ASSERT_EQ(grid->Rows().size(), 1u);
    const Row& row = *grid->Rows()[0];
    EXPECT_EQ(row.Key, c.intoValue ? "" : "k");
    EXPECT_EQ(row.Value, c.intoValue ? "x" : "");
    EXPECT_EQ(row.IsEnabled, !c.uncheckFirst);
    EXPECT_EQ(changed, 1);
    ASSERT_EQ(grid->Children().size(), 2u);
    // The add-row's own editor becomes the editor of the new row and a fresh add-row follows it.
    // Because the editor is not replaced, its box can keep the focus.
    EXPECT_EQ(addRow.Row(), grid->Rows()[0]);
    EXPECT_EQ(Editor(*grid, 1).Row(), nullptr);
    // The box keeps focus and further typing edits the committed row in place.
    harness.scene.Focused()->OnTextInput(u'y');
    EXPECT_EQ(grid->Rows().size(), 1u);
    EXPECT_EQ(c.intoValue ? row.Value : row.Key, c.intoValue ? "xy" : "ky");
    EXPECT_EQ(changed, 2);
  }
}

TEST(KeyValueGrid, EditsRowsInPlaceAndDeletesUnlockedRowsByTheCross) {
  testing::ControlHarness harness;
  auto grid = harness.Add<KeyValueGrid>(gfx::Rect::FromXYWH(10, 10, 400, 300));
  auto rows = FourRows();
  rows[1]->IsLocked = true;
  grid->SetRows(rows);
  int changed = 0;
  grid->Changed.Subscribe([&] { ++changed; });
  harness.Frame();

  // Locking bars the key and the deletion; the value and the check box stay open to the user.
  KeyValueRowEditor& locked = Editor(*grid, 1);
  EXPECT_FALSE(locked.KeyBox()->IsEnabled());
  EXPECT_TRUE(locked.ValueBox()->IsEnabled());
  EXPECT_TRUE(Editor(*grid, 0).KeyBox()->IsEnabled());
  // The cross is drawn on an unlocked row only.
  const gfx::Rect& lb = locked.Bounds();
  const gfx::Rect& ub = Editor(*grid, 0).Bounds();
  EXPECT_NE(harness.Pixel(ub.Right - 14, ub.MidY()), harness.Pixel(lb.Right - 14, lb.MidY()));

  harness.Click({lb.Right - 10, lb.MidY()});
  EXPECT_EQ(grid->Rows().size(), 4u);
  // Remove refuses a locked row as well, so the lock does not depend on the click path, and a
  // refusal raises no Changed.
  grid->Remove(rows[1]);
  EXPECT_EQ(grid->Rows().size(), 4u);
  EXPECT_EQ(changed, 0);

  // Outside the last 26 pixels a click on the row itself deletes nothing.
  harness.Click({ub.Right - 30, ub.MidY()});
  EXPECT_EQ(grid->Rows().size(), 4u);
  harness.Click({ub.Right - 10, ub.MidY()});
  ASSERT_EQ(grid->Rows().size(), 3u);
  // The grid's list has lost a, so the locked row is now first, while the local vector still holds
  // all four.
  EXPECT_EQ(grid->Rows()[0], rows[1]);
  EXPECT_EQ(changed, 1);
  harness.Frame();
  EXPECT_EQ(grid->Children().size(), 4u);

  KeyValueRowEditor& first = Editor(*grid, 0);
  harness.Click(testing::Centre(first.Check()->Bounds()));
  EXPECT_FALSE(rows[1]->IsEnabled);
  Type(harness, *first.ValueBox(), u"!");
  EXPECT_EQ(rows[1]->Value, "2!");
  // One change each for the deletion, the check box and the typed character. The "!" lands after
  // the "2" because the click in the middle of the box puts the caret behind the short text.
  EXPECT_EQ(changed, 3);
}

TEST(KeyValueGrid, ClipsToTheHeightItsContainerGave) {
  testing::ControlHarness harness;
  auto slot = harness.Add<FixedSlot>(gfx::Rect::FromXYWH(0, 0, 800, 600));
  auto grid = std::make_shared<KeyValueGrid>();
  slot->slot = gfx::Rect::FromXYWH(10, 10, 400, 100);
  slot->AddChild(grid);
  auto rows = FourRows();
  grid->SetRows(rows);
  harness.Frame();
  // The second frame repeats the layout with a grid that has already outgrown its slot of 100
  // pixels.
  harness.Frame();
  EXPECT_FLOAT_EQ(grid->Bounds().Height(), 150);

  const gfx::Rect hidden = Editor(*grid, 3).Bounds();
  // The slot ends at 10 + 100 = 110. The fourth editor runs from 100 to 130, so its middle at 115
  // lies below the clip although its top is inside.
  EXPECT_GT(hidden.MidY(), 110);
  const gfx::Point cross{hidden.Right - 10, hidden.MidY()};
  // The scene's hit search has to respect the clip too, or a click on empty space would delete a
  // row that nobody can see.
  EXPECT_FALSE(UiScene::IsInSubtree(grid.get(), harness.scene.FindHit(cross)));
  harness.Click(cross);
  EXPECT_EQ(grid->Rows().size(), 4u);
  // Nothing of the clipped rows is painted.
  EXPECT_EQ(harness.Pixel(Editor(*grid, 3).ValueBox()->Bounds().MidX(), hidden.MidY()),
            harness.Pixel(600, 300));
  // Rows inside the clip still take clicks.
  const gfx::Rect shown = Editor(*grid, 0).Bounds();
  harness.Click({shown.Right - 10, shown.MidY()});
  EXPECT_EQ(grid->Rows().size(), 3u);
}

TEST(KeyValueGrid, ReadOnlyValueTooLongIsElidedWithTheFullValueAsTooltip) {
  testing::ControlHarness harness;
  auto grid = harness.Add<KeyValueGrid>(gfx::Rect::FromXYWH(10, 10, 300, 300));
  grid->SetIsReadOnly(true);
  const std::string longValue =
      "a value far too long for the value column of a three hundred pixel grid, really";
  grid->SetRows({MakeRow("short", "fits"), MakeRow("long", longValue)});
  harness.Frame();
  // A read-only editor has no child controls, and it carries a tooltip only when its value was
  // cut.
  EXPECT_TRUE(Editor(*grid, 0).Children().empty());
  EXPECT_EQ(Editor(*grid, 0).Tooltip(), std::nullopt);
  EXPECT_EQ(Editor(*grid, 1).Tooltip(), longValue);

  // The key column takes 35 percent of the width but at least 60 pixels: here 105, which leaves
  // 195 for the value.
  const float k = std::max(60.0f, 0.35f * 300);
  const std::string shown = KeyValueRowEditor::Shorten(longValue, 300 - k, 12);
  EXPECT_TRUE(shown.ends_with("\u2026"));
  EXPECT_LE(GlyphFallback::Measure(shown, Theme::Current()->Typography.Font(12)), 300 - k);
  EXPECT_EQ(KeyValueRowEditor::Shorten("", 1, 12), "");
  // When not even one character fits, the ellipsis alone is returned, however narrow the room.
  EXPECT_EQ(KeyValueRowEditor::Shorten("wide", 1, 12), "\u2026");
  // A surrogate pair is never cut in half.
  const std::string emoji = "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80";
  const std::string cut = KeyValueRowEditor::Shorten(emoji, 30, 12);
  // Each emoji takes 4 bytes in UTF-8 and the ellipsis 3, so two whole emoji give 11 bytes and a
  // remainder of 3. A split character, or no cut at all, gives another remainder.
  EXPECT_EQ(cut.size() % 4, 3u);
}

TEST(KeyValueGrid, AHintReservesItsWidthForEveryRow) {
  testing::ControlHarness harness;
  auto grid = harness.Add<KeyValueGrid>(gfx::Rect::FromXYWH(0, 0, 400, 300));
  auto rows = FourRows();
  grid->SetRows(rows);
  harness.Frame();
  EXPECT_FLOAT_EQ(grid->HintColumn(), 0);
  const float plain = Editor(*grid, 2).KeyBox()->Bounds().Width();
  EXPECT_FLOAT_EQ(plain, (400 - 24 - 24 - 18) / 2.0f);

  // The hint is set on the shared row with no call to the grid; the next frame has to pick it up.
  rows[0]->Hint = "derived";
  harness.Frame();
  const float hint = GlyphFallback::Measure("derived", Theme::Current()->Typography.Font(9.5f)) + 8;
  EXPECT_FLOAT_EQ(grid->HintColumn(), hint);
  // Five editors, as the add-row gives up the width too, which keeps the columns aligned. A hint
  // column of 50 would make each box (334 - 50) / 2 = 142 wide and start the value at 24 + 142 + 6
  // = 172.
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(Editor(*grid, i).KeyBox()->Bounds().Width(), (400 - 24 - 24 - hint - 18) / 2);
    EXPECT_FLOAT_EQ(Editor(*grid, i).ValueBox()->Bounds().Left, 24 + (400 - 24 - 24 - hint - 18) / 2 + 6);
  }
}

}  // namespace
}  // namespace tirsane
