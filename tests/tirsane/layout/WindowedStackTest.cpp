/*
 * Drives a WindowedStack inside a ScrollView through real scene frames and key presses, and reads
 * the outcome back from the rows the list holds. The fixture builds its rows from a vector of
 * strings that serve both as row content and as item identity. A test therefore edits that vector,
 * refills the list and renders before it looks at anything. The work test at the end builds scenes
 * of its own and compares the frame counters at two list lengths.
 */
#include "tirsane/layout/WindowedStack.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tirsane/gfx/FrameWork.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/ThemeScope.h"

namespace tirsane {
namespace {

using gfx::Rect;

// A row that knows its item's key: what the view shows is read back from the rows.
class KeyedRow : public UiElement {
 public:
  // The height repeats the 30 that the list is told for each item, and being focusable lets the
  // key presses land on a row.
  explicit KeyedRow(std::string key) : Key(std::move(key)) {
    SetBounds(Rect::FromXYWH(0, 0, 0, 30));
    SetIsFocusable(true);
  }
  void OnDraw(gfx::Canvas&) override {}
  std::string Key;
};

// 10,000 rows of 30 in a 300-high view, through the scene's own frames and keys.
struct WindowedStackFixture : ::testing::Test {
  testing::ThemeScope theme;
  std::unique_ptr<gfx::Surface> target = gfx::Surface::Create(300, 300);
  UiScene scene;
  std::shared_ptr<ScrollView> scroll = std::make_shared<ScrollView>();
  std::shared_ptr<WindowedStack> list = std::make_shared<WindowedStack>();
  std::vector<std::string> keys;
  // Counts calls to the row callback, including those that hand back a previous row, so it bounds
  // new and reused rows together.
  int built = 0;

  // The keys must exist before Fill, whose callbacks index into them, and the frames run last so
  // that there are rows to read.
  void SetUp() override {
    list->SetSpacing(0);
    list->SetStretchCross(true);
    list->SetAutoSize(true);
    scroll->SetContent(list);
    scene.SetRoot(scroll);
    UiElement::Place(*scroll, Rect::FromXYWH(0, 0, 300, 300));
    for (int i = 0; i < 10000; ++i) keys.push_back("w" + std::to_string(i));
    Fill();
    Frames();
  }

  void Fill() {
    // The count is fixed at this call while the callbacks read the live vector, so each edit of
    // the keys needs another Fill; after an erase the old count would reach past the end.
    list->SetItems(
        keys.size(), [](std::size_t) { return 30.0f; },
        [this](std::size_t i, std::shared_ptr<UiElement> previous) -> std::shared_ptr<UiElement> {
          ++built;
          // Handing the row back untouched is right because the item's key is its whole content; a
          // row's Key is set once, when it is built.
          if (previous) return previous;
          return std::make_shared<KeyedRow>(keys[i]);
        },
        [this](std::size_t i) { return keys[i]; });
  }

  void Frames(int count = 3) {
    for (int i = 0; i < count; ++i) scene.Render(target->Canvas(), 0.016f);
  }

  // The key of the row drawn at the view's top edge.
  std::string TopKey() {
    // The row must span y = 0.5, so two adjoining rows cannot both match: with w4999 at -30 to 0
    // and w5000 at 0 to 30, the answer is w5000.
    for (const auto& child : list->Children())
      if (auto row = std::dynamic_pointer_cast<KeyedRow>(child);
          row && row->Bounds().Top <= 0.5f && row->Bounds().Bottom > 0.5f)
        return row->Key;
    return "";
  }

  std::string FocusedKey() const {
    auto row = dynamic_cast<KeyedRow*>(scene.Focused());
    return row ? row->Key : "";
  }

