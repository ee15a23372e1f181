/*
 * Drives popup menus, the menu bar, the drop-down button and the menu row with pointer and key
 * input through a ControlHarness, then reads back the scene's popup list, the bounds and the
 * recorded clicks. Entries built by MenuEntry append their text to a vector when clicked, so a
 * test sees which commands ran and in what order; a second vector records closed callbacks. Clicks
 * are aimed at row bounds, so the tests run a frame between opening a menu and clicking into it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlHarness.h"
#include "tirsane/controls/DropDownButton.h"
#include "tirsane/controls/MenuBar.h"
#include "tirsane/controls/MenuPopup.h"
#include "tirsane/controls/MenuRow.h"

namespace tirsane {
namespace {

using gfx::Rect;
using testing::Centre;
using testing::ControlHarness;

std::shared_ptr<MenuItem> MenuEntry(std::string text, std::vector<std::string>* log = nullptr) {
  auto item = std::make_shared<MenuItem>(text);
  // The handler copies the text but only the address of the vector, so the vector has to be alive
  // whenever the entry is clicked. Without a log the entry gets no handler here.
  if (log) item->Clicked.Subscribe([log, text] { log->push_back(text); });
  return item;
}

// Opens the items as a root menu at a point, with no anchor element, and runs one frame so that
// callers can use the bounds at once. Its closing shows up as "root" in the vector, which the
// callback dereferences, so null is not an option here.
std::shared_ptr<MenuPopup> MenuPopupAt(ControlHarness& h, MenuItemList items,
                                       std::vector<std::string>* closed, gfx::Point at = {100, 100}) {
  auto popup = std::make_shared<MenuPopup>(std::move(items), MenuPlacement::AtPoint, nullptr, at, 12.5f);
  h.scene.OpenPopup(
      popup, [closed] { closed->push_back("root"); }, true);
  h.Frame();
  return popup;
}

// The index counts separators as rows too. The result of RowOf is dereferenced unchecked, so i
// must name an existing row.
MenuPopup::MenuItemRow& PopupRow(MenuPopup& popup, std::size_t i) {
  return *popup.RowOf(i);
}

TEST(MenuPopup, ChoosingANestedEntryRaisesClickedThenClosesTheWholeGroup) {
  ControlHarness h;
  std::vector<std::string> log;
  auto file = MenuEntry("File");
  file->Items = {MenuEntry("New", &log), MenuEntry("Open", &log)};
  std::vector<std::string> closed;
  auto menu = MenuPopupAt(h, {MenuEntry("Edit", &log), file}, &closed);
  // This popup names no owner, which makes it a group of its own, and the root menu stays open
  // beside it.
  auto other = std::make_shared<MenuPopup>(MenuItemList{MenuEntry("Elsewhere")}, MenuPlacement::AtPoint,
                                           nullptr, gfx::Point{500, 300}, 12.5f);
  h.scene.OpenPopup(
      other, [&] { closed.push_back("other"); }, false);

  // Row 1 is "File", the entry with sub-items. Only a move is sent, no press.
  h.Move(Centre(PopupRow(*menu, 1).Bounds()));
  ASSERT_NE(menu->OpenSubMenu(), nullptr) << "hovering an entry with sub-items opens its sub-menu at once";
  h.Frame();
  auto sub = menu->OpenSubMenu();
  // The root menu, the separate popup and the sub-menu.
  EXPECT_EQ(h.scene.Popups().size(), 3u);
  EXPECT_EQ(sub->Bounds().Left, PopupRow(*menu, 1).Bounds().Right - 2) << "beside its row";

  // The pointer crosses the sub-menu and chooses "Open".
  h.scene.OpenPopup(std::make_shared<Panel>(), sub.get(), [&] { closed.push_back("grandchild"); });
  // The panel opened just before names the sub-menu as its owner and so belongs to the same group.
  // It has to close along with the menu, although the click lands on the sub-menu's row.
  h.Click(Centre(PopupRow(*sub, 1).Bounds()));
  EXPECT_EQ(log, std::vector<std::string>{"Open"});
  // The sub-menu closes as well but leaves no mark, because the menu opened it by itself and no
  // callback of the test is attached to it.
  EXPECT_EQ(closed, (std::vector<std::string>{"grandchild", "root"})) << "topmost first, each once";
  ASSERT_EQ(h.scene.Popups().size(), 1u) << "a popup of another group stays open";
  EXPECT_EQ(h.scene.Popups()[0].Element, other);
  EXPECT_EQ(menu->OpenSubMenu(), nullptr);
}

TEST(MenuPopup, EntriesThatCannotBeChosenDoNothing) {
  ControlHarness h;
  std::vector<std::string> log;
  auto disabled = MenuEntry("Disabled", &log);
  disabled->IsEnabled = false;
  auto disabledParent = MenuEntry("Disabled parent", &log);
  disabledParent->IsEnabled = false;
  disabledParent->Items = {MenuEntry("Child", &log)};
  auto parentWithShortcut = MenuEntry("Parent", &log);
  // A shortcut text usually marks a command, so this entry has both traits; its sub-items must
  // win.
  parentWithShortcut->ShortcutText = "F2";
  parentWithShortcut->Items = {MenuEntry("Child", &log)};
  std::vector<std::string> closed;
  auto menu = MenuPopupAt(h, {disabled, MenuItem::Separator(), disabledParent, parentWithShortcut}, &closed);

  h.Click(Centre(PopupRow(*menu, 0).Bounds()));
  h.Click(Centre(PopupRow(*menu, 2).Bounds()));
  EXPECT_EQ(menu->OpenSubMenu(), nullptr) << "a disabled entry opens no sub-menu";
  EXPECT_FALSE(PopupRow(*menu, 1).IsHitTestVisible()) << "separators are not hit";
  h.Click(Centre(PopupRow(*menu, 3).Bounds()));
  EXPECT_NE(menu->OpenSubMenu(), nullptr) << "the shortcut text does not stop the sub-menu";
  // This covers the enabled parent too: clicking an entry with sub-items opens them and does not
  // raise its own Clicked.
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(closed.empty());
  EXPECT_EQ(h.scene.Popups().size(), 2u);

  // Row 0 is disabled, yet hovering it still closes the sub-menu of row 3. Only the root menu is
  // left.
  h.Move(Centre(PopupRow(*menu, 0).Bounds()));
  EXPECT_EQ(menu->OpenSubMenu(), nullptr) << "hovering another row closes the sibling's sub-menu";
  EXPECT_EQ(h.scene.Popups().size(), 1u);
}

TEST(MenuPopup, SizesToItsItemsAndReservesAGlyphColumnOnlyWhenNeeded) {
  ControlHarness h;
  std::vector<std::string> closed;
  auto separators =
      MenuPopupAt(h, {MenuItem::Separator(), MenuItem::Separator(), MenuItem::Separator()}, &closed);
  EXPECT_EQ(separators->Bounds().Width(), 224);
  // The 8 is counted once per menu and the 9 once per separator: 8 + 27 = 35. Ordinary rows take
  // 28, so the two-entry menu below comes to 8 + 56 = 64.
  EXPECT_EQ(separators->Bounds().Height(), 8 + 9 * 3);

  auto plain = MenuPopupAt(h, {MenuEntry("A"), MenuEntry("B")}, &closed, {100, 300});
  EXPECT_FALSE(plain->HasGlyphColumn());
  auto withGlyph = MenuEntry("B");
  // One entry with a glyph is enough to reserve the column for the whole menu.
  withGlyph->Glyph = IconGlyph::Save;
  auto glyphs = MenuPopupAt(h, {MenuEntry("A"), withGlyph}, &closed, {400, 300});
  EXPECT_TRUE(glyphs->HasGlyphColumn());
  EXPECT_EQ(glyphs->Bounds().Height(), 8 + 2 * 28);

  // 224 is the minimum width, which the separators alone already get; only content that needs more
  // goes past it.
  auto longLabel = MenuPopupAt(h, {MenuEntry(std::string(60, 'W'))}, &closed, {10, 10});
  EXPECT_GT(longLabel->Bounds().Width(), 224) << "a long label widens the menu";
}

TEST(MenuPopup, StaysInsideTheWindow) {
  ControlHarness h(800, 600);
  struct Case {
    const char* name;
    MenuPlacement placement;
    Rect anchor;
    gfx::Point point;
    Rect expected;  // 224 wide, 8 + 28 high
  };
  const float height = 36;
  // Menus keep 4 from the window edge and 2 from an anchor above or below. At the corner the left
  // is 800 - 4 - 224 = 572 and the top 560. The drop-down's anchor ends at 598, so a menu below
  // would reach 636 in a window 600 high; it goes to 570 - 2 - 36 = 532 instead. The sub-menu
  // would run from 778 to 1002, so it flips to 378, overlapping its row by 2, and starts 4 above
  // it.
  const Case cases[] = {
      {"context menu at the bottom-right corner",
       MenuPlacement::AtPoint,
       {},
       {790, 590},
       Rect::FromXYWH(800 - 4 - 224, 600 - 4 - height, 224, height)},
      {"drop-down near the bottom opens above",
       MenuPlacement::BelowLeft,
       Rect::FromXYWH(100, 570, 80, 28),
       {},
       Rect::FromXYWH(100, 570 - 2 - height, 224, height)},
      {"right-aligned below",
       MenuPlacement::BelowRight,
       Rect::FromXYWH(400, 100, 80, 28),
       {},
       Rect::FromXYWH(480 - 224, 130, 224, height)},
      {"sub-menu near the right edge flips left",
       MenuPlacement::Beside,
       Rect::FromXYWH(600, 100, 180, 28),
       {},
       Rect::FromXYWH(600 - 224 + 2, 96, 224, height)},
      {"context menu left of the window",
       MenuPlacement::AtPoint,
       {},
       {-50, 20},
       Rect::FromXYWH(4, 20, 224, height)},
  };
  for (const Case& c : cases) {
    auto anchor = h.Add<Panel>(c.anchor);
    h.Frame();
    // An empty anchor rectangle stands for "no anchor": the popup then gets null and is placed by
    // its point alone.
    auto popup = std::make_shared<MenuPopup>(MenuItemList{MenuEntry("Entry")}, c.placement,
                                             c.anchor.IsEmpty() ? nullptr : anchor, c.point, 12.5f);
    h.scene.OpenPopup(popup, {}, true);
    h.Frame();
    EXPECT_EQ(popup->Bounds(), c.expected) << c.name;
    // Each case starts without popups; the panels added for earlier cases remain in the scene.
    h.scene.CloseAllPopups();
  }
}

TEST(MenuPopup, ContextMenusOpenThroughTheScene) {
  ControlHarness h;
  auto target = h.Add<Panel>(Rect::FromXYWH(10, 10, 100, 100));
  std::vector<std::string> log;
  target->SetContextMenu({MenuEntry("Copy", &log)});
  h.Frame();
  h.Click({50, 50}, PointerButton::Right);
  ASSERT_EQ(h.scene.Popups().size(), 1u);
  // The scene built this popup itself and lists it as a plain element, so the cast is what proves
  // it is a menu.
  auto menu = std::dynamic_pointer_cast<MenuPopup>(h.scene.Popups()[0].Element);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->FontSize(), 12.5f);
  h.Frame();
  EXPECT_EQ(menu->Bounds().Location(), (gfx::Point{50, 50}));
  h.Click(Centre(PopupRow(*menu, 0).Bounds()));
  EXPECT_EQ(log, std::vector<std::string>{"Copy"});
  EXPECT_TRUE(h.scene.Popups().empty());
}

// Titles are laid out in order, and the first that does not fit in the 200 hides itself and those
// after it, so that no gap appears in the sequence.
TEST(MenuBar, HidesWhatDoesNotFitAndRunsCommandsOnPress) {
  ControlHarness h;
  std::vector<std::string> log;
  auto bar = h.Add<MenuBar>(Rect::FromXYWH(0, 0, 200, 32));
  auto file = MenuEntry("File");
  file->Items = {MenuEntry("New", &log)};
  auto view = MenuEntry("View");
  view->Items = {MenuEntry("Zoom", &log)};
  bar->Items() = {file, MenuEntry("Run", &log), MenuEntry("A much longer title"), MenuEntry("X")};
  h.Frame();
  // Hidden titles remain children with empty bounds, which keeps child indices equal to item
  // indices.
  ASSERT_EQ(bar->Children().size(), 4u);
  EXPECT_GT(bar->Children()[1]->Bounds().Width(), 0);
  EXPECT_TRUE(bar->Children()[2]->Bounds().IsEmpty());
  EXPECT_TRUE(bar->Children()[3]->Bounds().IsEmpty()) << "hidden even though it would fit";

  // The log is checked before the release, which tells running on press from running on click.
  h.Press(Centre(bar->Children()[1]->Bounds()));
  EXPECT_EQ(log, std::vector<std::string>{"Run"}) << "a command runs on press";
  h.Release(Centre(bar->Children()[1]->Bounds()));

  h.Press(Centre(bar->Children()[0]->Bounds()));
  h.Release(Centre(bar->Children()[0]->Bounds()));
  // Checked after the release, so the release must not close the menu that the press opened.
  EXPECT_EQ(bar->OpenIndex(), 0);
  h.Frame();
  h.Click(Centre(bar->OpenPopup()->RowOf(0)->Bounds()));
  EXPECT_EQ(log, (std::vector<std::string>{"Run", "New"}));
  // -1 means that no menu is open; choosing an entry resets the index.
  EXPECT_EQ(bar->OpenIndex(), -1);
}

TEST(DropDownButton, OpensBelowItselfOnceAndNotWithoutItems) {
  ControlHarness h;
  auto empty = h.Add<DropDownButton>(Rect::FromXYWH(10, 10, 120, 32));
  auto button = h.Add<DropDownButton>(Rect::FromXYWH(200, 10, 120, 32));
  button->Items() = {MenuEntry("One"), MenuEntry("Two")};
  h.Frame();
  h.Click({20, 20});
  EXPECT_FALSE(empty->IsOpen());
  EXPECT_TRUE(h.scene.Popups().empty());

  h.Click({210, 20});
  EXPECT_TRUE(button->IsOpen());
  h.Frame();
  ASSERT_EQ(h.scene.Popups().size(), 1u);
  // The menu is left-aligned with the button and 2 below it: 10 + 32 + 2 = 44.
  EXPECT_EQ(h.scene.Popups()[0].Element->Bounds().Location(), (gfx::Point{200, 44}));
  h.Key(Key::Escape);
  EXPECT_FALSE(button->IsOpen()) << "Escape closes the menu and the button hears of it";

  h.scene.SetFocus(button.get());
  h.Key(Key::Down);
  EXPECT_TRUE(button->IsOpen()) << "the keyboard opens it too";
}

TEST(MenuRow, ClicksAndKeysRaiseClicked) {
  ControlHarness h;
  auto row = h.Add<MenuRow>(Rect::FromXYWH(0, 0, 200, 32));
  int clicks = 0;
  row->Clicked.Subscribe([&] { ++clicks; });
  h.Frame();
  h.Click({20, 16});
  // Nothing sets the focus explicitly, so the second count depends on the click before having
  // focused the row.
  h.Key(Key::Enter);
  EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace tirsane
