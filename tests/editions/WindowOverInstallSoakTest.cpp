#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "base/ThreadPool.h"
#include "host/TestFolder.h"
#include "host/composition/HaulvaneApp.h"
#include "host/root/HaulvaneAppComposition.h"
#include "host/window/HostWindow.h"
#include "host/window/TirsaneHost.h"
#include "modules/communications/support/CommsInstall.h"
#include "modules/datafactory/support/DataFactoryInstall.h"
#include "modules/monitor/support/ScriptedMonitor.h"
#include "support/ScriptedInstall.h"
#include "support/editions/AdminEdition.h"
#include "tirsane/scene/ElementThreadGuardTestApi.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace editions_tests {
namespace {

using test_support::AdminEdition;

// The admin edition in the real window over an install served over HTTP, for as many seconds as
// QX_WINDOW_SOAK_SECONDS says, while something outside (a person, or xdotool under Xvfb) clicks and types
// in it; then the window closes itself. Skipped unless asked for: it needs a display and a driver.
TEST(WindowOverInstallSoakTest, TheWindowStandsWhateverIsPressed) {
  const char* seconds = std::getenv("QX_WINDOW_SOAK_SECONDS");
  if (!seconds || !std::getenv("DISPLAY")) GTEST_SKIP() << "QX_WINDOW_SOAK_SECONDS and a display are needed";
  tirsane::ElementThreadGuardTestApi guard;
  host_tests::TestHome home;
  host_tests::TestFolder folder;
  test_support::ScriptedInstall install;
  datafactory_test::ScriptDataFactory(install);
  install.Script(monitor_screens_test::MonitorAnswers());
  communications_test::CommsInstall::Script(install);
  auto app = AdminEdition::Compose(AdminEdition::With({}), AdminEdition::Options(folder.Path() / "profile"),
                                   AdminEdition::RelayTo(install));
  host::TirsaneHostOptions options =
      host::HaulvaneAppComposition::HostOptions(AdminEdition::With({}), [app] { return app; });
  // The window closes itself once the seconds have passed, whether or not anything is being pressed: a
  // still picture draws no frame, so the close is posted to the frame, which wakes the loop.
  auto window = std::make_shared<std::optional<host::HostWindow>>();
  options.OnLoad = [window](host::HostWindow& w) { *window = w; };
  std::weak_ptr<tirsane::FrameDispatcher> frame = app->Dispatcher();
  base::ThreadPool::Schedule(std::chrono::seconds(std::atoi(seconds)), [frame, window] {
    if (auto dispatcher = frame.lock())
      dispatcher->Post([window] {
        if (*window) (*window)->Close();
      });
  });
  EXPECT_EQ(host::TirsaneHost::Run(*app->Scene(), &options), 0);
  const auto said = guard.Sentences();
  EXPECT_EQ(said.size(), 0u) << (said.empty() ? "" : said.front());
  std::printf("%zu calls answered\n", install.Calls().size());
  app->Dispose();
}

}  // namespace
}  // namespace editions_tests
