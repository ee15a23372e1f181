/*
 * Checks that a menu and a drop-down over as many as 100,000 entries stay cheap and reachable, and
 * tests the type-ahead search by itself. MenuPage, ComboPage and SourceMenuPage each own a scene
 * harness; tests send keys, text, clicks or wheel turns through it, then run a frame before
 * reading the highlight and its row. Cost is judged by the scene's count for its last frame, or by
 * how many entries a source was asked to make. The steps in a key test build on each other: each
 * starts from the highlight the one before left.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ControlHarness.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/MenuPopup.h"
#include "tirsane/controls/detail/TypeAhead.h"
#include "tirsane/gfx/FrameWork.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/layout/WindowedStack.h"

namespace tirsane {
namespace {

using gfx::Rect;
using testing::Centre;
using testing::ControlHarness;

// "Agent 00000", "Agent 00001", ...: every name starts the same, so only the whole number finds one.
std::string Name(std::size_t i) {
  // Five digits cover the indexes up to 99999, so zero padding keeps the names equally long: 420
  // gives "Agent 00420".
  char digits[16];
  std::snprintf(digits, sizeof digits, "%05zu", i);
  return std::string("Agent ") + digits;
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.Top >= outer.Top - 0.5f && inner.Bottom <= outer.Bottom + 0.5f &&
         inner.Left >= outer.Left - 0.5f && inner.Right <= outer.Right + 0.5f;
}

// A long menu opened below a button near the window's middle, as Home's pickers open theirs.
struct MenuPage {
  // The click handlers hold this page's address, so a page must stay where it was built and not be
  // copied or moved. The popup is read back as the scene's last one.
  explicit MenuPage(std::size_t count) {
    anchor = h.Add<Panel>(Rect::FromXYWH(100, 250, 120, 28));
    MenuItemList items;
    for (std::size_t i = 0; i < count; ++i) {
      auto item = std::make_shared<MenuItem>(Name(i));
      item->Clicked.Subscribe([this, i] { chosen.push_back(i); });
      items.push_back(std::move(item));
    }
    h.Frame();
    MenuPopup::OpenBelow(*anchor, std::move(items), 12.5f, [] {});
    menu = std::dynamic_pointer_cast<MenuPopup>(h.scene.Popups().back().Element);
  }
  ControlHarness h;
  std::shared_ptr<Panel> anchor;
  std::shared_ptr<MenuPopup> menu;
  std::vector<std::size_t> chosen;
};

struct ComboPage {
  explicit ComboPage(std::size_t count) {
    box = h.Add<ComboBox>(Rect::FromXYWH(100, 250, 200, 28));
    for (std::size_t i = 0; i < count; ++i) box->Items().push_back(Name(i));
    // Focus goes to the box so that keys sent before it opens reach it.
    h.scene.SetFocusByKeyboard(box.get());
    h.Frame();
  }
  // Null when no popup is open or the last one is of another kind. The pointer does not own the
  // popup, so look it up again after each action.
  ComboBox::DropdownPopup* Dropdown() {
    if (h.scene.Popups().empty()) return nullptr;
    return dynamic_cast<ComboBox::DropdownPopup*>(h.scene.Popups().back().Element.get());
  }
  ControlHarness h;
  std::shared_ptr<ComboBox> box;
};

// The frame that opens a picker and the one after a turn of the wheel over it, counted by the scene.
struct Opened {
  gfx::FrameWork open, wheel;
  Rect popup, window;
};

Opened OpenMenu(std::size_t count) {
  MenuPage p(count);
  // The page has already opened the menu, so this is the first frame after that; the count is read
  // at once because it covers just the last frame.
  p.h.Frame();
  Opened o{p.h.scene.LastFrameWork(), {}, p.menu->Bounds(), p.h.root->Bounds()};
  p.h.scene.PointerScroll(Centre(p.menu->Bounds()), -3, 0, KeyModifiers::None);
  p.h.Frame();
  o.wheel = p.h.scene.LastFrameWork();
  return o;
}

Opened OpenCombo(std::size_t count) {
  ComboPage p(count);
  p.h.Click(Centre(p.box->Bounds()));
  p.h.Frame();
  Opened o{p.h.scene.LastFrameWork(), {}, p.Dropdown()->Bounds(), p.h.root->Bounds()};
  p.h.scene.PointerScroll(Centre(p.Dropdown()->Bounds()), -3, 0, KeyModifiers::None);
  p.h.Frame();
  o.wheel = p.h.scene.LastFrameWork();
  return o;
}

// A picker over a list a user stores lays out, draws and measures what it shows, however long the list.
TEST(LongPickers, OpeningAndScrollingCostTheSameAtAHundredAndAHundredThousandOptions) {
  const struct {
    const char* name;
    std::function<Opened(std::size_t)> open;
  } pickers[] = {{"menu", OpenMenu}, {"drop-down", OpenCombo}};
  for (const auto& picker : pickers) {
    const Opened small = picker.open(100);
    const Opened large = picker.open(100000);
    EXPECT_TRUE(Inside(large.popup, large.window)) << picker.name << " stays inside the window";
    for (const auto& [a, b] : {std::pair{small.open, large.open}, std::pair{small.wheel, large.wheel}}) {
      // Without drawn elements the limits below could hold for a picker that shows nothing.
      EXPECT_GT(a.Drawn, 0u) << picker.name;
      // A list a thousand times longer may cost at most twice as much, which work done per entry
      // would far exceed.
      EXPECT_LE(b.Placed, 2 * a.Placed) << picker.name;
      EXPECT_LE(b.Drawn, 2 * a.Drawn) << picker.name;
      EXPECT_LE(b.TextRuns, 2 * a.TextRuns) << picker.name;
      EXPECT_LE(b.Paths, 2 * a.Paths) << picker.name;
    }
  }
}

// The row of the highlighted entry is built and inside the menu's view.
bool HighlightInView(MenuPopup& menu) {
  if (!menu.Highlighted()) return false;
  // RowOf may give null for an entry whose row is not built, and that counts as out of view.
  const MenuPopup::MenuItemRow* row = menu.RowOf(*menu.Highlighted());
  return row && Inside(row->Bounds(), menu.List().Bounds());
}

TEST(LongPickers, AMenusKeysAndTypingReachEveryEntryAndKeepItInView) {
  MenuPage p(100000);
  p.h.Frame();
  const struct {
    const char* name;
    std::function<void()> act;
    std::optional<std::size_t> highlighted;  // none: checked on its own below
  } steps[] = {
      {"End", [&] { p.h.Key(Key::End); }, 99999},
      {"Page Up", [&] { p.h.Key(Key::PageUp); }, std::nullopt},
      {"Home", [&] { p.h.Key(Key::Home); }, 0},
      {"Up round past the start", [&] { p.h.Key(Key::Up); }, 99999},
      {"typing a name", [&] { p.h.scene.TypeText(u"agent 54321"); }, 54321},
      {"Down", [&] { p.h.Key(Key::Down); }, 54322},
  };
  std::optional<std::size_t> before;
  for (const auto& step : steps) {
    step.act();
    p.h.Frame();
    ASSERT_TRUE(p.menu->Highlighted()) << step.name;
    if (!step.highlighted) {
      // Page Up comes after End, so before holds 99999 here and the highlight must land between
      // 99970 and 99998.
      EXPECT_LT(*p.menu->Highlighted(), *before) << step.name;
      EXPECT_GT(*p.menu->Highlighted(), *before - 30) << step.name << ": a page, not the list";
    } else {
      EXPECT_EQ(p.menu->Highlighted(), step.highlighted) << step.name;
    }
    EXPECT_TRUE(HighlightInView(*p.menu)) << step.name;
    EXPECT_GT(p.menu->List().MaxOffset(), 0) << "the scroll bar shows where the view stands";
    before = p.menu->Highlighted();
  }
  p.h.Key(Key::Enter);
  EXPECT_EQ(p.chosen, std::vector<std::size_t>{54322});
  EXPECT_TRUE(p.h.scene.Popups().empty());
}

TEST(LongPickers, ADropDownsKeysAndTypingReachEveryItemAndKeepItInView) {
  ComboPage p(100000);
  // Selected while closed, so opening has to start deep in the list, at a row far beyond the first
  // ones.
  p.box->SetSelectedIndex(70000);
  p.h.Key(Key::Enter);
  p.h.Frame();
  ASSERT_NE(p.Dropdown(), nullptr);
  const auto inView = [&] {
    const auto row = p.Dropdown()->Rows().RowOf(static_cast<std::size_t>(p.Dropdown()->Highlighted()));
    return row && Inside(row->Bounds(), p.Dropdown()->List().Bounds());
  };
  EXPECT_EQ(p.Dropdown()->Highlighted(), 70000);
  EXPECT_TRUE(inView()) << "it opens on the selection";
  // The list is 240 high, rows 30: a page is the eight rows in view less one.
  const int page = 7;
  const struct {
    const char* name;
    std::function<void()> act;
    int highlighted;
  } steps[] = {
      {"Page Down", [&] { p.h.Key(Key::PageDown); }, 70000 + page},
      {"End", [&] { p.h.Key(Key::End); }, 99999},
      // The window hands over a space both as a key and as text: inside a word it does not choose.
      {"typing a name with a space",
       [&] {
         // Together this types "agent 0042", which ten names begin with, 00420 to 00429. Searching
         // on from 99999 wraps to the start and meets 420 first; the steps after it need the list
         // still open.
         p.h.scene.TypeText(u"AGENT");
         p.h.Key(Key::Space);
         p.h.scene.TypeText(u" 0042");
       },
       420},
      {"Page Up", [&] { p.h.Key(Key::PageUp); }, 420 - page},
  };
  for (const auto& step : steps) {
    step.act();
    p.h.Frame();
    EXPECT_EQ(p.Dropdown()->Highlighted(), step.highlighted) << step.name;
    EXPECT_TRUE(inView()) << step.name;
  }
  p.h.Key(Key::Enter);
  EXPECT_EQ(p.box->SelectedIndex(), 420 - page);
  EXPECT_FALSE(p.box->IsOpen());
}

// A menu over a source of 100,000 entries, every tenth one missing (the source gives null), counting
// the entries it is asked to make.
struct SourceMenuPage {
  SourceMenuPage() {
    anchor = h.Add<Panel>(Rect::FromXYWH(100, 250, 120, 28));
    MenuItemSource source;
    source.Count = 100000;
    source.ItemAt = [this](std::size_t i) -> std::shared_ptr<MenuItem> {
      // Counted before the null check, so a request for a missing entry counts too.
      ++made;
      if (i % 10 == 9) return nullptr;
      auto item = std::make_shared<MenuItem>(Name(i));
      item->Clicked.Subscribe([this, i] { chosen.push_back(i); });
      return item;
    };
    // Has the same gaps as ItemAt and does not touch made, so searching by text adds nothing to
    // the count.
    source.TextAt = [](std::size_t i) { return i % 10 == 9 ? std::string() : Name(i); };
    h.Frame();
    menu =
        std::make_shared<MenuPopup>(std::move(source), MenuPlacement::BelowLeft, anchor, gfx::Point{}, 12.5f);
    h.scene.OpenPopup(menu, {}, true);
    // The frame runs here so that the first rows are already made and counted when a test starts.
    h.Frame();
  }
  ControlHarness h;
  std::shared_ptr<Panel> anchor;
  std::shared_ptr<MenuPopup> menu;
  std::size_t made = 0;
  std::vector<std::size_t> chosen;
};

TEST(LongPickers, AMenuOverASourceMakesOnlyTheEntriesItShowsOrReaches) {
  SourceMenuPage p;
  EXPECT_EQ(p.menu->ItemCount(), 100000u);
  EXPECT_GT(p.made, 0u);
  EXPECT_LE(p.made, 2 * static_cast<std::size_t>(WindowedStack::FirstRows)) << "the rows built, not the list";
  EXPECT_TRUE(Inside(p.menu->Bounds(), p.h.root->Bounds()));
  EXPECT_GT(p.menu->List().MaxOffset(), 0);

  const struct {
    const char* name;
    std::function<void()> act;
    std::size_t highlighted;
  } steps[] = {
      {"End skips the missing last entry", [&] { p.h.Key(Key::End); }, 99998},
      {"typing a name", [&] { p.h.scene.TypeText(u"agent 54321"); }, 54321},
      {"Down over a missing entry", [&] { p.h.Key(Key::Down); }, 54322},
  };
  for (const auto& step : steps) {
    // Reset for each step, so a jump of tens of thousands of entries has to stay within the same
    // small bound as opening.
    p.made = 0;
    step.act();
    p.h.Frame();
    EXPECT_EQ(p.menu->Highlighted(), step.highlighted) << step.name;
    EXPECT_TRUE(HighlightInView(*p.menu)) << step.name;
    EXPECT_LE(p.made, 2 * static_cast<std::size_t>(WindowedStack::FirstRows)) << step.name;
  }
  // 54329 ends in 9, so the source gives null for it, yet the menu answers with a disabled item;
  // 100000 is past the end and gives null.
  ASSERT_NE(p.menu->ItemAt(54329), nullptr);
  EXPECT_FALSE(p.menu->ItemAt(54329)->IsEnabled) << "a missing entry cannot be chosen";
  EXPECT_EQ(p.menu->ItemAt(100000), nullptr);
  p.h.Key(Key::Enter);
  EXPECT_EQ(p.chosen, std::vector<std::size_t>{54322});
  EXPECT_TRUE(p.h.scene.Popups().empty());
}

// A box sized to its texts measures a bounded sample: the first items and the one selected.
TEST(LongPickers, AComboBoxsPreferredWidthMeasuresTheFirstItemsAndTheSelection) {
  ComboBox box;
  for (std::size_t i = 0; i < 100000; ++i) box.Items().push_back(Name(i));
  const float sampled = box.PreferredWidth();
  box.Items()[ComboBox::MeasuredItems - 1] = "An agent with a much longer name than the others";
  const float widened = box.PreferredWidth();
  EXPECT_GT(widened, sampled) << "within the sample";
  box.Items()[90000] = "An agent with an even longer name than the longest one sampled";
  EXPECT_EQ(box.PreferredWidth(), widened) << "past the sample, not measured";
  // Selecting adds this one text to those measured; being longer than the one set inside the
  // sample, it must widen the box.
  box.SetSelectedIndex(90000);
  EXPECT_GT(box.PreferredWidth(), widened) << "the selected item shows whole";
}

TEST(TypeAhead, LettersTypedTogetherNameAnOptionAndOneLetterAgainStepsOn) {
  const std::vector<std::string> options{"Beta", "alpha", "Bravo", "Charlie", "Ändern", "Bravado"};
  // Returns a reference into options, which outlives the searches, so no string is copied here.
  const auto text = [&](std::size_t i) -> const std::string& { return options[i]; };
  using Clock = detail::TypeAhead::Clock;
  // Time is handed to Type by the test, so a pause of 1500 ms needs no waiting.
  const Clock::time_point start{};
  // Two cases start alike, with b finding Beta at 0. A second b 100 ms later steps on to Bravo at
  // 2, while rava makes brava, which passes over Bravo and finds Bravado at 5.
  const struct {
    const char* name;
    std::vector<std::pair<std::u16string, int>> typed;  // units, milliseconds after the previous
    std::optional<std::size_t> from;
    std::optional<std::size_t> found;
  } cases[] = {
      {"a letter, ignoring case", {{u"A", 0}}, std::nullopt, 1},
      {"the same letter steps on", {{u"b", 0}, {u"b", 100}}, std::nullopt, 2},
      {"a letter starts after the highlight", {{u"b", 0}}, 2, 5},
      {"letters together narrow", {{u"b", 0}, {u"rava", 100}}, std::nullopt, 5},
      {"after a pause, a new search", {{u"b", 0}, {u"c", 1500}}, std::nullopt, 3},
      {"beyond ASCII", {{u"ä", 0}}, std::nullopt, 4},
      {"no match", {{u"x", 0}}, 0, std::nullopt},
      {"a space alone is not a search", {{u" ", 0}}, 0, std::nullopt},
  };
  for (const auto& c : cases) {
    detail::TypeAhead typing;
    Clock::time_point now = start;
    std::optional<std::size_t> from = c.from;
    std::optional<std::size_t> found;
    for (const auto& [units, after] : c.typed) {
      now += std::chrono::milliseconds(after);
      found = typing.Type(units, options.size(), from, text, {}, now);
      // Plays the picker's part: a match becomes the highlight the next letters search from, and a
      // miss leaves it where it was. The last result is the one compared.
      if (found) from = found;
    }
    EXPECT_EQ(found, c.found) << c.name;
  }
}

}  // namespace
}  // namespace tirsane
