/*
 * Checks the way from the administration module's unreachable page to the host's platform URL
 * setting, and from a saved URL to an open session. The fixture composes the whole application
 * over a scripted install and a fake platform, and presses reach it as pointer events between
 * rendered frames. Settle must run after a step that starts background work, before its outcome is
 * checked.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "application/PendingWork.h"
#include "base/ServiceProvider.h"
#include "host/TestFolder.h"
#include "host/composition/HaulvaneApp.h"
#include "host/settings/HostSettingKeys.h"
#include "host/settings/SettingsStore.h"
#include "host/settings/SettingsSurface.h"
#include "host/shell/HaulvaneHostShell.h"
#include "modules/administration/screens/AdministrationApp.h"
#include "modules/administration/screens/AdministrationHostedModule.h"
#include "modules/administration/screens/AdministrationShell.h"
#include "modules/administration/screens/UnreachablePage.h"
#include "support/FakePlatform.h"
#include "support/ScriptedInstall.h"
#include "support/editions/AdminEdition.h"
#include "tirsane/controls/Button.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/shell/NavigationView.h"

namespace editions {
namespace {

namespace admin = modules::administration;
using test_support::AdminEdition;

// The admin edition on a profile that may reach remote and has no platform URL yet, pressed through
// the scene's pointer entries as the window presses it.
class AdministrationPlatformUrlTest : public ::testing::Test {
 protected:
  // Remote access has to be allowed before composing. The closing Settle lets the module's first
  // load finish, so the test begins from a decided session mode.
  AdministrationPlatformUrlTest() {
    auto options = AdminEdition::Options(folder_.Path() / "profile");
    options.AllowRemote = true;
    app_ = AdminEdition::Compose(AdminEdition::With({}), options, AdminEdition::RelayTo(install_));
    shell_ = std::dynamic_pointer_cast<host::HaulvaneHostShell>(app_->Shell());
    module_ = app_->Services()->GetRequiredService<admin::AdministrationHostedModule>();
    Settle();
  }
  // Runs before the members are destroyed, so the folder, install and platform still exist while
  // the application shuts down.
  ~AdministrationPlatformUrlTest() override { app_->Dispose(); }

  // The module counts its own work apart from the application's, so both are waited for. The
  // results are dropped: a wait that runs out shows up only in the expectations that follow.
  void Settle() {
    AdminEdition::WaitIdle(*app_);
    AdminEdition::WaitIdle(*app_, *module_->Pending(), std::chrono::seconds(4));
  }
  void Frame() { app_->Scene()->Render(surface_->Canvas(), 0.016f); }
  // Bounds are read after a frame has been drawn, and a second frame draws what the press changed.
  // The press goes to a point, so the element must be on the page being shown.
  void Press(const tirsane::UiElement& element) {
    Frame();
    const auto& bounds = element.Bounds();
    const tirsane::gfx::Point at{bounds.MidX(), bounds.MidY()};
    app_->Scene()->PointerMove(at);
    app_->Scene()->PointerDown({at});
    app_->Scene()->PointerUp({at});
    Frame();
  }
  // Null when the shell holds no settings of this type, which is why the test asserts it before
  // use.
  std::shared_ptr<host::SettingsSurface> Surface() const {
    return std::dynamic_pointer_cast<host::SettingsSurface>(shell_->Settings());
  }

  host_tests::TestHome home_;
  host_tests::TestFolder folder_;
  test_support::ScriptedInstall install_;
  test_support::FakePlatform platform_;
  std::shared_ptr<host::HaulvaneApp> app_;
  std::shared_ptr<host::HaulvaneHostShell> shell_;
  std::shared_ptr<admin::AdministrationHostedModule> module_;
  std::unique_ptr<tirsane::gfx::Surface> surface_ = tirsane::gfx::Surface::Create(1280, 820);
};

TEST_F(AdministrationPlatformUrlTest, ChangePlatformUrlOpensTheSettingAndASavedUrlAppliesAtOnce) {
  auto& app = *module_->App();
  ASSERT_EQ(app.Mode(), admin::SessionMode::NoEdition);
  ASSERT_TRUE(shell_->Show("administration"));
  ASSERT_EQ(module_->Shell()->CurrentPage(), app.Unreachable());

  Press(*app.Unreachable()->ChangeUrlButton());
  ASSERT_TRUE(Surface());
  EXPECT_TRUE(shell_->SettingsShown());
  EXPECT_EQ(Surface()->Selected(), "Administration");

  // Saved as the row saves it, on the frame; the next request goes to it, without a restart.
  auto store = app_->Services()->GetRequiredService<host::SettingsStore>();
  {
    tirsane::FrameContextScope frame(app_->Dispatcher());
    store->Set(host::HostSettingKeys::PlatformUrl, host::SettingValue(platform_.BaseAddress()),
               host::SettingScope::User);
    // The store was written directly and not through the settings row, so the surface's callback,
    // if one is set, is raised by hand.
    if (Surface()->Edited) Surface()->Edited();
  }
  Settle();
  EXPECT_EQ(app.Mode(), admin::SessionMode::Open);
  ASSERT_FALSE(platform_.Requests().empty());
  EXPECT_EQ(platform_.Requests().front().Path, "/health");

  // The rail's own Settings row opens the same place.
  ASSERT_TRUE(shell_->Show("administration"));
  // Settings must be closed first, or the last checks would pass without the rail row being
  // pressed.
  EXPECT_FALSE(shell_->SettingsShown());
  Frame();
  const auto& items = module_->Shell()->Nav()->Items();
  // The row is found by its text, so its position may change. If none matches, nothing is pressed
  // and the next expectation fails.
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i]->Text == "Settings") Press(*module_->Shell()->Nav()->RowOf(static_cast<std::int32_t>(i)));
  EXPECT_TRUE(shell_->SettingsShown());
  EXPECT_EQ(Surface()->Selected(), "Administration");
}

}  // namespace
}  // namespace editions
