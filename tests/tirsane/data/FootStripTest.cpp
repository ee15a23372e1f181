/*
 * Checks the strip under a DataGrid: its count text, the delete and set actions on ticked rows,
 * the foot action at its right end, and the end of its grid subscription. In most tests ticks made
 * in the grid reach the strip through SetGrid, and a frame then lays out the buttons so that they
 * can be clicked at their bounds. One test sets the count by hand with no grid, and another checks
 * refused arguments on a strip that is in no scene.
 */
#include "tirsane/data/FootStrip.h"

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "tirsane/controls/Button.h"
#include "tirsane/data/DataGridFixture.h"

namespace tirsane {
namespace {

using testing::Of;
using testing::Ship;

// A grid with two ticked rows of a list and the strip under it, in one scene.
struct Page {
  // The member initializers have run by now, so the harness and grid exist. The harness has to
  // stay declared before the grid, whose initializer adds it to the scene.
  Page() {
    grid->Items() = {Ship("a", "Rotterdam", 500), Ship("b", "Hamburg", 430), Ship("c", "Antwerp", 1)};
    grid->SetCanTick(true);
    grid->Refresh();
    strip = harness.Add<FootStrip>(gfx::Rect::FromXYWH(0, 400, 700, 44));
    strip->SetGrid(grid);
  }
  // Nothing is ticked until this is called, which lets a test look at the strip at rest first. The
  // frame gives the bulk controls the bounds that clicks aim at.
  void TickTwo() {
    grid->SetTicked(grid->Items()[0], true);
    grid->SetTicked(grid->Items()[1], true);
    harness.Frame();
  }
  testing::ControlHarness harness{800, 600};
  std::shared_ptr<DataGrid> grid = harness.Add<DataGrid>(gfx::Rect::FromXYWH(0, 0, 700, 390));
  std::shared_ptr<FootStrip> strip;
};

TEST(FootStrip, CountsTheGridsTicksWithNounAndSum) {
  struct Case {
    const char* noun;
    std::string sum;
    const char* expected;
  };
  const Case cases[] = {
      {"selected", "930.84", "2 selected \u00B7 930.84"},
      {"selected", "", "2 selected"},
      {"invoices selected", "", "2 invoices selected"},
  };
  for (const Case& c : cases) {
    Page p;
    p.strip->SetSelectedNoun(c.noun);
    // The callback answers "?" unless it gets exactly two items, so a matching text also shows
    // that both ticked items were passed. An empty sum drops the dot as well.
    p.strip->SetSelectedSum([&](const std::vector<Item>& items) { return items.size() == 2 ? c.sum : "?"; });
    EXPECT_FALSE(p.strip->IsBulk());
    p.TickTwo();
    EXPECT_TRUE(p.strip->IsBulk());
    EXPECT_EQ(p.strip->CountText(), c.expected);
  }
}

TEST(FootStrip, EligibilityDisablesAndCountsAndClearEndsTheBulkBar) {
  Page p;
  // Ship b is barred from deletion while a and b both weigh over 100, so with both ticked Delete
  // is disabled at "1 of 2 eligible" and the reminder keeps its plain label.
  p.strip->SetDeleteEligible([](const Item& i) { return Of(i).Name != "b"; });
  auto remind =
      p.strip->AddSetAction("remind", "Send reminder", [](const Item& i) { return Of(i).Weight > 100; });
  std::vector<std::string> bulk;
  p.strip->BulkInvoked.Subscribe([&](const std::string& name, const std::vector<Item>& items) {
    bulk.push_back(name + ":" + std::to_string(items.size()));
  });
  int cleared = 0;
  p.strip->Cleared.Subscribe([&] { ++cleared; });
  p.TickTwo();
  EXPECT_FALSE(p.strip->DeleteIsEnabled());
  EXPECT_EQ(p.strip->DeleteText(), "Delete \u00B7 1 of 2 eligible");
  EXPECT_TRUE(remind->IsEnabled());
  EXPECT_EQ(remind->Text(), "Send reminder");
  p.harness.Click(testing::Centre(remind->Bounds()));
  EXPECT_EQ(bulk, (std::vector<std::string>{"remind:2"}));

  // Only a is left ticked, and with every ticked item eligible the label loses its count.
  p.grid->SetTicked(p.grid->Items()[1], false);
  p.harness.Frame();
  EXPECT_TRUE(p.strip->DeleteIsEnabled());
  EXPECT_EQ(p.strip->DeleteText(), "Delete");

  // Clear works back into the grid and unticks its rows, not just the strip's own count. The set
  // action gives up its bounds at the next frame.
  p.strip->Clear();
  EXPECT_TRUE(p.grid->TickedItems().empty());
  EXPECT_EQ(p.strip->SelectedCount(), 0);
  EXPECT_EQ(cleared, 1);
  p.harness.Frame();
  EXPECT_TRUE(remind->Bounds().IsEmpty());
}

TEST(FootStrip, WithoutAGridTheCountIsDrivenByHand) {
  testing::ControlHarness harness;
  auto strip = harness.Add<FootStrip>(gfx::Rect::FromXYWH(0, 0, 700, 44));
  int deletes = 0;
  int bulk = 0;
  strip->DeleteRequested.Subscribe([&] { ++deletes; });
  strip->BulkInvoked.Subscribe([&](const std::string&, const std::vector<Item>&) { ++bulk; });
  auto action = strip->AddSetAction("remind", "Remind");
  strip->SetSelectedCount(3);
  harness.Frame();
  EXPECT_EQ(strip->CountText(), "3 selected");
  harness.Click(testing::Centre(action->Bounds()));
  // With no grid behind the strip, a set action raises no BulkInvoked, while Delete still raises
  // DeleteRequested.
  EXPECT_EQ(bulk, 0);
  for (const auto& child : strip->Children()) {
    auto* button = dynamic_cast<Button*>(child.get());
    if (button && button->Text() == "Delete") harness.Click(testing::Centre(button->Bounds()));
  }
  EXPECT_EQ(deletes, 1);
  EXPECT_EQ(bulk, 0);
  strip->Clear();
  EXPECT_EQ(strip->SelectedCount(), 0);
  // A negative count is held at zero.
  strip->SetSelectedCount(-5);
  EXPECT_EQ(strip->SelectedCount(), 0);
}

TEST(FootStrip, RefusesNamelessActionsAndReplacesTheFootAction) {
  FootStrip strip;
  struct Case {
    const char* param;
    std::function<void()> call;
  };
  const Case cases[] = {
      {"name", [&] { strip.AddSetAction("", "Remind"); }},
      {"label", [&] { strip.SetFootAction(""); }},
  };
  for (const Case& c : cases) {
    try {
      c.call();
      ADD_FAILURE() << c.param;
    } catch (const base::ArgumentException& e) {
      // The exception has to name the parameter at fault, so an ArgumentException raised for
      // another argument fails too.
      EXPECT_EQ(e.ParamName(), c.param);
    }
  }
  auto first = strip.SetFootAction("Export");
  auto second = strip.SetFootAction("Export CSV");
  // The local pointer keeps the replaced button alive, so its cleared parent can still be read.
  EXPECT_EQ(first->Parent(), nullptr);
  EXPECT_EQ(second->Parent(), &strip);
  EXPECT_EQ(strip.FootAction(), second);
}

TEST(FootStrip, FootActionFollowsItsPredicateAndRestTextStopsShortOfIt) {
  Page p;
  std::vector<std::size_t> invoked;
  auto button = p.strip->SetFootAction("Export", IconGlyph::None, ButtonVariant::Secondary,
                                       [](const std::vector<Item>& items) { return items.empty(); });
  p.strip->FootActionInvoked.Subscribe(
      [&](const std::vector<Item>& items) { invoked.push_back(items.size()); });
  // Text of 400 characters is far wider than the strip and would run under the button if it were
  // not clipped. The pixel check below compares the text's height, 422, with 402 near the strip's
  // top edge.
  p.strip->SetText(std::string(400, 'x'));
  p.harness.Frame();
  EXPECT_TRUE(button->IsEnabled());
  EXPECT_FLOAT_EQ(button->Bounds().Right, 700 - 16);
  p.harness.Click(testing::Centre(button->Bounds()));
  EXPECT_EQ(invoked, (std::vector<std::size_t>{0}));
  // The rest line is clipped before the button.
  EXPECT_EQ(p.harness.Pixel(button->Bounds().Left - 4, 422), p.harness.Pixel(button->Bounds().Left - 4, 402));
  // The predicate accepts only an empty selection, so two ticks disable the button.
  p.TickTwo();
  EXPECT_FALSE(button->IsEnabled());
}

TEST(FootStrip, DestroyedStripDropsItsGridSubscription) {
  auto grid = std::make_shared<DataGrid>();
  grid->Items() = {Ship("a")};
  {
    auto strip = std::make_shared<FootStrip>();
    strip->SetGrid(grid);
  }
  grid->SetTicked(grid->Items()[0], true);  // no handler left pointing at the dead strip
  // Leaving the block released the only reference to the strip, and its destructor has to
  // unsubscribe because the grid lives on.
  EXPECT_FALSE(grid->TicksChanged.HasSubscribers());
}

}  // namespace
}  // namespace tirsane
