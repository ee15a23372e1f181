/*
 * Runs a list box in a real scene: items are added, a frame is rendered, then clicks and keys are
 * sent and the selection, its notifications and the scroll offset are checked. The fixture makes a
 * 200 by 100 list the scene's root. The expected offsets rest on rows 28 high, with 4 above the
 * first and 4 below the last.
 */
#include "tirsane/controls/ListBox.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tirsane/controls/ListBoxTestApi.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/ThemeScope.h"

namespace tirsane {
namespace {

class ListBoxFixture : public ::testing::Test {
 protected:
  ListBoxFixture() {
    box_->SetBounds(gfx::Rect::FromXYWH(0, 0, 200, 100));
    scene_.SetRoot(box_);
  }
  void Frame() { scene_.Render(surface_->Canvas(), 0.016f); }

  // Members are built in this order and destroyed in reverse, so the theme is in place before the
  // list is made and outlasts it.
  testing::ThemeScope theme_;
  std::unique_ptr<gfx::Surface> surface_ = gfx::Surface::Create(220, 120);
  UiScene scene_;
  std::shared_ptr<ListBox> box_ = std::make_shared<ListBox>();
};

TEST_F(ListBoxFixture, OneRowPerItemClickSelectsAndSelectionScrolls) {
  for (int i = 0; i < 10; ++i) box_->Items().push_back("Terminal " + std::to_string(i));
  Frame();
  Frame();
  EXPECT_EQ(ListBoxTestApi(*box_).RowCount(), 10u);
  // Ten rows of 28 and 8 of padding make 288, less the 100 in view: 188.
  EXPECT_FLOAT_EQ(ListBoxTestApi(*box_).ScrollView()->MaxOffset(), 10 * 28 + 8 - 100);

  std::vector<int> changes;
  box_->SelectionChanged.Subscribe([&](int i) { changes.push_back(i); });
  scene_.PointerDown({{40, 4 + 28 + 10}});
  scene_.PointerUp({{40, 4 + 28 + 10}});
  EXPECT_EQ(box_->SelectedIndex(), 1);
  EXPECT_EQ(box_->SelectedItem(), "Terminal 1");
  EXPECT_EQ(scene_.Focused(), box_.get()) << "a click on a row focuses the list";

  box_->SetSelectedIndex(9);
  // Row 9 ends at 284, so 184 brings its bottom edge to the view's; the last 4 of padding stay
  // hidden.
  EXPECT_FLOAT_EQ(ListBoxTestApi(*box_).ScrollView()->ScrollOffset(), 10 * 28 + 4 - 100);
  // Two indexes out of range end with no selection and add just one notification, the -1 below.
  box_->SetSelectedIndex(99);
  box_->SetSelectedIndex(-5);
  EXPECT_EQ(changes, (std::vector<int>{1, 9, -1}));
  EXPECT_FALSE(box_->SelectedItem().has_value());

  // Editing an item in place shows without new rows; a count change rebuilds them.
  box_->Items()[0] = "Renamed";
  Frame();
  EXPECT_EQ(ListBoxTestApi(*box_).RowCount(), 10u);
  box_->Items().pop_back();
  Frame();
  EXPECT_EQ(ListBoxTestApi(*box_).RowCount(), 9u);
}

TEST_F(ListBoxFixture, HoldingUpKeepsTheSelectionInView) {
  for (int i = 0; i < 60; ++i) box_->Items().push_back("Berth " + std::to_string(i));
  Frame();
  scene_.SetFocus(box_.get());
  scene_.KeyDown({Key::End, KeyModifiers::None});
  scene_.KeyUp({Key::End, KeyModifiers::None});
  Frame();
  ASSERT_EQ(box_->SelectedIndex(), 59);

  // The scene repeats a held key up to ten times a frame; every move must scroll from where the
  // previous one left the list, not from the rows' last layout.
  scene_.KeyDown({Key::Up, KeyModifiers::None});
  for (int frame = 0; frame < 8; ++frame) {
    scene_.Render(surface_->Canvas(), 0.3f);
    // The selected row's top edge as seen in the view: row 59 at an offset of 1584 gives 72, and
    // its bottom edge at 100 just fits.
    const float top = 4 + 28.0f * static_cast<float>(box_->SelectedIndex()) -
                      ListBoxTestApi(*box_).ScrollView()->ScrollOffset();
    EXPECT_GE(top, 0) << "frame " << frame << ", row " << box_->SelectedIndex();
    EXPECT_LE(top + 28, 100) << "frame " << frame << ", row " << box_->SelectedIndex();
  }
  scene_.KeyUp({Key::Up, KeyModifiers::None});
  // Falling below 30 from 59 takes at least 30 moves in 8 frames, so one move a frame would not
  // pass.
  EXPECT_LT(box_->SelectedIndex(), 30) << "the held key moved the selection many rows";
}

TEST_F(ListBoxFixture, KeysMoveTheSelection) {
  EXPECT_FALSE(box_->OnKeyDown({Key::Down, KeyModifiers::None}));
  box_->Items() = {"a", "b", "c"};
  // No frame has run in this test, so keys must go by the items, not by built rows.
  EXPECT_TRUE(box_->OnKeyDown({Key::Up, KeyModifiers::None}));
  EXPECT_EQ(box_->SelectedIndex(), 2);
  EXPECT_TRUE(box_->OnKeyDown({Key::Down, KeyModifiers::None}));
  EXPECT_EQ(box_->SelectedIndex(), 2);
  EXPECT_TRUE(box_->OnKeyDown({Key::Home, KeyModifiers::Shift}));
  EXPECT_EQ(box_->SelectedIndex(), 0);
  EXPECT_FALSE(box_->OnKeyDown({Key::Enter, KeyModifiers::None}));
}

}  // namespace
}  // namespace tirsane
