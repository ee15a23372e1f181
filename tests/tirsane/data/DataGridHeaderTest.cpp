/*
 * Tests the grid's header: sorting by caption, resizing at column edges, the filter popup, the
 * column chooser, the column menu and the layout of captions and funnels beside the chooser
 * button. Input mostly goes through the scene, and a popup is then taken from the scene's popup
 * list and driven by its own controls. A popup pointer is good only while that popup is open, so
 * tests fetch it again after reopening. The layout tests sweep the horizontal offset and compare
 * the header's rectangles after each frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tirsane/controls/Button.h"
#include "tirsane/controls/CheckBox.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/MenuItem.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/data/DataGridColumnChooserPopup.h"
#include "tirsane/data/DataGridFilterPopup.h"
#include "tirsane/data/DataGridFixture.h"
#include "tirsane/data/DataGridTestAccess.h"
#include "tirsane/gfx/DrawRecorder.h"

namespace tirsane {
namespace {

using testing::GridScene;
using testing::Names;
using testing::Ship;

template <class T>
T* OpenPopup(const UiScene& scene) {
  return scene.Popups().empty() ? nullptr : dynamic_cast<T*>(scene.Popups().back().Element.get());
}

// Texts of the labels and check boxes in a popup, in child order.
std::vector<std::string> Texts(const UiElement& popup) {
  std::vector<std::string> texts;
  for (const auto& child : popup.Children()) {
    if (auto* label = dynamic_cast<Label*>(child.get())) texts.push_back(label->Text());
    if (auto* box = dynamic_cast<CheckBox*>(child.get())) texts.push_back(box->Text());
  }
  return texts;
}

TEST(DataGridHeader, CaptionClickSortsThroughTheScene) {
  GridScene s;
  s.Fill({Ship("b"), Ship("a"), Ship("c")});
  // At x = 40 the click lands on the name column's caption. The first click sorts ascending, the
  // second reverses it.
  s.harness.Click(s.Header(40));
  EXPECT_EQ(Names(s.grid->VisibleItems()), (std::vector<std::string>{"a", "b", "c"}));
  s.harness.Click(s.Header(40));
  EXPECT_EQ(Names(s.grid->VisibleItems()), (std::vector<std::string>{"c", "b", "a"}));
}

TEST(DataGridHeader, PressNearAColumnEdgeResizesInsteadOfSorting) {
  // The grip reaches to both sides of the edge, so a press 3 pixels into the next column must
  // still resize the first one.
  for (float delta : {-3.f, 3.f}) {
    GridScene s;
    s.Fill({Ship("b"), Ship("a")});
    int stateChanges = 0;
    s.grid->StateChanged.Subscribe([&] { ++stateChanges; });
    // These are taken before any press. The first click keeps the width as it was, so the same
    // edge serves for the drag further down.
    const float edge = s.grid->ColumnOffsets()[0] + s.grid->ColumnWidths()[0];
    const float width = s.grid->ColumnWidths()[0];
    // A press and release without moving: the star column becomes a pixel column, nothing is saved.
    s.harness.Click(s.Header(edge + delta));
    const DataGridColumn& name = *s.grid->Columns()[0];
    EXPECT_EQ(name.Width.Type, GridUnitType::Pixel) << delta;
    EXPECT_FLOAT_EQ(name.Width.Value, width) << delta;
    EXPECT_FALSE(s.grid->SortColumnId()) << delta;
    EXPECT_EQ(stateChanges, 0) << delta;

    // A drag to the left stops at MinWidth and is saved once.
    s.harness.Press(s.Header(edge + delta));
    s.harness.scene.PointerMove(s.Header(edge + delta - 40));
    // Two moves are sent before the release. A state change raised per move would count 2, so this
    // shows that it is raised when the drag ends.
    s.harness.scene.PointerMove(s.Header(edge + delta - 1000));
    s.harness.Release(s.Header(edge + delta - 1000));
    EXPECT_EQ(name.Width.Value, name.MinWidth) << delta;
    EXPECT_EQ(stateChanges, 1) << delta;
    EXPECT_FALSE(s.grid->SortColumnId()) << delta;
  }
}

TEST(DataGridHeader, FilterPopupAppliesAndClearsAndKeepsInsideTheRoot) {
  GridScene s(gfx::Rect::FromXYWH(400, 20, 390, 200));
  s.Fill({Ship("a", "Rotterdam", 12), Ship("b", "Hamburg", 7)});
  auto weight = s.grid->Columns()[2];
  // At 400 + 252 = 652 a popup 250 wide would end at 902. It is placed at 546 instead, and 2
  // pixels below the header, at 20 + 34 + 2 = 56.
  s.grid->OpenFilterPopup(weight);
  s.harness.Frame();
  auto* popup = OpenPopup<DataGrid::FilterPopup>(s.harness.scene);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(s.grid->IsPopupOpen());
  // The weight column starts at 400 + 252: pushed left to end 4 pixels inside the 800-pixel root.
  EXPECT_EQ(popup->Bounds(), gfx::Rect::FromXYWH(800 - 4 - 250, 20 + 34 + 2, 250, 170));
  EXPECT_EQ(Texts(*popup).front(), "Filter: Weight");

  // A second open request waits for the first popup to close.
  s.grid->OpenColumnChooser();
  EXPECT_EQ(s.harness.scene.Popups().size(), 1u);

  // Index 3 in the operator box is Equals, as the stored filter confirms. The value is matched
  // against the cell's text, so "7" keeps the row that weighs 7 and drops the 12.
  popup->OperatorBox()->SetSelectedIndex(3);
  popup->ValueBox()->SetText("7");
  popup->Apply();
  s.harness.Frame();
  EXPECT_FALSE(s.grid->IsPopupOpen());
  EXPECT_EQ(Names(s.grid->VisibleItems()), (std::vector<std::string>{"b"}));
  EXPECT_EQ(s.grid->GetFilter("weight"), (DataGridFilter{"weight", "7", DataGridFilterOperator::Equals}));

  // Reopened, it shows the current filter; Clear removes it and closes.
  s.grid->OpenFilterPopup(weight);
  s.harness.Frame();
  // The first popup was closed by Apply, so its pointer is stale and the new one has to be looked
  // up.
  popup = OpenPopup<DataGrid::FilterPopup>(s.harness.scene);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->OperatorBox()->SelectedIndex(), 3);
  EXPECT_EQ(popup->ValueBox()->Text(), "7");
  popup->Clear();
  EXPECT_TRUE(s.grid->Filters().empty());
  EXPECT_TRUE(s.harness.scene.Popups().empty());
}

TEST(DataGridHeader, EnterInTheValueBoxApplies) {
  GridScene s;
  s.Fill({Ship("a", "Rotterdam"), Ship("b", "Hamburg")});
  s.grid->OpenFilterPopup(s.grid->Columns()[1]);
  s.harness.Frame();
  auto* popup = OpenPopup<DataGrid::FilterPopup>(s.harness.scene);
  ASSERT_NE(popup, nullptr);
  // The click gives the box the focus. The letters go to the scene's focused element, so without
  // it they would not reach the box.
  s.harness.Click(testing::Centre(popup->ValueBox()->Bounds()));
  ASSERT_EQ(s.harness.scene.Focused(), popup->ValueBox().get());
  for (char16_t c : std::u16string(u"burg")) s.harness.scene.Focused()->OnTextInput(c);
  // Enter applies the filter and closes the popup in one step, with the operator left at its
  // preset. After this the popup pointer must not be used. "burg" is found in Hamburg and not in
  // Rotterdam.
  s.harness.Key(Key::Enter);
  EXPECT_EQ(Names(s.grid->VisibleItems()), (std::vector<std::string>{"b"}));
  EXPECT_TRUE(s.harness.scene.Popups().empty());
  EXPECT_FALSE(s.grid->IsPopupOpen());
}

TEST(DataGridHeader, PopupsOpenAboveTheHeaderNearTheBottom) {
  // The header ends at 460 + 34 = 494. A popup 170 high opened below it would end at 666, past the
  // 600-pixel root, so it goes above with the same gap of 2: 460 - 2 - 170 = 288.
  GridScene s(gfx::Rect::FromXYWH(20, 460, 500, 130));
  s.Fill({Ship("a")});
  s.grid->OpenFilterPopup(s.grid->Columns()[0]);
  s.harness.Frame();
  auto* popup = OpenPopup<DataGrid::FilterPopup>(s.harness.scene);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Bounds(), gfx::Rect::FromXYWH(20, 460 - 2 - 170, 250, 170));
  // The grid has one popup open at a time, so the filter popup has to go before the chooser can
  // open.
  s.harness.scene.CloseAllPopups();
  s.grid->OpenColumnChooser();
  s.harness.Frame();
  auto* chooser = OpenPopup<DataGrid::ColumnChooserPopup>(s.harness.scene);
  ASSERT_NE(chooser, nullptr);
  // The height is 28 for each of the three columns plus 50 of fixed parts, 134 in all. Below the
  // header it would end at 630, so it flips too. Its right edge is 12 pixels inside the grid's.
  const float height = 28 * 3 + 38 + 12;
  EXPECT_EQ(chooser->Bounds(), gfx::Rect::FromXYWH(520 - 12 - 200, 460 - 2 - height, 200, height));
}

TEST(DataGridHeader, ChooserAndMenuShowAndHideColumnsButKeepTheLast) {
  GridScene s;
  // A column without a header text is listed by its id, so the chooser shows "port" in lower case.
  s.grid->Columns()[1]->Header.clear();
  s.Fill({Ship("a")});
  int stateChanges = 0;
  s.grid->StateChanged.Subscribe([&] { ++stateChanges; });
  // This is a point on the chooser button, measured from the grid's right edge. Header is used for
  // its y alone.
  s.harness.Click(gfx::Point{s.grid->Bounds().Right - 26, s.Header(0).Y});
  s.harness.Frame();
  auto* chooser = OpenPopup<DataGrid::ColumnChooserPopup>(s.harness.scene);
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(Texts(*chooser), (std::vector<std::string>{"Columns", "Name", "port", "Weight"}));
  for (int i : {0, 1})
    s.harness.Click(testing::Centre(chooser->Boxes()[static_cast<std::size_t>(i)]->Bounds()));
  EXPECT_EQ(stateChanges, 2);
  // Only the weight column is left: its box refuses.
  s.harness.Click(testing::Centre(chooser->Boxes()[2]->Bounds()));
  EXPECT_TRUE(chooser->Boxes()[2]->IsChecked());
  EXPECT_TRUE(s.grid->Columns()[2]->Visible);
  EXPECT_EQ(stateChanges, 2);
  s.harness.scene.CloseAllPopups();
  s.harness.Frame();
  EXPECT_EQ(s.grid->VisibleColumns().size(), 1u);
}

TEST(DataGridHeader, MenuListsHideableColumnsAndIsConsumedWhenThereAreNone) {
  GridScene s;
  s.grid->Columns()[1]->Header.clear();
  s.grid->SetContextMenu({std::make_shared<MenuItem>("Grid menu")});
  std::vector<std::vector<std::shared_ptr<MenuItem>>> opened;
  const auto previous = UiScene::CurrentContextMenuFactory();
  // The factory is shared by all scenes, and the replacement below captures locals of this test.
  // This guard puts the old one back on every way out, including a failed ASSERT, and being
  // declared after those locals it runs before they are destroyed.
  struct Restore {
    UiScene::ContextMenuFactory factory;
    ~Restore() { UiScene::SetContextMenuFactory(factory); }
  } restore{previous};
  // Records the items and then calls the previous factory, so the menu still opens as usual.
  UiScene::SetContextMenuFactory([&](const std::vector<std::shared_ptr<MenuItem>>& items, gfx::Point at) {
    opened.push_back(items);
    return previous(items, at);
  });
  s.Fill({Ship("a")});
  // A hidden column must still be in the menu, since that is how it is brought back. With two
  // other columns visible, each of the three entries is enabled.
  s.grid->Columns()[0]->Visible = false;
  s.harness.Frame();
  s.harness.Click(s.Header(100), PointerButton::Right);
  ASSERT_EQ(opened.size(), 1u);
  std::vector<std::string> texts;
  std::vector<bool> enabled;
  for (const auto& item : opened[0]) {
    texts.push_back(item->Text);
    enabled.push_back(item->IsEnabled);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"Name", "port", "Weight"}));
  EXPECT_EQ(enabled, (std::vector<bool>{true, true, true}));
  // Runs the entry's handler directly, without a pointer click on the menu.
  opened[0][0]->Clicked.Invoke();
  EXPECT_TRUE(s.grid->Columns()[0]->Visible);
  s.harness.scene.CloseAllPopups();

  // With no column left to list, the right click still belongs to the header. It must not fall
  // through to the grid's own menu set above.
  for (const auto& column : s.grid->Columns()) column->CanHide = false;
  s.harness.Click(s.Header(100), PointerButton::Right);
  EXPECT_EQ(opened.size(), 1u);  // neither the column menu nor the grid's own
  EXPECT_TRUE(s.harness.scene.Popups().empty());
}

TEST(DataGridHeader, ScrolledHeaderMovesWithTheRowsButTheChooserStays) {
  GridScene s(gfx::Rect::FromXYWH(20, 20, 300, 200));
  s.grid->SetCanTick(true);
  for (const auto& column : s.grid->Columns()) column->MinWidth = 150;
  s.Fill({Ship("a"), Ship("b")});
  ASSERT_TRUE(s.grid->NeedsHorizontalBar());
  const auto& header = DataGridTestAccess::Header(*s.grid);
  // Both rectangles are copies taken before the scroll, while header is a reference that answers
  // for the current layout.
  const gfx::Rect funnel = header.FilterIconRect(0);
  const gfx::Rect chooser = header.ChooserRect();
  DataGridTestAccess::SetHorizontalOffset(*s.grid, 100);
  s.harness.Frame();
  EXPECT_EQ(header.FilterIconRect(0), funnel.Offset(-100, 0));
  EXPECT_EQ(header.ChooserRect(), chooser);
  // The header tick scrolled out of reach: a press at the left edge is a caption press now.
  s.harness.Click(s.Header(10));
  EXPECT_TRUE(s.grid->TickedItems().empty());
  EXPECT_EQ(s.grid->SortColumnId(), "name");
}

TEST(DataGridHeader, CaptionsStopShortOfTheChooserAtAnyScroll) {
  // Scrolled sideways, a column's caption area used to run under the chooser button, which was then
  // drawn over the last visible caption.
  for (bool chooser : {true, false}) {
    GridScene s(gfx::Rect::FromXYWH(20, 20, 300, 200));
    s.grid->SetShowColumnChooser(chooser);
    for (const auto& column : s.grid->Columns()) column->MinWidth = 150;
    s.Fill({Ship("a"), Ship("b")});
    const auto& header = DataGridTestAccess::Header(*s.grid);
    // The button does not move with the columns, so one reading before the sweep serves for every
    // offset.
    const float buttonLeft = header.ChooserRect().Left;
    int shortened = 0;
    for (float offset = 0; offset <= 150; offset += 5) {
      DataGridTestAccess::SetHorizontalOffset(*s.grid, offset);
      s.harness.Frame();
      for (int i = 0; i < 3; ++i) {
        const gfx::Rect caption = header.CaptionRect(i);
        const auto k = static_cast<std::size_t>(i);
        // The offset is read back from the grid rather than taken from the loop, so the sum stays
        // right if the grid clamps it.
        const float columnLeft =
            s.grid->Bounds().Left + s.grid->ColumnOffsets()[k] - s.grid->HorizontalOffset();
        // Without a sort column each caption ends 6 px before its funnel's 18.
        const float ownRight = columnLeft + s.grid->ColumnWidths()[k] - 24;
        if (chooser) {
          if (!caption.IsEmpty()) {
            EXPECT_LE(caption.Right, buttonLeft - 4) << offset << " column " << i;
            // Counts captions whose own right end would lie beyond the button's left edge. These
            // are the cases the sweep is for, and the check after the loop makes sure that some
            // occurred.
            if (ownRight > buttonLeft) ++shortened;
          }
        } else if (ownRight > columnLeft) {
          EXPECT_EQ(caption.Right, ownRight) << "no button, nothing to leave room for; column " << i;
        }
      }
    }
    if (chooser) {
      EXPECT_GT(shortened, 0) << "the sweep must bring a caption under the button";
    }
  }
}

// The last column reaches under the chooser button: its funnel and sort chevron move left of the button,
// so the last column can be filtered from its header like any other.
TEST(DataGridHeader, TheLastColumnsFunnelStaysClearOfTheChooser) {
  GridScene s;
  s.grid->SetShowColumnChooser(true);
  s.Fill({Ship("a", "Rotterdam", 900), Ship("b", "Venlo", 12000)});
  const auto& header = DataGridTestAccess::Header(*s.grid);
  // Ten pixels into the column is on its caption, clear of the resize grip at the edge.
  s.harness.Click(s.Header(s.grid->ColumnOffsets()[2] + 10));  // sorted: the chevron joins the funnel
  s.harness.Frame();
  ASSERT_EQ(s.grid->SortColumnId(), "weight");
  const gfx::Rect funnel = header.FilterIconRect(2), chooser = header.ChooserRect();
  EXPECT_LE(funnel.Right, chooser.Left - 4);
  EXPECT_LE(header.CaptionRect(2).Right, funnel.Left);
  s.harness.Click(testing::Centre(funnel));
  s.harness.Frame();
  auto* popup = OpenPopup<DataGrid::FilterPopup>(s.harness.scene);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Texts(*popup).front(), "Filter: Weight");
  // "12" is part of 12000 and not of 900, so just "b" is left. The filter uses the popup's preset
  // operator.
  popup->ValueBox()->SetText("12");
  popup->Apply();
  s.harness.Frame();
  EXPECT_TRUE(s.grid->GetFilter("weight").has_value());
  EXPECT_EQ(Names(s.grid->VisibleItems()), (std::vector<std::string>{"b"}));
  // The last frame was drawn after the filter was applied, so the picture shows the filtered grid.
  // Nothing compares it.
  s.harness.surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/data-grid-last-column-filtered.png");
}

// A column running on under the chooser, with room before it for a letter and an ellipsis but not for
// its funnel too, used to keep the funnel and drop its whole caption. The caption keeps the room; the
// funnel comes back once the grid is scrolled all the way, where the column stops short of the chooser.
TEST(DataGridHeader, AColumnUnderTheChooserKeepsItsCaptionBeforeItsFunnel) {
  GridScene s(gfx::Rect::FromXYWH(20, 20, 300, 200));
  s.grid->SetShowColumnChooser(true);
  // The minimums add up to 360 in a grid 300 wide, so the columns stay at them and the third
  // starts at 110 + 100 = 210 from the grid's left edge.
  s.grid->Columns()[0]->MinWidth = 110;
  s.grid->Columns()[1]->MinWidth = 100;
  s.grid->Columns()[2]->MinWidth = 150;
  s.Fill({Ship("a"), Ship("b")});
  ASSERT_TRUE(s.grid->NeedsHorizontalBar());
  const auto& header = DataGridTestAccess::Header(*s.grid);
  const float limit = header.ChooserRect().Left - 4;
  const float lastLeft = s.grid->Bounds().Left + s.grid->ColumnOffsets()[2];
  // These two checks guard the set-up. The room before the button must be more than 40 and less
  // than 58, 40 plus a funnel's 18. If a changed size moved it out of that range, the rest would
  // test another case.
  ASSERT_GT(limit - lastLeft, 40);
  ASSERT_LT(limit - lastLeft, 58);

  gfx::DrawRecorder recorder;
  s.harness.surface->Canvas().SetRecorder(&recorder);
  s.harness.Frame();
  s.harness.surface->Canvas().SetRecorder(nullptr);
  EXPECT_FALSE(header.FunnelFits(2));
  EXPECT_FALSE(header.CaptionRect(2).IsEmpty());
  EXPECT_LE(header.CaptionRect(2).Right, limit);
  // The message reads the first dropped caption, which is fine because gtest evaluates it only
  // when the check fails, and then the list is not empty.
  EXPECT_TRUE(recorder.DroppedCaptions().empty()) << recorder.DroppedCaptions()[0].Text;
  EXPECT_TRUE(std::any_of(recorder.Runs().begin(), recorder.Runs().end(),
                          [](const auto& run) { return run.Text.ends_with("\u2026"); }));

  // Far more than the content allows, so the grid clamps it to the end. There the last column ends
  // exactly at the limit, 4 pixels before the button, and has room for its funnel again.
  DataGridTestAccess::SetHorizontalOffset(*s.grid, 10000);
  s.harness.Frame();
  const float right = s.grid->Bounds().Left + s.grid->ColumnOffsets()[2] + s.grid->ColumnWidths()[2] -
                      s.grid->HorizontalOffset();
  EXPECT_FLOAT_EQ(right, limit);
  EXPECT_TRUE(header.FunnelFits(2));
  EXPECT_LE(header.FilterIconRect(2).Right, limit);
}

TEST(DataGridHeader, HeaderTickTogglesAllAndFunnelOpensTheFilter) {
  GridScene s;
  s.grid->SetCanTick(true);
  s.Fill({Ship("a"), Ship("b")});
  // Sixteen pixels from the left edge is the middle of the tick column. The first click ticks both
  // rows; with both ticked, the second clears them.
  s.harness.Click(s.Header(16));
  EXPECT_EQ(s.grid->TickedItems().size(), 2u);
  s.harness.Click(s.Header(16));
  EXPECT_TRUE(s.grid->TickedItems().empty());

  const gfx::Rect funnel = DataGridTestAccess::Header(*s.grid).FilterIconRect(1);
  s.harness.Click(testing::Centre(funnel));
  s.harness.Frame();
  EXPECT_NE(OpenPopup<DataGrid::FilterPopup>(s.harness.scene), nullptr);
}

}  // namespace
}  // namespace tirsane

namespace tirsane {
namespace {

// Scrolled sideways, the funnel of a column that starts under the chooser used to show beside it.
TEST(DataGridHeader, FunnelsShowOnlyInsideTheirColumnAndShortOfTheChooser) {
  GridScene s(gfx::Rect::FromXYWH(20, 20, 300, 200));
  for (const auto& column : s.grid->Columns()) column->MinWidth = 150;
  s.Fill({Ship("a"), Ship("b")});
  const auto& header = DataGridTestAccess::Header(*s.grid);
  const float buttonLeft = header.ChooserRect().Left;
  // Funnels that do not fit are counted and otherwise skipped, as their rectangle means nothing
  // then. At offset 0 the third column starts at 20 + 300 = 320, the grid's right edge, so the
  // sweep starts with one that cannot fit.
  int hidden = 0;
  for (float offset = 0; offset <= 150; offset += 5) {
    DataGridTestAccess::SetHorizontalOffset(*s.grid, offset);
    s.harness.Frame();
    for (std::size_t i = 0; i < 3; ++i) {
      const float columnLeft = s.grid->Bounds().Left + s.grid->ColumnOffsets()[i] - offset;
      const gfx::Rect funnel = header.FilterIconRect(static_cast<int>(i));
      if (!header.FunnelFits(i)) {
        ++hidden;
        continue;
      }
      EXPECT_GE(funnel.Left, columnLeft) << offset << " column " << i;
      EXPECT_LE(funnel.Right, buttonLeft) << offset << " column " << i;
    }
  }
  EXPECT_GT(hidden, 0) << "the sweep must bring a column's start under the chooser";
}

}  // namespace
}  // namespace tirsane
