/*
 * Checks how a command bar divides its width between visible buttons and the overflow menu, how it
 * sizes itself or wraps inside a cell, and how a plain tool bar places its children. Expected
 * widths are computed from measured text, so the limits hold with whatever font is in use. Some
 * bars are laid out by a harness frame; others stand alone and are placed and laid out by hand, as
 * a container would do it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlHarness.h"
#include "tirsane/controls/CommandBar.h"
#include "tirsane/controls/MenuPopup.h"
#include "tirsane/controls/ToolBar.h"
#include "tirsane/controls/detail/ControlVisuals.h"

namespace tirsane {
namespace {

using gfx::Rect;
using testing::Centre;
using testing::ControlHarness;

std::shared_ptr<CommandBarItem> Command(std::string id, std::string text, IconGlyph glyph = IconGlyph::None) {
  return std::make_shared<CommandBarItem>(std::move(id), std::move(text), glyph);
}

// A text button is its caption at size 13 with 12 of padding on both sides. The bar widths below
// are sums of this, so a change of padding in the control has to be repeated here.
float TextButtonWidth(const std::string& text) {
  return 12 + detail::TextWidth(text, Theme::Current()->Typography.Font(13)) + 12;
}

// Names an item by its id, or by its text if it has none, which is also the key the bar reports
// when such an item is invoked.
std::vector<std::string> Keys(const MenuItemList& items) {
  std::vector<std::string> keys;
  for (const auto& item : items) keys.push_back(item->Id.empty() ? item->Text : item->Id);
  return keys;
}

TEST(CommandBar, MovesWhatDoesNotFitToTheOverflowMenu) {
  struct Case {
    const char* name;
    float width;
    bool secondary;
    std::size_t visible;
    bool overflowButton;
  };
  ControlHarness probe;
  // Three buttons of equal width w, 4 apart, from left + 6; the overflow reserve is 42.
  const float w = TextButtonWidth("Alpha");
  const float allFit = 6 + 3 * w + 2 * 4 + 6 + 0.01f;  // a hair of slack for the float sums
  // The limits are tested from both sides: with secondaries, allFit + 42 shows all three buttons
  // and one unit less shows two. Without them a bar that is 1 too narrow loses a button, and the
  // overflow button that then appears needs its 42 as well.
  const Case cases[] = {
      {"all fit, no secondaries: no overflow button and no reserve", allFit, false, 3, false},
      {"all fit, with secondaries: the button is always there", allFit + 42, true, 3, true},
      {"secondaries reserve 42 even when the primaries would fit", allFit + 41, true, 2, true},
      {"one does not fit: the reserve is recomputed", allFit - 1, false, 2, true},
      {"too narrow for any", 20, false, 0, true},
  };
  for (const Case& c : cases) {
    ControlHarness h;
    auto bar = h.Add<CommandBar>(Rect::FromXYWH(0, 0, c.width, 40));
    bar->PrimaryItems() = {Command("a", "Alpha"), Command("b", "Alpha"), Command("c", "Alpha")};
    if (c.secondary) bar->SecondaryItems() = {std::make_shared<MenuItem>("Export")};
    h.Frame();
    std::size_t visible = 0;
    // The first three children are the primary buttons in order; those that overflow stay children
    // and are only hidden.
    for (std::size_t i = 0; i < 3; ++i) visible += bar->Children()[i]->IsVisible() ? 1 : 0;
    EXPECT_EQ(visible, c.visible) << c.name;
    EXPECT_EQ(bar->OverflowedItems().size(), 3 - c.visible) << c.name;
    EXPECT_EQ(bar->Overflow() != nullptr, c.overflowButton) << c.name;
    if (bar->Overflow()) {
      EXPECT_EQ(bar->Overflow()->Bounds().Right, c.width - 6) << c.name;
    }
  }
}

TEST(CommandBar, OverflowKeepsOrderAndReportsEveryCommandOnce) {
  ControlHarness h;
  // Exactly the two insets, the Save button, a gap and the reserve of 42, so nothing after Save
  // has room.
  auto bar = h.Add<CommandBar>(Rect::FromXYWH(0, 0, 6 + TextButtonWidth("Save") + 4 + 42 + 6, 40));
  std::vector<std::string> invoked;
  std::vector<std::string> clicked;
  bar->ItemInvoked.Subscribe([&](const std::string& key) { invoked.push_back(key); });
  auto save = Command("save", "Save");
  auto wide = Command("", "A very wide command");
  auto narrow = Command("n", "N");
  auto off = Command("off", "Off");
  off->IsEnabled = false;
  for (auto& item : {save, wide, narrow, off}) {
    // Captures a plain pointer: a shared one held by the item's own event would keep the item
    // alive for good.
    item->Clicked.Subscribe([&clicked, raw = item.get()] { clicked.push_back(raw->Key()); });
  }
  auto exportItem = std::make_shared<MenuItem>("Export CSV");
  exportItem->Clicked.Subscribe([&] { clicked.push_back("export"); });
  bar->PrimaryItems() = {save, wide, narrow, off};
  bar->SecondaryItems() = {exportItem};
  h.Frame();
  h.Frame();  // hooking happens once, however many layouts run

  EXPECT_EQ(Keys(bar->OverflowMenu()),
            (std::vector<std::string>{"A very wide command", "n", "off", "Export CSV"}))
      << "the narrow one overflows too, ahead of the secondaries";

  h.Click(Centre(bar->Children()[0]->Bounds()));
  // A single entry after two frames shows that the second layout did not attach the handlers
  // again.
  EXPECT_EQ(invoked, std::vector<std::string>{"save"});

  // Opens the overflow menu, draws a frame so its rows have bounds, and clicks one. Closing all
  // popups at the end matters for the disabled row, whose click may leave the menu up and in the
  // way of the next call. Rows count from 0: the wide command, n, off, then the export.
  auto choose = [&](std::size_t row) {
    h.Click(Centre(bar->Overflow()->Bounds()));
    EXPECT_TRUE(bar->Overflow()->IsOpen());
    h.Frame();
    auto menu = std::dynamic_pointer_cast<MenuPopup>(h.scene.Popups().back().Element);
    h.Click(Centre(menu->RowOf(row)->Bounds()));
    h.scene.CloseAllPopups();
  };
  choose(1);
  choose(2);  // disabled: cannot be chosen
  choose(3);
  // The export has no id, so the bar reports its text, while the item's own handler logs "export".
  // Both lists gain one entry for each command chosen.
  EXPECT_EQ(invoked, (std::vector<std::string>{"save", "n", "Export CSV"}));
  EXPECT_EQ(clicked, (std::vector<std::string>{"save", "n", "export"}));
  EXPECT_FALSE(bar->Overflow()->IsOpen());
}

TEST(CommandBar, SizesItselfWhenAsked) {
  ControlHarness h;
  auto grows = h.Add<CommandBar>(Rect::FromXYWH(0, 0, 50, 0));
  grows->SetAutoSize(true);
  grows->PrimaryItems() = {Command("a", "Alpha"), Command("b", "Beta"), Command("c", "Gamma")};
  h.Frame();
  EXPECT_TRUE(grows->OverflowedItems().empty()) << "an auto-sized bar without FitsCell never overflows";
  EXPECT_EQ(grows->Bounds().Height(), 40);
  // 3 · 4 + 2 is the two gaps of 4 between the buttons plus the right inset of 6.
  EXPECT_FLOAT_EQ(grows->Bounds().Width(), 6 + TextButtonWidth("Alpha") + TextButtonWidth("Beta") +
                                               TextButtonWidth("Gamma") + 3 * 4 + 2);

  // FitsCell before any cell width is known behaves as unlimited.
  auto cell = std::make_shared<CommandBar>();
  cell->SetAutoSize(true);
  cell->SetFitsCell(true);
  cell->PrimaryItems() = {Command("a", "Alpha"), Command("b", "Beta")};
  // Bounds set from code are not a cell: the 60 given here must not be taken as a limit.
  cell->SetBounds(Rect::FromXYWH(0, 100, 60, 40));
  cell->Layout();
  EXPECT_TRUE(cell->OverflowedItems().empty());
  // Once the container gives it a cell, it keeps within it.
  const float room = 6 + TextButtonWidth("Alpha") + 42 + 6;
  // Stands in for the container. Placing the bar and marking it as placed in this frame is what
  // makes Layout take the width as that of its cell. The room holds Alpha and the overflow
  // reserve, so Beta has to go.
  UiElement::Place(*cell, Rect::FromXYWH(0, 100, room, 40));
  cell->SetPlacedThisFrame(true);
  cell->Layout();
  EXPECT_EQ(cell->CellWidth(), room);
  ASSERT_EQ(cell->OverflowedItems().size(), 1u);
  EXPECT_EQ(cell->OverflowedItems()[0]->Id, "b");
  EXPECT_LE(cell->Bounds().Width(), room);
}

TEST(CommandBar, WrapsRowsInsideItsCell) {
  struct Case {
    const char* name;
    float cell;
    int rows;
  };
  const float w = TextButtonWidth("Alpha");
  // Two buttons on one row need the gap of 4 between them; the second width lacks just that, so
  // the row breaks. At 10 not even one button fits, but each still gets a row of its own and
  // nothing moves to the menu.
  const Case cases[] = {
      {"one row", 6 + 2 * w + 4 + 6, 1},
      {"two rows", 6 + 2 * w + 6, 2},
      {"each alone, even wider than the cell", 10, 2},
  };
  for (const Case& c : cases) {
    auto bar = std::make_shared<CommandBar>();
    bar->SetAutoSize(true);
    bar->SetFitsCell(true);
    bar->SetWrap(true);
    bar->PrimaryItems() = {Command("a", "Alpha"), Command("b", "Alpha")};
    UiElement::Place(*bar, Rect::FromXYWH(0, 0, c.cell, 40));
    bar->SetPlacedThisFrame(true);
    bar->Layout();
    EXPECT_EQ(bar->RowCount(), c.rows) << c.name;
    EXPECT_EQ(bar->Bounds().Height(), CommandBar::WrappedRowHeight(c.rows) + 12) << c.name;
    EXPECT_TRUE(bar->OverflowedItems().empty()) << c.name;
    EXPECT_TRUE(bar->Children()[1]->IsVisible()) << c.name;
  }
  // One row is 28, and 6 above and below make the usual 40. Zero rows count as one, so an empty
  // bar keeps its height.
  EXPECT_EQ(CommandBar::WrappedRowHeight(1) + 12, 40);
  EXPECT_EQ(CommandBar::WrappedRowHeight(0), 28);
}

TEST(ToolBar, LinesChildrenUpAtTheirOwnWidths) {
  ControlHarness h;
  auto bar = h.Add<ToolBar>(Rect::FromXYWH(0, 0, 300, 44));
  auto a = std::make_shared<Panel>();
  a->SetBounds(Rect::FromXYWH(0, 0, 50, 0));
  auto b = std::make_shared<Panel>();
  b->SetBounds(Rect::FromXYWH(0, 0, 30, 20));
  bar->AddChild(a);
  bar->AddChild(b);
  h.Frame();
  // A child without a height fills the bar less 6 above and below: 44 - 12 = 32. One with a height
  // keeps it and is centred, (44 - 20) / 2 = 12, and starts at 8 + 50 + 6 = 64.
  EXPECT_EQ(a->Bounds(), Rect::FromXYWH(8, 6, 50, 32));
  EXPECT_EQ(b->Bounds(), Rect::FromXYWH(64, 12, 30, 20));
}

}  // namespace
}  // namespace tirsane
