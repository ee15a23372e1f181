#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "application/PendingWork.h"
#include "base/Exceptions.h"
#include "base/Files.h"
#include "base/JsonWriter.h"
#include "base/ServiceProvider.h"
#include "host/HostThread.h"
#include "host/TestFolder.h"
#include "host/composition/HaulvaneApp.h"
#include "host/shell/HaulvaneHostShell.h"
#include "host/walk/ScreenPress.h"
#include "host/walk/ScreenWalk.h"
#include "modules/datafactory/screens/DataFactoryApp.h"
#include "modules/datafactory/screens/DataFactoryHostedModule.h"
#include "modules/datafactory/screens/DataFactoryShell.h"
#include "modules/datafactory/screens/NewPipelineDialog.h"
#include "modules/datafactory/screens/NotBuiltDialog.h"
#include "modules/datafactory/screens/NotebooksPage.h"
#include "modules/datafactory/screens/PipelinesPage.h"
#include "modules/datafactory/support/DataFactoryInstall.h"
#include "support/ScriptedInstall.h"
#include "support/editions/AdminEdition.h"
#include "tirsane/controls/StatusBar.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/KeyEvent.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/shell/NavigationView.h"

namespace datafactory_screens_test {
namespace {

using test_support::AdminEdition;

// The admin edition as the executable composes it, over the scripted install, on the window's road: no
// context of the test's own on this thread, so what the module starts comes back to the application's
// frame, and only that frame is drained.
class DataFactoryEditionTest : public ::testing::Test {
 protected:
  DataFactoryEditionTest() { datafactory_test::ScriptDataFactory(install); }
  ~DataFactoryEditionTest() override {
    if (app_) app_->Dispose();
  }

  // What the test does to the module directly it does as a scene entry does, with the application's
  // frame as the thread's context.
  template <class F>
  void OnFrame(F&& change) {
    tirsane::FrameContextScope frame(app_->Dispatcher());
    change();
  }

  // Settles the application's frame until `pending` is idle (ten seconds at most); the fault it kept, or
  // null.
  std::exception_ptr Settle(application::PendingWork& pending) {
    const AdminEdition::Settled settled = AdminEdition::WaitIdle(*app_, pending);
    if (!settled.Idle) return std::make_exception_ptr(std::runtime_error("still pending after 10 s"));
    return settled.Fault;
  }
  static std::string Said(const std::exception_ptr& fault) {
    return fault ? base::ExceptionMessage(fault) : std::string();
  }

