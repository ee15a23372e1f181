/*
 * Exercises PageTable with small page types that each offer a different set of members. Adding a
 * page hands it the dispatcher if it takes one, and passes the tasks it reports to a tracking
 * callback, which the fixture merely counts. Routes are then found, reloaded or required by row
 * name. Compile-time checks cover the page shape that Add refuses.
 */
#include "markup/frames/PageTable.h"

#include <gtest/gtest.h>

#include "base/Event.h"
#include "base/Exceptions.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/Panel.h"

namespace markup {
namespace {

// A page with both seams the table hands over, and one with neither.
struct WorkingPage : tirsane::Panel {
  void SetDispatcher(std::shared_ptr<tirsane::FrameDispatcher> dispatcher) {
    Dispatcher = std::move(dispatcher);
  }
  std::shared_ptr<tirsane::FrameDispatcher> Dispatcher;
  base::Event<base::Task<>> Working;
};
struct PlainPage : tirsane::Panel {};
// Counts its requeries and returns a finished task, so each filter change can be checked without
// waiting.
struct FilteredPage : tirsane::Panel {
  base::Task<> RequeryAsync() {
    ++Requeries;
    return base::Task<>::CompletedTask();
  }
  base::Event<> FilterChanged;
  int Requeries = 0;
};
// A page still named the old way, which Add refuses to compile rather than leave without a dispatcher.
struct SetUiPage : tirsane::Panel {
  void SetUi(std::shared_ptr<tirsane::FrameDispatcher>) {}
};
// Inherits SetUi and adds SetDispatcher. Having the new name is enough to be accepted, even with
// the old one still present.
struct BothNamesPage : SetUiPage {
  void SetDispatcher(std::shared_ptr<tirsane::FrameDispatcher>) {}
};
// These are decided during compilation, so a broken check stops the build before a test can run.
static_assert(TakesDispatcherAsSetUiOnly<SetUiPage>);
static_assert(!TakesDispatcherAsSetUiOnly<BothNamesPage>);
static_assert(!TakesDispatcherAsSetUiOnly<WorkingPage>);
static_assert(!TakesDispatcherAsSetUiOnly<PlainPage>);

struct PageTableTest : ::testing::Test {
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher = std::make_shared<tirsane::FrameDispatcher>();
  int tracked = 0;
  // Declared last because members are initialized in order and the table is built from the
  // dispatcher above it.
  PageTable table{dispatcher, [this](base::Task<>) { ++tracked; }};
};

TEST_F(PageTableTest, AddingAPageHandsItTheDispatcherAndTracksItsWork) {
  auto page = std::make_shared<WorkingPage>();
  // Add returns the page it was given, which lets the filter test nest it inside RequeryOnFilter.
  EXPECT_EQ(table.Add(page), page);
  EXPECT_EQ(page->Dispatcher, dispatcher);
  page->Working.Invoke(base::Task<>::CompletedTask());
  EXPECT_EQ(tracked, 1);

  // A page with neither seam is only routed.
  auto plain = std::make_shared<PlainPage>();
  table.Add("Plain", plain);
  ASSERT_NE(table.Find("Plain"), nullptr);
  EXPECT_EQ(table.Find("Plain")->Page, plain);
  EXPECT_EQ(table.Find("Missing"), nullptr);
}

TEST_F(PageTableTest, RoutesKeepTheirOrderAndOnlyReloadingRowsReload) {
  int reloads = 0;
  table.Add("Home", std::make_shared<WorkingPage>(), [&] {
    ++reloads;
    return base::Task<>::CompletedTask();
  });
  table.Add("Lists", std::make_shared<PlainPage>());
  ASSERT_EQ(table.Routes().size(), 2u);
  EXPECT_EQ(table.Routes()[0].Row, "Home");
  EXPECT_EQ(table.Routes()[1].Row, "Lists");

  EXPECT_TRUE(table.Reload("Home"));
  EXPECT_FALSE(table.Reload("Lists"));
  // Reload returns false both for a route without a reload function and for an unknown row, so
  // false alone does not tell them apart. Neither case is tracked.
  EXPECT_FALSE(table.Reload("Nowhere"));
  EXPECT_EQ(reloads, 1);
  EXPECT_EQ(tracked, 1);
}

TEST_F(PageTableTest, AFilteredPageRequeriesTrackedOnEachChange) {
  auto page = std::make_shared<FilteredPage>();
  EXPECT_EQ(table.RequeryOnFilter(table.Add("Filtered", page)), page);
  // Subscribing does not requery by itself; the first requery waits for the first filter change.
  EXPECT_EQ(page->Requeries, 0);
  page->FilterChanged.Invoke();
  page->FilterChanged.Invoke();
  EXPECT_EQ(page->Requeries, 2);
  EXPECT_EQ(tracked, 2);
  // Requerying on a filter does not give the route a reload function.
  EXPECT_FALSE(table.Reload("Filtered"));
}

TEST_F(PageTableTest, ARowRoutedTwiceOrLeftWithoutAPageFailsByName) {
  table.Add("Orders", std::make_shared<PlainPage>());
  // The exact text matters here, because the message has to name the offending row, so the
  // exception is caught and compared instead of merely expected.
  try {
    table.Add("Orders", std::make_shared<PlainPage>());
    FAIL() << "a second route under one row was taken";
  } catch (const base::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "The rail's Orders row is routed twice.");
  }
  EXPECT_NO_THROW(table.RequireRows({"Orders"}));
  try {
    // Orders has a page and passes, so the error must name Quotes, the row without one.
    table.RequireRows({"Orders", "Quotes"});
    FAIL() << "a row without a page passed";
  } catch (const base::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "The rail's Quotes row has no page.");
  }
  EXPECT_THROW(table.RouteTo("Empty", nullptr), base::ArgumentNullException);
  // A table cannot be made without a tracking callback; null is refused at construction, before
  // any page is added.
  EXPECT_THROW(PageTable(dispatcher, nullptr), base::ArgumentNullException);
}

}  // namespace
}  // namespace markup
