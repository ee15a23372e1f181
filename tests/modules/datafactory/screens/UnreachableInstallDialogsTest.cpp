/*
 * Presses the save or delete button of three dialogs whose services relay to a loopback port with
 * no listener, and checks that each dialog reports the failure and stays usable. The class
 * composes a second provider for this beside the fixture's own, while the dispatcher and the
 * waiting come from the fixture. The fixture's scripted install stays in place as a witness: it
 * must receive no call at all. Each dialog is also rendered to a picture in the test output
 * folder.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "application/PendingWork.h"
#include "application/relay/HttpRelayTransport.h"
#include "application/relay/RelayClient.h"
#include "application/relay/RelayException.h"
#include "base/http/HttpClient.h"
#include "modules/datafactory/screens/DeletePipelineDialog.h"
#include "modules/datafactory/screens/ScreensFixture.h"
#include "modules/datafactory/screens/TriggerEditorDialog.h"
#include "modules/datafactory/services/PipelineService.h"
#include "modules/datafactory/services/TriggerService.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/Panel.h"
#include "tirsane/scene/UiScene.h"

namespace datafactory_screens_test {
namespace {

using namespace modules::datafactory;

// The module's services over a relay to an address where nothing listens, as an install that is down.
class UnreachableInstallDialogsTest : public ::testing::Test, protected ScreensFixture {
 protected:
  // The fixture is a base class, so it is constructed first and its dispatcher is already the
  // synchronization context when these services are built.
  UnreachableInstallDialogsTest() {
    base::ServiceCollection services;
    auto http = std::make_shared<base::http::HttpClient>();
    // The host and port appear again in the sentence the test expects, so the two have to change
    // together.
    http->SetBaseAddress("http://127.0.0.1:1/data/");
    DataFactoryClientRegistration::AddDataFactoryClient(
        &services, std::make_shared<application::RelayClient>(
                       std::make_shared<application::HttpRelayTransport>(http, "relay/"), "prod"));
    DataFactoryModuleRegistration::AddDataFactoryModule(&services);
    unreachable_ = services.BuildServiceProvider();
  }
  template <class T>
  std::shared_ptr<T> Service() {
    // Resolves from the unreachable provider; the fixture's Provider() would reach the scripted
    // install instead.
    return unreachable_->GetRequiredService<T>();
  }

 private:
  std::shared_ptr<base::ServiceProvider> unreachable_;
};

// Each button that sends a change to a down install says so in its dialog, which stays open with its
// button usable again; nothing is reported saved or deleted, and the fault stays in the pending work.
TEST_F(UnreachableInstallDialogsTest, EachButtonSaysTheInstallCouldNotBeReachedAndChangesNothing) {
  const std::string sentence =
      "The install at 127.0.0.1:1 could not be reached; check the connection and try again.";
  const auto data = datafactory_test::DataFactoryData::Sample();
  auto pending = std::make_shared<application::PendingWork>();
  // One counter serves the saved and deleted events of all three dialogs, so a single zero at the
  // end covers them.
  int changes = 0;
  // Holds the subscriptions until the test ends, so the handlers are still attached when the
  // buttons are pressed.
  std::vector<base::EventSubscription> subscriptions;

  auto editor = std::make_shared<TriggerEditorDialog>(Service<TriggerService>(), pending, data.Triggers[0]);
  subscriptions.push_back(editor->Saved().SubscribeScoped([&](const TriggerSummary&) { ++changes; }));
  auto deleteTrigger =
      std::make_shared<DeleteTriggerDialog>(Service<TriggerService>(), pending, data.Triggers[1]);
  subscriptions.push_back(
      deleteTrigger->Deleted().SubscribeScoped([&](const TriggerSummary&) { ++changes; }));
  auto deletePipeline = std::make_shared<DeletePipelineDialog>(
      Service<PipelineService>(), pending,
      PipelineSummary{.Id = "orders-eu", .Trigger = "nightly", .State = PipelineState::Paused}, 3);
  subscriptions.push_back(
      deletePipeline->Deleted().SubscribeScoped([&](const PipelineSummary&) { ++changes; }));

  // Pairs each dialog with its own button, bar and expected title, so that one loop can put all
  // three through the same steps.
  const struct {
    const char* name;
    std::shared_ptr<tirsane::Dialog> dialog;
    std::shared_ptr<tirsane::Button> button;
    std::shared_ptr<tirsane::InfoBar> bar;
    const char* title;
    const char* png;
  } cases[] = {
      {"Save trigger", editor, editor->SaveButton(), editor->Error(), "That will not save",
       "datafactory-trigger-editor-unreachable.png"},
      {"Delete trigger", deleteTrigger, deleteTrigger->DeleteButton(), deleteTrigger->Bar(),
       "The trigger was not deleted", "datafactory-delete-trigger-unreachable.png"},
      {"Delete pipeline", deletePipeline, deletePipeline->DeleteButton(), deletePipeline->Bar(),
       "The pipeline was not deleted", "datafactory-delete-pipeline-unreachable.png"},
  };
  for (const auto& c : cases) {
    // A new scene for each case keeps the dialog count below to this dialog alone: one while it is
    // open, none had it closed.
    tirsane::UiScene scene;
    auto root = std::make_shared<tirsane::Panel>();
    root->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 640, 420));
    scene.SetRoot(root);
    scene.ShowDialog(c.dialog);
    // Fatal, because the button is dereferenced a few lines further down.
    ASSERT_NE(c.button, nullptr) << c.name;
    EXPECT_FALSE(c.bar->IsOpen()) << c.name;
    c.button->Clicked.Invoke();
    const std::exception_ptr fault = WaitIdle(*pending);
    // The exact type matters: a wait that runs out of time returns a runtime_error, which would
    // fail here.
    EXPECT_THROW(std::rethrow_exception(fault), application::RelayUnreachableException) << c.name;
    EXPECT_TRUE(c.bar->IsOpen()) << c.name;
    EXPECT_EQ(c.bar->Title(), c.title) << c.name;
    EXPECT_EQ(c.bar->Message(), sentence) << c.name;
    EXPECT_EQ(scene.Dialogs().size(), 1u) << c.name;
    EXPECT_TRUE(c.button->IsEnabled()) << c.name;
    // The surface has the same 640 by 420 size as the root panel, so the picture holds the whole
    // panel.
    auto surface = tirsane::gfx::Surface::Create(640, 420);
    // The dialog fades in over its first frames.
    for (float elapsed : {0.5f, 0.5f, 0.0f}) scene.Render(surface->Canvas(), elapsed);
    surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/" + c.png);
  }
  EXPECT_EQ(changes, 0);
  // Shows that the dialogs really used the unreachable services, since the fixture's install saw
  // nothing.
  EXPECT_TRUE(install.Calls().empty());

  // Typing after a failed save hides the editor's bar, as after a refusal.
  editor->NameBox()->OnTextInput(u'x');
  EXPECT_FALSE(editor->Error()->IsOpen());
}

}  // namespace
}  // namespace datafactory_screens_test