  host_tests::TestHome home_;
  host_tests::TestFolder folder;
  test_support::ScriptedInstall install;
  std::shared_ptr<host::HaulvaneApp> app_;
};

TEST_F(DataFactoryEditionTest, TheModuleJoinsTheRailAndTakesControlBWhileShown) {
  app_ = AdminEdition::Compose(AdminEdition::With({}), AdminEdition::Options(folder.Path() / "profile"),
                               AdminEdition::RelayTo(install));
  auto module = app_->Services()->GetRequiredService<modules::datafactory::DataFactoryHostedModule>();
  std::vector<std::string> keys;
  for (const auto& hosted : app_->Modules()) keys.push_back(hosted->Key());
  ASSERT_GE(keys.size(), 2u);
  EXPECT_EQ(keys[0], "home");
  EXPECT_NE(std::find(keys.begin(), keys.end(), "datafactory"), keys.end());
  EXPECT_EQ(std::count(keys.begin(), keys.end(), "datafactory"), 1);
  EXPECT_EQ(Said(Settle(*module->Pending())), "");
  AdminEdition::WaitIdle(*app_);

  auto shell = std::dynamic_pointer_cast<host::HaulvaneHostShell>(app_->Shell());
  ASSERT_TRUE(shell->Show("datafactory"));
  auto surface = tirsane::gfx::Surface::Create(1280, 820);
  app_->Scene()->Render(surface->Canvas(), 0);
  auto rail = module->App().Shell->Nav();
  using Mode = tirsane::NavigationDisplayMode;
  // The host shows module rails expanded.
  ASSERT_EQ(rail->DisplayMode(), Mode::Expanded);
  app_->Scene()->KeyDown({tirsane::Key::B, tirsane::KeyModifiers::None});
  EXPECT_EQ(rail->DisplayMode(), Mode::Expanded);
  app_->Scene()->KeyDown({tirsane::Key::B, tirsane::KeyModifiers::Control});
  EXPECT_EQ(rail->DisplayMode(), Mode::Compact);
  // The status line the load read.
  EXPECT_EQ(module->App().Shell->Status()->Text(),
            "3 unpublished  \u00B7  3 of 5 services reachable, 1 untested");

  // The rail's action row opens the New pipeline dialog over the page.
  auto& scene = *app_->Scene();
  OnFrame([&] { ASSERT_TRUE(module->App().Shell->SelectDestination("New pipeline")); });
  ASSERT_EQ(scene.Dialogs().size(), 1u);
  auto newPipeline =
      std::dynamic_pointer_cast<modules::datafactory::NewPipelineDialog>(scene.Dialogs()[0].Element);
  ASSERT_NE(newPipeline, nullptr);
  // It opens on its first field: what is typed next is the pipeline's name.
  app_->Scene()->Render(surface->Canvas(), 0.016f);
  scene.TypeText(u"orders");
  EXPECT_EQ(newPipeline->NameBox()->Text(), "orders");
  scene.CloseDialog(scene.Dialogs()[0].Element.get());

  // Trigger now starts the run by hand, then reads the pipelines again.
  install.OnCall("datafactory", "IRunStarter", "StartAsync",
                 test_support::Reply{200, R"({"value":{"id":"r9","pipelineId":"orders-sync","state":1}})"});
  OnFrame([&] {
    module->App().Pipelines->TriggerNowRequested().Invoke(
        modules::datafactory::PipelineSummary{.Id = "orders-sync"});
  });
  EXPECT_EQ(Said(Settle(*module->Pending())), "");
  std::string started;
  for (const auto& call : install.Calls())
    if (call.Find("method")->GetString() == "StartAsync")
      started = base::JsonWriter::Serialize(*call.Find("args"));
  EXPECT_EQ(started, R"({"pipelineId":"orders-sync","startedBy":"Manual"})");

  ASSERT_TRUE(shell->Show("home"));
  app_->Scene()->KeyDown({tirsane::Key::B, tirsane::KeyModifiers::Control});
  EXPECT_EQ(rail->DisplayMode(), Mode::Compact);
}

// The install answers the lists but not the commands (404): each command, pressed where the page draws
// it, says what became of it instead of leaving the page as it was.
TEST_F(DataFactoryEditionTest, ACommandTheInstallRefusesSaysSo) {
  app_ = AdminEdition::Compose(AdminEdition::With({}), AdminEdition::Options(folder.Path() / "profile"),
                               AdminEdition::RelayTo(install));
  auto module = app_->Services()->GetRequiredService<modules::datafactory::DataFactoryHostedModule>();
  EXPECT_EQ(Said(Settle(*module->Pending())), "");
  AdminEdition::WaitIdle(*app_);
  auto shell = std::dynamic_pointer_cast<host::HaulvaneHostShell>(app_->Shell());
  app_->Resize(1280, 820);
  ASSERT_TRUE(shell->Show("datafactory"));
  auto& scene = *app_->Scene();
  auto surface = tirsane::gfx::Surface::Create(1280, 820);
  // A press comes back to the application's frame, whose dispatcher the frames drain.
  const auto settle = [&] {
    AdminEdition::WaitIdle(*app_, *module->Pending(), std::chrono::seconds(4),
                           [&] { scene.Render(surface->Canvas(), 0.016f); });
  };
  struct Case {
    const char* destination;
    const char* command;
    // The install also refuses the page's own reads, from this row on.
    bool refuseReads;
    const char* says;
  };
  for (const Case& c :
       {Case{"Pipelines", "Publish all", false,
             "The install refused Publish all: The relay answered HTTP 404."},
        Case{"Linked services", "Test all", false,
             "The install refused Test all: The relay answered HTTP 404."},
        Case{"Notebooks", "Run all", false, "Nothing to run: this notebook has no code cell."},
        Case{"Notebooks", "Run all", true,
             "Nothing to run: the install refused the notebooks: The relay answered HTTP 404."}}) {
    SCOPED_TRACE(std::string(c.command) + (c.refuseReads ? " over refused reads" : ""));
    if (c.refuseReads) {
      install.OnCall("datafactory", "INotebookStore", "ListAsync", test_support::Reply{404, ""});
      OnFrame([&] { ASSERT_TRUE(module->App().Shell->SelectDestination("Home")); });
      EXPECT_EQ(Said(Settle(*module->Pending())), "");
    }
    OnFrame([&] { ASSERT_TRUE(module->App().Shell->SelectDestination(c.destination)); });
    // The page's refused read is the one fault the wait keeps; it ends all the same.
    EXPECT_EQ(Said(Settle(*module->Pending())),
              c.refuseReads ? "unknown_method: The relay answered HTTP 404." : "");
    if (c.refuseReads) {
      EXPECT_EQ(module->App().Notebooks->TreeMessage()->Text(),
                "The notebooks could not be read, so there is no tree to show. The relay answered HTTP 404.");
    }
    const auto at = host::ScreenPress::Find(scene, *surface, c.command);
    ASSERT_TRUE(at);
    host::ScreenPress::Press(scene, *at);
    settle();
    ASSERT_EQ(scene.Dialogs().size(), 1u);
    auto dialog = std::dynamic_pointer_cast<modules::datafactory::NotBuiltDialog>(scene.Dialogs()[0].Element);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Body()->Text(), c.says);
    scene.CloseDialog(scene.Dialogs()[0].Element.get());
  }
}

TEST_F(DataFactoryEditionTest, TheScreenWalkDrawsEveryDestination) {
  const std::filesystem::path out = std::filesystem::path(QX_TEST_OUTPUT_DIR) / "datafactory-walk";
  std::filesystem::remove_all(out);
  int code = host::HostThread::RunOnDedicatedThread<int>([&] {
    return host::ScreenWalk::RunAsync(AdminEdition::With({}), AdminEdition::Options(folder.Path() / "walk"),
                                      out.string(), AdminEdition::Extensions(),
                                      AdminEdition::RelayTo(install));
  });
  const std::string report = base::Files::ReadAllText(out / host::ScreenWalk::ReportFileName);
  EXPECT_EQ(code, 0) << report;
  EXPECT_EQ(report.find("FAILED  datafactory"), std::string::npos) << report;
  EXPECT_EQ(report.find("load    datafactory"), std::string::npos) << report;
  // The builder opens on the first pipeline's flow; the notebooks page on the install's tree.
  for (const char* png : {"datafactory--builder.png", "datafactory--notebooks.png"})
    EXPECT_TRUE(std::filesystem::exists(out / png)) << png;
  for (const char* page : {"(landing)", "New pipeline", "Home", "Pipelines", "Builder", "Notebooks",
                           "Datasets", "Linked services", "Triggers", "Monitoring", "Alerts", "Settings"}) {
    const std::string png = host::ScreenWalk::FileNameOf("datafactory", page);
    EXPECT_TRUE(std::filesystem::exists(out / png)) << png;
    EXPECT_NE(report.find(std::string("ok      datafactory / ") + page + "  "), std::string::npos) << page;
  }
  for (const char* png : {"datafactory--linked-services.png", "datafactory--datasets.png",
                          "datafactory--monitoring.png", "datafactory--alerts.png"})
    EXPECT_TRUE(std::filesystem::exists(out / png)) << png;
}

}  // namespace
}  // namespace datafactory_screens_test
