/*
 * Runs the whole user edition headless against a scripted install and judges the run by what it
 * leaves on disk: a text report and a set of PNG files. The output folder is emptied first, the
 * walk runs to its end on a thread of its own, and only then are the report lines, the file names
 * and a few picture contents checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "base/Files.h"
#include "editions/HaulvaneApps.h"
#include "host/HostThread.h"
#include "host/TestFolder.h"
#include "host/walk/ScreenWalk.h"
#include "modules/accounting/support/AccountingInstall.h"
#include "support/ScriptedInstall.h"
#include "support/editions/AdminEdition.h"

namespace accounting_screens_test {
namespace {

using test_support::AdminEdition;

std::vector<std::string> AccountingPngs(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const auto name = entry.path().filename().string();
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    if (name.rfind("accounting-", 0) == 0) names.push_back(name);
  }
  // A directory iterator gives no promised order, so the names are sorted, as the expected list
  // is, before the two are compared.
  std::sort(names.begin(), names.end());
  return names;
}

// The user edition walked headless over the scripted book: the "New invoice" row opens the editor and
// the walk puts it away, so every later destination draws its own page, with the book's data in it.
TEST(AccountingWalkTest, EveryDestinationOfTheUserEditionDrawsFromTheScriptedBook) {
  host_tests::TestHome home;
  host_tests::TestFolder folder;
  test_support::ScriptedInstall install;
  accounting_test::ScriptAccounting(install);
  const std::filesystem::path out = std::filesystem::path(QX_TEST_OUTPUT_DIR) / "accounting-walk";
  // Pictures from an earlier run would otherwise stand in for ones this run failed to draw. A
  // folder that does not exist is no error here.
  std::filesystem::remove_all(out);

  // The lambda borrows locals by reference and the report is read straight afterwards, so this
  // call must not return before the walk has ended.
  host::HostThread::RunOnDedicatedThread<int>([&] {
    return host::ScreenWalk::RunAsync(editions::HaulvaneApps::User(),
                                      AdminEdition::Options(folder.Path() / "profile"), out.string(),
                                      AdminEdition::Extensions(), AdminEdition::RelayTo(install));
  });

  const std::string report = base::Files::ReadAllText(out / host::ScreenWalk::ReportFileName);
  // The spaces are part of the match: each status word is padded to eight characters, so "FAILED"
  // is followed by two spaces, "load" by four and "ok" by six.
  EXPECT_EQ(report.find("FAILED  accounting"), std::string::npos) << report;
  EXPECT_EQ(report.find("load    accounting"), std::string::npos) << report;
  const std::vector<std::string> pages{
      "New invoice",      "Dashboard",     "Chart of accounts", "Invoices",     "Bills",
      "Receive payments", "Send payments", "Offsets",           "Reconcile",    "Journal",
      "Reports",          "Organizations", "Contacts",          "Charge codes", "Rates",
      "Settings"};
  // Two landing pictures plus two for each of the sixteen pages make 34 names. The lists must be
  // equal, so an unexpected extra picture fails the test as well.
  std::vector<std::string> expected{"accounting---landing-.png", "accounting---landing-@1024x700.png"};
  for (const auto& page : pages) {
    // The two spaces after the name end it, so a longer page name with the same beginning would
    // not pass for this one.
    EXPECT_NE(report.find("ok      accounting / " + page + "  "), std::string::npos) << page;
    expected.push_back(host::ScreenWalk::FileNameOf("accounting", page));
    expected.push_back(host::ScreenWalk::SmallFileNameOf("accounting", page));
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(AccountingPngs(out), expected);
  // The editor stays on the one screen that opened it: the invoices list draws the list.
  const std::string editor = base::Files::ReadAllText(out / "accounting--new-invoice.png");
  // The comparison is on file contents: a page still covered by the editor would give the same
  // picture as the editor's own.
  for (const char* png : {"accounting--invoices.png", "accounting--dashboard.png", "accounting--reports.png"})
    EXPECT_NE(base::Files::ReadAllText(out / png), editor) << png;
}

}  // namespace
}  // namespace accounting_screens_test
