/*
 * Drives tab selection through every route the control offers here: by index, by a click on a
 * header and by keys. The first test builds tabs from TabItem objects, logs each SelectionChanged
 * index and watches how a switch affects keyboard focus. The second adds TabPage children and
 * shows that they replace the code-made tabs once a frame has run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ControlHarness.h"
#include "tirsane/controls/TabControl.h"
#include "tirsane/controls/TabPage.h"

namespace tirsane {
namespace {

using gfx::Rect;
using testing::Centre;
using testing::ControlHarness;

// Gives the tests a panel that can take focus, so a click inside tab content has a visible effect
// on the scene.
class FocusProbe : public Panel {
 public:
  FocusProbe() { SetIsFocusable(true); }
};

TEST(TabControl, SelectsByIndexClickAndKeys) {
  ControlHarness h;
  auto tabs = h.Add<TabControl>(Rect::FromXYWH(0, 0, 500, 300));
  auto first = std::make_shared<FocusProbe>();
  tabs->Tabs() = {std::make_shared<TabItem>("One", first),
                  std::make_shared<TabItem>("Two", std::make_shared<Panel>(), "3"),
                  std::make_shared<TabItem>("Three", std::make_shared<Panel>(), "")};
  std::vector<int> changes;
  tabs->SelectionChanged.Subscribe([&](int i) { changes.push_back(i); });
  h.Frame();
  // The header strip takes the top 44 units and the content fills the rest of the 500 by 300
  // control.
  EXPECT_EQ(first->Bounds(), Rect::FromLTRB(0, 44, 500, 300));
  EXPECT_TRUE(tabs->HeaderBadge(1).has_value());
  EXPECT_FALSE(tabs->HeaderBadge(2).has_value()) << "an empty badge is none";
  // An index past the last tab yields an empty result instead of failing, for the badge and the
  // text alike.
  EXPECT_FALSE(tabs->HeaderBadge(7).has_value());
  EXPECT_EQ(tabs->HeaderText(7), "");

  h.Click(Centre(first->Bounds()));
  EXPECT_EQ(h.scene.Focused(), first.get());
  // 99 is clamped to the last index, 2. Selecting 2 again below changes nothing, so a single event
  // is logged for both calls.
  tabs->SetSelectedIndex(99);
  EXPECT_EQ(tabs->SelectedIndex(), 2);
  EXPECT_EQ(h.scene.Focused(), nullptr) << "focus inside the old tab is cleared";
  tabs->SetSelectedIndex(2);
  EXPECT_EQ(changes, std::vector<int>{2});

  h.Frame();
  // The tab switch cleared the focus, so it has to be set on the control before keys can reach it.
  h.scene.SetFocus(tabs.get());
  h.Key(Key::Right);
  EXPECT_EQ(changes, std::vector<int>{2}) << "no wrap-around at the last tab";
  h.Key(Key::Home);
  h.Key(Key::Right);
  h.Key(Key::End);
  // Right at tab 2 added nothing; then Home logs 0, Right logs 1 and End logs 2.
  EXPECT_EQ(changes, (std::vector<int>{2, 0, 1, 2}));
  h.Frame();
  h.Click(Centre(tabs->Headers()[0]->Bounds()));
  EXPECT_EQ(tabs->SelectedIndex(), 0);
}

TEST(TabControl, PagesWinOverCodeFirstTabs) {
  ControlHarness h;
  auto tabs = h.Add<TabControl>(Rect::FromXYWH(0, 0, 500, 300));
  tabs->Tabs() = {std::make_shared<TabItem>("Code", std::make_shared<Panel>())};
  h.Frame();
  EXPECT_EQ(tabs->TabCount(), 1);
  auto a = std::make_shared<TabPage>();
  a->SetHeader("Alpha");
  auto b = std::make_shared<TabPage>();
  b->SetHeader("Beta");
  auto inside = std::make_shared<FocusProbe>();
  b->AddChild(inside);
  tabs->AddChild(a);
  tabs->AddChild(b);
  h.Frame();
  EXPECT_EQ(tabs->TabCount(), 2);
  EXPECT_EQ(tabs->Headers().size(), 2u);
  EXPECT_EQ(tabs->HeaderText(1), "Beta");
  EXPECT_TRUE(a->IsActivePage());
  EXPECT_FALSE(b->IsActivePage());
  // The point lies within the content area, where the active page could be hit, so the null result
  // comes from the page being inactive.
  EXPECT_EQ(b->FindElementAt({250, 200}), nullptr) << "an inactive page is never hit";
  EXPECT_EQ(tabs->FindElementAt({600, 200}), nullptr) << "nothing outside the control";
}

}  // namespace
}  // namespace tirsane