  // Needs a focused element, as the pointer is used unchecked; FocusedKey copes with none and
  // returns an empty string.
  bool FocusedInView() const {
    const Rect b = scene.Focused()->Bounds();
    return b.Top >= 0 && b.Bottom <= 300;
  }
};

TEST_F(WindowedStackFixture, DownEndHomeAndUpMoveTheFocusToRowsInView) {
  scene.SetFocusByKeyboard(list->RowOf(0).get());
  const struct {
    Key Pressed;
    const char* Focused;
  } cases[] = {
      {Key::Down, "w1"}, {Key::End, "w9999"}, {Key::Up, "w9998"}, {Key::Home, "w0"}, {Key::Up, "w0"}};
  // The presses build on one another: w0 goes down to w1, End jumps to w9999, Up gives w9998, Home
  // returns to w0, and a last Up stays there.
  for (const auto& c : cases) {
    scene.KeyDown({c.Pressed});
    Frames();
    EXPECT_EQ(FocusedKey(), c.Focused) << static_cast<int>(c.Pressed);
    EXPECT_TRUE(scene.IsFocusRingShown());
    EXPECT_TRUE(FocusedInView()) << c.Focused;
  }
}

TEST_F(WindowedStackFixture, ItemsAddedOrRemovedAboveTheViewLeaveItsRowsWhereTheyWere) {
  scroll->SetScrollOffset(30.0 * 5000);
  Frames();
  ASSERT_EQ(TopKey(), "w5000");
  const struct {
    const char* Name;
    std::function<void(std::vector<std::string>&)> Edit;
  } edits[] = {
      {"added at the start", [](auto& k) { k.insert(k.begin(), "new"); }},
      {"added above", [](auto& k) { k.insert(k.begin() + 4000, "new2"); }},
      {"removed above", [](auto& k) { k.erase(k.begin() + 10, k.begin() + 13); }},
      {"added below", [](auto& k) { k.push_back("last"); }},
  };
  // The edits pile up, so the index of w5000 moves from 5000 to 5001, 5002, then 4999 after three
  // removals, and stays there when a row is appended.
  for (const auto& edit : edits) {
    edit.Edit(keys);
    built = 0;
    Fill();
    // A single frame, so a jump that a later frame would put right still fails.
    Frames(1);
    EXPECT_EQ(TopKey(), "w5000") << edit.Name;
    // The rows kept by key are handed back, not made again.
    EXPECT_LT(built, 400) << edit.Name;
  }
}

// Keeping the top row in place is for a list scrolled away from its top: at the top, what is added shows.
TEST_F(WindowedStackFixture, ItemsAddedAboveAListAtItsTopShow) {
  ASSERT_EQ(TopKey(), "w0");
  for (int i = 0; i < 20; ++i) {
    keys.insert(keys.begin(), "new" + std::to_string(i));
    Fill();
    Frames(1);
  }
  EXPECT_EQ(TopKey(), "new19");
  EXPECT_EQ(scroll->ScrollOffset(), 0);
}

// The frame's work counted by the scene: a list a hundred times longer places, draws and shapes the same.
TEST(WindowedStackWorkTest, AFrameCostsTheSameAtAThousandAndAHundredThousandItems) {
  testing::ThemeScope theme;
  const auto work = [](std::size_t count) {
    auto target = gfx::Surface::Create(300, 300);
    UiScene scene;
    auto scroll = std::make_shared<ScrollView>();
    auto list = std::make_shared<WindowedStack>();
    list->SetAutoSize(true);
    scroll->SetContent(list);
    scene.SetRoot(scroll);
    UiElement::Place(*scroll, Rect::FromXYWH(0, 0, 300, 300));
    list->SetItems(
        count, [](std::size_t) { return 30.0f; },
        [](std::size_t i, std::shared_ptr<UiElement>) -> std::shared_ptr<UiElement> {
          return std::make_shared<KeyedRow>("w" + std::to_string(i));
        });
    scene.Render(target->Canvas(), 0.016f);
    // Copied before the later renders, which replace the scene's last counters.
    const gfx::FrameWork first = scene.LastFrameWork();
    scroll->SetScrollOffset(30.0 * static_cast<double>(count / 2));
    for (int i = 0; i < 3; ++i) scene.Render(target->Canvas(), 0.016f);
    return std::pair{first, scene.LastFrameWork()};
  };
  const auto [smallFirst, small] = work(1000);
  const auto [largeFirst, large] = work(100000);
  // Without these two checks, counters stuck at zero would satisfy the comparisons below.
  EXPECT_GT(small.Placed, 0u);
  EXPECT_GT(small.Drawn, 0u);
  for (const auto& [a, b] : {std::pair{smallFirst, largeFirst}, std::pair{small, large}}) {
    // The items grow a hundredfold but the work may at most double; the extra 2 gives room when a
    // count is tiny or zero.
    EXPECT_LE(b.Placed, 2 * a.Placed + 2);
    EXPECT_LE(b.Drawn, 2 * a.Drawn + 2);
    EXPECT_LE(b.TextRuns, 2 * a.TextRuns + 2);
    EXPECT_LE(b.Paths, 2 * a.Paths + 2);
  }
}

}  // namespace
}  // namespace tirsane
