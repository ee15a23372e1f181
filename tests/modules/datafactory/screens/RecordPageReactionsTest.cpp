/*
 * Raises the events of the module's pages and checks what the composed app does in response: which
 * page the shell shows, which calls reach the scripted install and which dialog opens. A test gets
 * the app through App, raises a request, waits with Idle until the background work has ended, and
 * then reads the pages, the recorded calls or the top dialog. Replies that a request needs are
 * scripted on the install before it is raised.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/JsonWriter.h"
#include "modules/datafactory/screens/AlertsPage.h"
#include "modules/datafactory/screens/DataFactoryApp.h"
#include "modules/datafactory/screens/DataFactoryShell.h"
#include "modules/datafactory/screens/DatasetDetailPage.h"
#include "modules/datafactory/screens/DatasetsPage.h"
#include "modules/datafactory/screens/HomePage.h"
#include "modules/datafactory/screens/LinkedServicesPage.h"
#include "modules/datafactory/screens/MonitoringPage.h"
#include "modules/datafactory/screens/NotBuiltDialog.h"
#include "modules/datafactory/screens/PipelinesPage.h"
#include "modules/datafactory/screens/RunDetailPage.h"
#include "modules/datafactory/screens/ScreensFixture.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/controls/TabControl.h"
#include "tirsane/controls/TextBlock.h"

namespace datafactory_screens_test {
namespace {

using namespace modules::datafactory;
using datafactory_test::DataFactoryData;

// The module composed over the scripted install, its dialogs opening on a scene of the test's.
class RecordPageReactionsTest : public ::testing::Test, protected ScreensFixture {
 protected:
  // Builds the module on first use and returns the same app afterwards. It waits for the work
  // started by composing the module, so that those calls do not mix with the ones a test causes.
  // EXPECT is used because ASSERT needs a function that returns void.
  DataFactoryApp& App() {
    if (!module_) {
      module_ = Module();
      module_->App().Scene = &scene_;
      EXPECT_EQ(WaitIdle(*module_->App().PendingWork), nullptr);
    }
    return module_->App();
  }
  std::exception_ptr Idle() { return WaitIdle(*App().PendingWork); }
  // The arguments of the last call the install received for the operation, as JSON.
  std::string LastArgs(const std::string& method) const {
    // Later matches overwrite earlier ones, and no match leaves an empty string. The port is not
    // compared, so this suits method names that a single port uses.
    std::string found;
    for (const auto& call : install.Calls())
      if (call.Find("method")->GetString() == method) found = base::JsonWriter::Serialize(*call.Find("args"));
    return found;
  }
  // Looks at the dialog opened last. No dialog and a dialog of another type give distinct texts,
  // so a failed comparison tells which it was.
  std::string DialogText() {
    if (scene_.Dialogs().empty()) return "(none)";
    auto dialog = std::dynamic_pointer_cast<NotBuiltDialog>(scene_.Dialogs().back().Element);
    return dialog ? dialog->Title() + ": " + dialog->Body()->Text() : "(other)";
  }

  // Declared before module_ and so destroyed after it, because the app keeps a plain pointer to
  // this scene.
  tirsane::UiScene scene_;
  std::shared_ptr<DataFactoryHostedModule> module_;
};

TEST_F(RecordPageReactionsTest, RunsAreReachedFromHomeThePipelinesAndTheMonitoringRows) {
  DataFactoryApp& app = App();
  app.Home->AllRunsRequested().Invoke();
  ASSERT_EQ(Idle(), nullptr);
  EXPECT_EQ(app.Shell->SelectedDestination(), "Monitoring");
  EXPECT_EQ(app.Shell->CurrentPage(), app.Monitoring);
  EXPECT_EQ(app.Monitoring->Tabs()->SelectedIndex(), 1);
  EXPECT_EQ(app.Monitoring->Runs()->Items().size(), 10u);

  const RunSummary failed = DataFactoryData::Sample().Runs[4];
  app.Monitoring->OpenRunRequested().Invoke(failed);
  EXPECT_EQ(app.Shell->CurrentPage(), app.RunDetail);
  EXPECT_EQ(app.RunDetail->Shown()->Id, "r-1403");
  // Moved off the runs tab on purpose: going back has to bring tab 1 up again, not just leave it
  // as it was.
  app.Monitoring->Tabs()->SetSelectedIndex(0);
  app.RunDetail->BackRequested().Invoke();
  EXPECT_EQ(app.Shell->CurrentPage(), app.Monitoring);
  EXPECT_EQ(app.Monitoring->Tabs()->SelectedIndex(), 1);

  app.RunDetail->LogsRequested().Invoke(failed);
  EXPECT_EQ(DialogText(), "Logs: Log streaming is a stub in the design and is not wired yet.");

  ASSERT_TRUE(app.Shell->SelectDestination("Pipelines"));
  ASSERT_EQ(Idle(), nullptr);
  // Reset once more, so that the request from the pipelines page must choose the runs tab itself.
  app.Monitoring->Tabs()->SetSelectedIndex(0);
  app.Pipelines->RunsRequested().Invoke();
  ASSERT_EQ(Idle(), nullptr);
  EXPECT_EQ(app.Shell->CurrentPage(), app.Monitoring);
  EXPECT_EQ(app.Monitoring->Tabs()->SelectedIndex(), 1);
}

TEST_F(RecordPageReactionsTest, AReRunShowsTheNewRunAndARefusalLeavesTheRecordAsItWas) {
  DataFactoryApp& app = App();
  const auto data = DataFactoryData::Sample();
  app.RunDetail->Show(data.Runs[4]);
  install.OnCall(
      "datafactory", "IRunStarter", "RerunFromFailedAsync",
      test_support::Reply{
          200, R"({"fault":{"code":"refused","message":"The run is too old to re-run.",)"
               R"("type":"Tirsane.DataFactory.Application.Monitoring.RunNotRerunnableException"}})"});
  // The refusal comes as a fault in the body of a 200 reply. The app turns it into a dialog, so
  // Idle returns no exception and the record stays on r-1403.
  app.RunDetail->RerunRequested().Invoke(data.Runs[4]);
  EXPECT_EQ(Idle(), nullptr);
  EXPECT_EQ(DialogText(), "Re-run from failed: The run is too old to re-run.");
  EXPECT_EQ(app.RunDetail->Shown()->Id, "r-1403");
  EXPECT_EQ(LastArgs("RerunFromFailedAsync"), R"({"runId":"r-1403"})");

  // Accepted: the pages read again, and the record shows the run the install now holds.
  install.OnCall("datafactory", "IRunStarter", "RerunFromFailedAsync",
                 test_support::Reply{200, datafactory_test::ValueReply(data.Runs[0])});
  // Marks where the calls of this re-run begin, so the earlier, refused one is left out of the
  // list.
  const std::size_t before = install.Calls().size();
  app.RunDetail->RerunRequested().Invoke(data.Runs[4]);
  EXPECT_EQ(Idle(), nullptr);
  EXPECT_EQ(app.RunDetail->Shown()->Id, "r-1407");
  std::vector<std::string> methods;
  for (std::size_t i = before; i < install.Calls().size(); ++i)
    methods.push_back(std::string(install.Calls()[i].Find("port")->GetString()) + "." +
                      std::string(install.Calls()[i].Find("method")->GetString()));
  ASSERT_FALSE(methods.empty());
  // The re-run is sent before anything is read, or the pages would show the state from before it.
  // The alerts are read again in between, and the read of the single run comes last.
  EXPECT_EQ(methods.front(), "IRunStarter.RerunFromFailedAsync");
  EXPECT_EQ(methods.back(), "IMonitoringStoreReads.RunAsync");
  EXPECT_NE(std::find(methods.begin(), methods.end(), "IAlertStoreReads.ListAsync"), methods.end());
}

TEST_F(RecordPageReactionsTest, AcknowledgingFlipsTheFlagAndTestsAndSchemasGoThroughTheInstall) {
  DataFactoryApp& app = App();
  install.OnCall("datafactory", "IAlertCommands", "SetAcknowledgedAsync", test_support::Reply{200, "{}"});
  const auto alerts = DataFactoryData::Sample().Alerts;
  // The request carries the opposite of the alert's current flag: a4 is already acknowledged and
  // is sent false, while a1 below is not and is sent true.
  app.Alerts->AcknowledgeRequested().Invoke(alerts[3]);
  EXPECT_EQ(Idle(), nullptr);
  EXPECT_EQ(LastArgs("SetAcknowledgedAsync"), R"({"alertId":"a4","acknowledged":false})");
  app.Alerts->AcknowledgeRequested().Invoke(alerts[0]);
  EXPECT_EQ(Idle(), nullptr);
  EXPECT_EQ(LastArgs("SetAcknowledgedAsync"), R"({"alertId":"a1","acknowledged":true})");
  EXPECT_EQ(app.Alerts->Counts(), "3 alerts");
  // The target of this alert lies under Pipelines, so the shell has to change its destination.
  app.Alerts->OpenTargetRequested().Invoke(alerts[0]);
  EXPECT_EQ(Idle(), nullptr);
  EXPECT_EQ(app.Shell->SelectedDestination(), "Pipelines");

  install.OnCall("datafactory", "ILinkedServiceCommands", "TestAsync",
                 test_support::Reply{200, R"({"value":0})"});
  app.LinkedServices->TestOneRequested().Invoke("partner-sftp");
  EXPECT_EQ(Idle(), nullptr);
  EXPECT_EQ(LastArgs("TestAsync"), R"({"serviceId":"partner-sftp"})");
  EXPECT_EQ(app.LinkedServices->Counts(), "5 services");

  // The dataset is read through the install, hence the wait before the page is compared.
  app.Datasets->OpenSchemaRequested().Invoke("invoices");
  EXPECT_EQ(Idle(), nullptr);
  EXPECT_EQ(app.Shell->CurrentPage(), app.DatasetDetail);
  EXPECT_EQ(app.DatasetDetail->Shown()->Id, "invoices");
  app.DatasetDetail->BackRequested().Invoke();
  EXPECT_EQ(app.Shell->CurrentPage(), app.Datasets);
  // An unknown id leaves the list page in place and puts no fault into the pending work.
  app.Datasets->OpenSchemaRequested().Invoke("no-such-dataset");
  EXPECT_EQ(Idle(), nullptr);
  EXPECT_EQ(app.Shell->CurrentPage(), app.Datasets);

  app.Datasets->LinkSourceRequested().Invoke();
  EXPECT_EQ(
      DialogText(),
      "Link a source: Linking a source is agent-driven and is not wired yet. Datasets appear here once an "
      "agent registers one.");
}

}  // namespace
}  // namespace datafactory_screens_test
