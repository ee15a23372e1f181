#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

#include "application/PendingWork.h"
#include "editions/EditionExtensions.h"
#include "editions/HaulvaneApps.h"
#include "host/TestFolder.h"
#include "host/composition/HaulvaneApp.h"
#include "host/composition/IHostedModule.h"
#include "host/shell/AppBarWiring.h"
#include "host/shell/HaulvaneHostShell.h"
#include "modules/chat/screens/ChatAppShell.h"
#include "modules/chat/screens/ChatHostedModule.h"
#include "modules/chat/screens/settings/ChatAppearanceSettings.h"
#include "modules/chat/screens/settings/ChatSettingsPage.h"
#include "support/editions/AdminEdition.h"
#include "tirsane/controls/AppBar.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Theme.h"
#include "tirsane/theme/ThemeData.h"

namespace editions {
namespace {

using test_support::AdminEdition;

// The admin edition on one isolated profile, started as the program starts it (the composition, then
// the app bar's wiring), closed and started again: the window's theme, the app bar's toggle and the
// chat's Appearance page tell one choice, whichever of the two made it.
class ThemeChoiceTest : public ::testing::Test {
 protected:
  ~ThemeChoiceTest() override {
    Close();
    tirsane::Theme::SetCurrent(theme_);
  }

  void Start() {
    const host::HaulvaneAppOptions options = AdminEdition::Options(folder_.Path() / "profile");
    // The program's own extensions: its clock too.
    app_ = AdminEdition::Compose(HaulvaneApps::Admin(), options, nullptr, EditionExtensions::Create());
    bar_ = host::AppBarWiring::Attach(app_, host::AppBarSignIn{true}, options);
    Settle();
  }
  void Close() {
    if (!app_) return;
    Settle();
    app_->Dispose();
    app_.reset();
    bar_.reset();
  }
  // Frames until the application's and the chat's work (the saves among it) are done: a choice made in
  // one place reaches the others as the window draws.
  void Settle() {
    for (const auto& pending : {app_->Pending(), Chat().App().Work})
      AdminEdition::WaitIdle(*app_, *pending, std::chrono::seconds(2), [this] { Frame(); });
  }
  void Frame() { app_->Scene()->Render(surface_->Canvas(), 0.016f); }
  modules::chat::ChatHostedModule& Chat() {
    for (const auto& module : app_->Modules())
      if (auto chat = std::dynamic_pointer_cast<modules::chat::ChatHostedModule>(module)) return *chat;
    throw std::runtime_error("no chat module");
  }
  tirsane::SegmentedControl& ChatTheme() { return *Chat().App().Shell->SettingsPage()->Appearance().Theme(); }
  // The window, the toggle and the chat's page, each as light or not.
  void ExpectLight(bool light) {
    EXPECT_EQ(tirsane::Theme::Current()->IsLight, light);
    EXPECT_EQ(bar_->IsLight(), light);
    EXPECT_EQ(ChatTheme().SelectedIndex(), light ? 1 : 0);
  }

  host_tests::TestHome home_;
  host_tests::TestFolder folder_;
  std::shared_ptr<tirsane::ThemeData> theme_ = tirsane::Theme::Current();
  std::shared_ptr<host::HaulvaneApp> app_;
  std::shared_ptr<tirsane::AppBar> bar_;
  std::unique_ptr<tirsane::gfx::Surface> surface_ = tirsane::gfx::Surface::Create(1024, 700);
};

TEST_F(ThemeChoiceTest, TheChatsAppearanceAndTheAppBarsToggleAreOneChoiceThatOutlivesARestart) {
  struct Case {
    const char* name;
    std::function<void()> choose;
    bool light;
  };
  const Case cases[] = {
      {"the chat's Light", [this] { ChatTheme().SetSelectedIndex(1); }, true},
      {"the toggle back to dark", [this] { bar_->ToggleTheme(); }, false},
      {"the toggle to light", [this] { bar_->ToggleTheme(); }, true},
      {"the chat's Dark", [this] { ChatTheme().SetSelectedIndex(0); }, false},
  };
  Start();
  ExpectLight(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.choose();
    Settle();
    ExpectLight(c.light);
    Close();
    Start();
    ExpectLight(c.light);
  }
}

}  // namespace
}  // namespace editions
