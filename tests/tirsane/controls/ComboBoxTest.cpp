/*
 * Exercises the combo box and the lookup box built around the same selection idea, one by index
 * and the other by record id. The combo box tests open the drop-down with a click, draw another
 * frame to have it laid out, and then click inside it at computed positions. The lookup tests
 * change the rows behind the box and check that labels, index and id come back into step, either
 * when a frame is drawn or when the selection is read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "InputTestSupport.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/DictionaryRow.h"
#include "tirsane/controls/LookupBox.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/layout/WindowedStack.h"

namespace tirsane {
namespace {

using gfx::Rect;
using inputtest::SceneHarness;

// Looks at the topmost popup and returns null if there is none or if it is something other than a
// drop-down. The scene owns the result, so it may be used only while the drop-down stays open.
ComboBox::DropdownPopup* OpenDropdown(SceneHarness& h) {
  if (h.Scene().Popups().empty()) return nullptr;
  return dynamic_cast<ComboBox::DropdownPopup*>(h.Scene().Popups().back().Element.get());
}

TEST(ComboBoxTest, SelectedIndexIsClamped) {
  struct Case {
    int set, expected;
  };
  for (const Case& c : {Case{99, 2}, Case{-5, -1}, Case{1, 1}}) {
    ComboBox box;
    box.Items() = {"a", "b", "c"};
    // Starting from 0 makes each of the cases a real change. The handler is attached afterwards,
    // so it sees just the clamped index: 99 reports 2, and -5 reports -1, which means no
    // selection.
    box.SetSelectedIndex(0);
    std::vector<int> raised;
    box.SelectionChanged.Subscribe([&](int i) { raised.push_back(i); });
    box.SetSelectedIndex(c.set);
    EXPECT_EQ(box.SelectedIndex(), c.expected);
    EXPECT_EQ(box.SelectedItem(),
              c.expected < 0 ? std::nullopt : std::optional<std::string>(box.Items()[c.expected]));
    EXPECT_EQ(raised, (std::vector<int>{c.expected}));
  }
}

TEST(ComboBoxTest, DropdownHeightAndPlacement) {
  struct Case {
    int items;
    bool add;
    float boxTop;
    bool opens;
    Rect popup;
  };
  // The window is 480 high: a drop-down must end by 476 or it opens above the box.
  for (const Case& c :
       {Case{0, false, 20, false, {}}, Case{0, true, 20, true, Rect::FromLTRB(10, 52, 210, 86)},
        Case{3, false, 20, true, Rect::FromLTRB(10, 52, 210, 150)},
        Case{20, false, 20, true, Rect::FromLTRB(10, 52, 210, 292)},
        Case{3, true, 20, true, Rect::FromLTRB(10, 52, 210, 184)},
        Case{3, false, 400, true, Rect::FromLTRB(10, 298, 210, 396)}}) {
    SceneHarness h;
    auto box = h.Add<ComboBox>(Rect::FromXYWH(10, c.boxTop, 200, 28));
    for (int i = 0; i < c.items; ++i) box->Items().push_back("Item " + std::to_string(i));
    box->SetShowAdd(c.add);
    h.Frame();
    h.Click(20, c.boxTop + 10);
    h.Frame();
    auto* popup = OpenDropdown(h);
    ASSERT_EQ(popup != nullptr, c.opens) << c.items;
    EXPECT_EQ(box->IsOpen(), c.opens);
    if (!popup) continue;
    EXPECT_EQ(popup->Bounds(), c.popup) << c.items << " items at " << c.boxTop;
    if (c.items == 20) {
      EXPECT_GT(popup->List().MaxOffset(), 0);  // capped at 240: it scrolls
    }
  }
}

TEST(ComboBoxTest, ChoosingARowSelectsAndCloses) {
  SceneHarness h;
  auto box = h.Add<ComboBox>(Rect::FromXYWH(10, 20, 200, 28));
  box->Items() = {"Alpha", "Beta", "Gamma"};
  int closed = 0;
  box->DropDownClosed.Subscribe([&] { ++closed; });
  h.Frame();
  h.Click(20, 30);
  h.Frame();
  // Popup top 52, padding 4, the first row's 30, then half of the second row.
  h.Click(20, 52 + 4 + 30 + 15);  // the second row
  EXPECT_EQ(box->SelectedIndex(), 1);
  EXPECT_TRUE(h.Scene().Popups().empty());
  EXPECT_FALSE(box->IsOpen());
  EXPECT_EQ(closed, 1);

  h.Click(20, 30);
  h.Click(400, 400);  // light dismissal
  // Dismissal raises the closing event like a choice does, but leaves the selection alone.
  EXPECT_EQ(closed, 2);
  EXPECT_EQ(box->SelectedIndex(), 1);
}

TEST(ComboBoxTest, RefreshKeepsTheDropdownOpenAndAddClosesItFirst) {
  SceneHarness h;
  auto box = h.Add<ComboBox>(Rect::FromXYWH(10, 20, 200, 28));
  box->Items() = {"One"};
  box->SetShowAdd(true);
  box->SetShowRefresh(true);
  std::vector<std::string> log;
  box->RefreshRequested.Subscribe([&] {
    log.push_back("refresh");
    // The new item is added while the drop-down is open, and the next frame must give it a row in
    // the same popup. That is also why the popup pointer may still be used afterwards.
    box->Items().push_back("Two");
  });
  box->AddRequested.Subscribe([&] { log.push_back(box->IsOpen() ? "add while open" : "add"); });
  box->DropDownClosed.Subscribe([&] { log.push_back("closed"); });
  h.Frame();
  h.Click(20, 30);
  h.Frame();
  auto* popup = OpenDropdown(h);
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->Ribbon()->Children().size(), 2u);
  const Rect refresh = popup->Ribbon()->Children()[1]->Bounds();
  h.Click(refresh.MidX(), refresh.MidY());
  h.Frame();
  EXPECT_EQ(popup->Rows().Children().size(), 2u);
  // Ribbon 34, two rows of 30 and padding 8 make 102.
  EXPECT_EQ(popup->Bounds().Height(), 34 + 2 * 30 + 8);
  const Rect add = popup->Ribbon()->Children()[0]->Bounds();
  h.Click(add.MidX(), add.MidY());
  // The drop-down has to be closed before the request goes out, so that a handler can open
  // something of its own without the list lying over it.
  EXPECT_EQ(log, (std::vector<std::string>{"refresh", "closed", "add"}));
  EXPECT_TRUE(h.Scene().Popups().empty());
}

std::shared_ptr<const IRowFields> Row(DictionaryRow::Fields fields) {
  return std::make_shared<DictionaryRow>(std::move(fields));
}

TEST(LookupBoxTest, APendingIdResolvesWhenItsRowsArrive) {
  SceneHarness h;
  auto box = h.Add<LookupBox>(Rect::FromXYWH(10, 20, 200, 28));
  std::vector<int> raised;
  box->SelectionChanged.Subscribe([&](int i) { raised.push_back(i); });
  // No row matches yet, so the id is kept as pending: the index says nothing is selected while
  // SelectedId() still returns T2.
  box->SetSelectedId("T2");
  EXPECT_EQ(box->SelectedIndex(), -1);
  EXPECT_EQ(box->SelectedId(), "T2");
  EXPECT_EQ(box->DisplayedText(), "T2");  // shown as a value, not as the placeholder

  box->Rows().push_back(Row({{"_id", "T1"}, {"name", "North terminal"}}));
  h.Frame();
  EXPECT_EQ(box->SelectedIndex(), -1);
  box->Rows().push_back(Row({{"_id", "T2"}, {"name", "South terminal"}}));
  h.Frame();  // drawing synchronises
  // The frame with only T1 raised nothing; the event comes once, when the pending id finds its
  // row.
  EXPECT_EQ(raised, (std::vector<int>{1}));
  EXPECT_EQ(box->SelectedItem(), "South terminal");
  EXPECT_EQ(box->SelectedId(), "T2");

  // Replacing the rows keeps the selected record by id.
  box->Rows() = {Row({{"_id", "T0"}, {"name", "Depot"}}), Row({{"_id", "T1"}, {"name", "North"}}),
                 Row({{"_id", "T2"}, {"name", "South"}})};
  // No frame was drawn since the rows changed, so reading the index synchronises too. The record
  // moved from 1 to 2 because a row was put in front, and the id is what it was found by.
  EXPECT_EQ(box->SelectedIndex(), 2);
  box->SetSelectedIndex(-1);
  EXPECT_EQ(box->SelectedId(), std::nullopt);
}

TEST(LookupBoxTest, LabelsIdsAndResolution) {
  LookupBox box;
  box.SetDisplayTemplate("{code} · {name}");
  auto full = Row({{"code", "NLRTM"}, {"name", "Rotterdam"}});
  auto noCode = Row({{"name", "Antwerp"}});
  // A field that is present without a value is treated like one that is absent.
  auto nameless = Row({{"code", "DEHAM"}, {"name", std::nullopt}});
  EXPECT_EQ(box.LabelOf(full), "NLRTM · Rotterdam");
  EXPECT_EQ(box.LabelOf(noCode), "Antwerp");  // no dangling separator
  EXPECT_EQ(box.LabelOf(nameless), "DEHAM");
  EXPECT_EQ(box.IdOf(full), "NLRTM");  // no id field: the label's first part
  box.Rows() = {noCode, full};
  EXPECT_EQ(box.Resolve("NLRTM"), 1);
  EXPECT_EQ(box.Resolve("Antwerp"), 0);
  // Resolving takes a whole id, not a prefix. Antwerp resolves because that row's label has a
  // single part, which serves as its id.
  EXPECT_EQ(box.Resolve("NLR"), -1);

  box.SetDisplayTemplate("");
  EXPECT_EQ(box.LabelOf(full), "Rotterdam");
  box.SetDisplayField("missing");
  // A display field the row lacks falls back to its id; a row with no fields at all has an empty
  // label and no id.
  EXPECT_EQ(box.LabelOf(Row({{"_id", "x1"}})), "x1");
  EXPECT_EQ(box.LabelOf(Row({})), "");
  EXPECT_EQ(box.IdOf(Row({})), std::nullopt);
  EXPECT_EQ(LookupBox::FieldOf(nullptr, "name"), std::nullopt);
  EXPECT_EQ(LookupBox::FieldOf(full, ""), std::nullopt);
}

TEST(LookupBoxTest, ANewTemplateRelabelsEveryOptionAndKeepsTheSelection) {
  LookupBox box;
  box.Rows() = {Row({{"_id", "1"}, {"name", "Alpha"}, {"city", "Oslo"}}),
                Row({{"_id", "2"}, {"name", "Beta"}, {"city", "Bergen"}})};
  box.SetSelectedId("2");
  EXPECT_EQ(box.SelectedIndex(), 1);
  box.SetDisplayTemplate("{city} · {name}");
  // The rows themselves did not change, so the new template alone has to make the box rebuild its
  // option texts. The selection is carried across by id.
  box.Sync();
  EXPECT_EQ(box.Items(), (std::vector<std::string>{"Oslo · Alpha", "Bergen · Beta"}));
  EXPECT_EQ(box.SelectedIndex(), 1);
  EXPECT_EQ(box.SelectedId(), "2");
}

}  // namespace
}  // namespace tirsane
