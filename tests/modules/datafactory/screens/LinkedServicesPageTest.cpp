/*
 * Drives the linked-services page against scripted store replies and checks the text that ends up
 * in its list and its blade. The order of calls matters: RefreshAsync fills the list, SelectById
 * picks a row, BindDetailAsync reads that row's detail, and only then does Blade() hold the text
 * to compare. Replies are scripted through the fixture's install object, so a test changes what
 * the page is told by scripting again and repeating the refresh or the bind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "markup/frames/MainViewFrame.h"
#include "modules/datafactory/screens/LinkedServicesPage.h"
#include "modules/datafactory/screens/ScreensFixture.h"
#include "modules/datafactory/services/LinkedServiceService.h"
#include "tirsane/data/DataGrid.h"

namespace datafactory_screens_test {
namespace {

using namespace modules::datafactory;
using datafactory_test::DataFactoryData;
using tirsane::gfx::Rect;

class LinkedServicesPageTest : public ::testing::Test, protected ScreensFixture {
 protected:
  std::shared_ptr<LinkedServicesPage> Page() {
    auto page = std::make_shared<LinkedServicesPage>(Provider()->GetRequiredService<LinkedServiceService>());
    tirsane::UiElement::Place(*page, Rect::FromXYWH(0, 0, 1200, 760));
    return page;
  }
  // Needs a refreshed page, since an id can only be selected once the list holds it. The checks
  // are EXPECTs because a function that returns a value cannot use ASSERT; after a failure here
  // the test goes on with whatever blade the page has.
  BladeView BladeOf(LinkedServicesPage& page, const std::string& id) {
    EXPECT_TRUE(page.SelectById(id)) << id;
    EXPECT_EQ(WaitFor(page.BindDetailAsync()), nullptr);
    return page.Blade();
  }
  // First match wins. "(none)" marks a label that is absent, which keeps it apart from facts whose
  // own text is "never" or "nothing".
  static std::string Fact(const BladeView& blade, const std::string& label) {
    for (const auto& [name, value] : blade.Facts)
      if (name == label) return value;
    return "(none)";
  }
};

TEST_F(LinkedServicesPageTest, AnEndpointCarryingAPasswordIsDrawnNowhere) {
  auto page = Page();
  ASSERT_EQ(WaitFor(page->RefreshAsync()), nullptr);
  const auto cells = Cells(*page->List());
  // Fatal on purpose: the rows are indexed below.
  ASSERT_EQ(cells.size(), 5u);
  EXPECT_EQ(cells[0], (std::vector<std::string>{"warehouse-sql", "SQL database", "(hidden \u2014 credential)",
                                                "Password", "Reachable"}));
  EXPECT_EQ(cells[1][2], "https://lake.blob.example/");
  const BladeView blade = BladeOf(*page, "warehouse-sql");
  EXPECT_EQ(blade.Meta, "SQL database \u00B7 (hidden \u2014 credential)");
  EXPECT_EQ(Fact(blade, "Endpoint"), "(hidden \u2014 credential)");
  // Gathers the blade's title, badge, meta line and fact values with all list cells, so one loop
  // can look for the password in each of them. A new text on the blade has to be added here to be
  // covered.
  std::vector<std::string> shown = {blade.Title, blade.Badge, blade.Meta};
  for (const auto& row : cells) shown.insert(shown.end(), row.begin(), row.end());
  for (const auto& [label, value] : blade.Facts) shown.push_back(value);
  for (const std::string& text : shown) EXPECT_EQ(text.find("Password=x"), std::string::npos) << text;
  SavePng(page, 1200, 760, "datafactory-linked-services-hidden.png");
}

TEST_F(LinkedServicesPageTest, TheBladeSaysWhatIsKnownAndWhatIsNot) {
  auto page = Page();
  ASSERT_EQ(WaitFor(page->RefreshAsync()), nullptr);
  const BladeView untested = BladeOf(*page, "crm-api");
  EXPECT_EQ(untested.Badge, "Untested");
  EXPECT_EQ(Fact(untested, "Last tested"), "never");
  EXPECT_EQ(Fact(untested, "Used by"), "customer-master, quote-funnel");
  EXPECT_EQ(Fact(BladeOf(*page, "lake-storage"), "Used by"), "nothing");
  EXPECT_EQ(untested.NoticeTitle, std::nullopt);
  ASSERT_EQ(untested.Actions.size(), 1u);
  EXPECT_EQ(untested.Actions[0].Name, "test");
  EXPECT_EQ(untested.Actions[0].Label, "Test connection");

  const BladeView reason = BladeOf(*page, "partner-sftp");
  EXPECT_EQ(reason.NoticeTitle, "Unreachable");
  EXPECT_EQ(reason.NoticeText, "timed out");
  EXPECT_EQ(reason.NoticeLevel, tirsane::InfoBarSeverity::Error);
  EXPECT_EQ(Fact(reason, "Last tested"), "14 Mar 08:01");

  // An install that gives no reason, and no test time in the detail: the list's time stands.
  auto detail = *DataFactoryData::Sample().ServiceDetailOf("partner-sftp");
  detail.UnreachableReason.reset();
  detail.LastTested.reset();
  detail.UsedBy = base::wire::MakeList(std::vector<std::string>{"p1", "p2"});
  // Replaces the reply for the detail read only. The list keeps its earlier rows, so selecting the
  // same id and binding again shows how the blade falls back on the list's data.
  install.OnCall("datafactory", "ILinkedServiceStoreReads", "DetailAsync",
                 test_support::Reply{200, datafactory_test::ValueReply(detail)});
  const BladeView silent = BladeOf(*page, "partner-sftp");
  EXPECT_EQ(silent.NoticeText, "The last connection test did not reach this service.");
  EXPECT_EQ(Fact(silent, "Last tested"), "14 Mar 08:01");
  EXPECT_EQ(Fact(silent, "Used by"), "p1, p2");

  std::vector<std::string> tested;
  auto one = page->TestOneRequested().SubscribeScoped([&](const std::string& id) { tested.push_back(id); });
  // Three invocations, one expected entry: "test" with partner-sftp selected is passed on, "other"
  // is not a known action, and the last "test" comes after the selection is cleared.
  page->Frame()->ActionInvoked.Invoke("test");
  page->Frame()->ActionInvoked.Invoke("other");
  page->List()->SetSelectedItem(tirsane::Item());
  page->Frame()->ActionInvoked.Invoke("test");
  EXPECT_EQ(tested, std::vector<std::string>{"partner-sftp"});
}

TEST_F(LinkedServicesPageTest, CountsAndKeepsTheSelectionAcrossARefresh) {
  EXPECT_EQ(ListTexts::Counted(1500, "service"), "1,500 services");
  auto page = Page();
  ASSERT_EQ(WaitFor(page->RefreshAsync()), nullptr);
  EXPECT_EQ(page->Counts(), "5 services");
  // The second refresh must find the same id again in the new rows and keep it selected.
  ASSERT_TRUE(page->SelectById("events-hub"));
  ASSERT_EQ(WaitFor(page->RefreshAsync()), nullptr);
  ASSERT_TRUE(page->Selected());
  EXPECT_EQ(page->Selected()->Id, "events-hub");
  EXPECT_EQ(page->Blade().Title, "events-hub");

  auto data = DataFactoryData::Sample();
  // Leaves a single service that is not the selected one, so the selection has nothing to return
  // to and the blade goes back to its empty text. One service also checks the singular, "1
  // service".
  data.Services = {data.Services[1]};
  datafactory_test::ScriptDataFactory(install, data);
  ASSERT_EQ(WaitFor(page->RefreshAsync()), nullptr);
  EXPECT_EQ(page->Counts(), "1 service");
  EXPECT_FALSE(page->Selected());
  EXPECT_EQ(page->Blade().Title, "Nothing selected");
  EXPECT_EQ(EmptyTitle(*page->Frame()), "Nothing selected");
  EXPECT_EQ(page->Blade().Meta, "Select a service to see its facts.");
}

}  // namespace
}  // namespace datafactory_screens_test
