/*
 * Checks that methods which refill a page are noticed when they run off the drawing thread, even
 * though their names do not start like setters. Each table entry pairs a name with a function that
 * makes a fresh element and a function that changes it. The shared helper runs the table and
 * returns the entries that went unheard, which are then counted in the output.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "markup/contracts/RecordFormContract.h"
#include "markup/frames/CollectionTab.h"
#include "markup/frames/FakeOrderRecords.h"
#include "markup/frames/MainView.h"
#include "markup/frames/PartiesTab.h"
#include "markup/frames/ReadOnlyTable.h"
#include "markup/frames/ScaleTable.h"
#include "tirsane/scene/OffThreadChangeTable.h"

namespace markup {
namespace {

using tirsane::testing::ChangeOf;

std::shared_ptr<MainView> OrdersView() {
  static const auto contract = std::make_shared<const MainViewContract>(
      MainViewContract::Parse(fixtures::ReadOrdersContract(QX_MARKUP_TEST_DIR)));
  return std::make_shared<MainView>(contract, std::make_shared<fixtures::OrderRecords>());
}

std::shared_ptr<CollectionTab> ContainersTab() {
  // The contract is read from disk and parsed on the first call, then reused by later ones.
  static const auto contract = [] {
    std::ifstream in(std::string(QX_MARKUP_TEST_DIR) + "/contracts/order.form.json");
    std::stringstream text;
    text << in.rdbuf();
    return std::make_shared<const RecordFormContract>(RecordFormContract::Parse(text.str()));
  }();
  for (const RecordFormTab& tab : contract->Tabs())
    if (tab.Label == "Containers")
      return std::make_shared<CollectionTab>(
          tab.Label, std::shared_ptr<const RecordFormCollection>(contract, &*tab.Collection), true);
  // With no tab labelled "Containers" the factory yields null, so the entry depends on that label
  // in the form contract.
  return nullptr;
}

std::shared_ptr<PartiesTab> BookerTab() {
  // A hand-built minimum: one booker role, and an organization option set that has to exist before
  // its Holds field can be assigned.
  auto parties = std::make_shared<RecordFormParties>();
  parties->Roles = {{"booker", "Booked by", true, std::nullopt, std::nullopt}};
  parties->Organization = RecordFormOptions{};
  parties->Organization->Holds = "organization_id";
  return std::make_shared<PartiesTab>(parties);
}

// The frames' members that refill what a page shows, named outside the setters' verbs: each is heard
// when it runs off the drawing thread.
TEST(OddlyNamedChanges, FrameMembersThatRefillAPageAreHeardOffTheDrawingThread) {
  // The data is static so that the lambdas below can use it without capturing anything, and so
  // that the addresses passed to Show stay valid whenever the helper runs them.
  static const MainView::Rows orders = fixtures::OrderRows(6);
  static const std::vector<CollectionTab::Line> lines = {{{"number", "MSKU 123456-7"}}};
  static const std::map<std::string, PartiesTab::Pick> picks;
  const std::vector<tirsane::testing::OffThreadChange> rows = {
      ChangeOf<ReadOnlyTable>(
          "ReadOnlyTable::Refresh",
          [] { return std::make_shared<ReadOnlyTable>(std::vector<std::string>{"Code"}); },
          [](ReadOnlyTable& e) { e.Refresh(); }),
      ChangeOf<ScaleTable>(
          "ScaleTable::ShowRows",
          [] { return std::make_shared<ScaleTable>(std::vector<std::string>{"20ft"}); },
          [](ScaleTable& e) {
            e.ShowRows({"20ft", "40ft"});
          }),
      ChangeOf<MainView>("MainView::Show", OrdersView, [](MainView& e) { e.Show(&orders); }),
      ChangeOf<MainView>("MainView::BindBlade", OrdersView, [](MainView& e) { e.BindBlade(); }),
      ChangeOf<MainView>("MainView::ApplyColumnWidths", OrdersView,
                         [](MainView& e) { e.ApplyColumnWidths(300); }),
      ChangeOf<CollectionTab>("CollectionTab::Show", ContainersTab, [](CollectionTab& e) { e.Show(&lines); }),
      ChangeOf<PartiesTab>("PartiesTab::Show", BookerTab, [](PartiesTab& e) { e.Show(&picks); }),
  };
  // The helper's result lists the changes nobody heard, so the printed line reads as unheard out
  // of all entries.
  const auto unheard = tirsane::testing::ExpectEveryChangeNamed(rows);
  std::printf("%zu of %zu frame changes unheard\n", unheard.size(), rows.size());
}

}  // namespace
}  // namespace markup
