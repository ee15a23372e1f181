#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "application/PendingWork.h"
#include "host/TestFolder.h"
#include "host/composition/HaulvaneApp.h"
#include "host/composition/IHostedModule.h"
#include "host/composition/IPendingWorkSource.h"
#include "host/shell/HaulvaneHostShell.h"
#include "support/ScriptedInstall.h"
#include "support/editions/AdminEdition.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/shell/ModuleShell.h"
#include "tirsane/theme/Theme.h"
#include "tirsane/theme/ThemeData.h"

namespace editions {
namespace {

using test_support::AdminEdition;

struct PaneShares {
  // Darker than grey 60 (luminance), and exactly the theme's Surface; each in [0, 1].
  double NearBlack = 0;
  double Surface = 0;
};

PaneShares SharesOf(const tirsane::gfx::Surface& surface, int left, int top, int right, int bottom) {
  const std::vector<std::uint32_t> pixels = surface.ReadPixels();
  const tirsane::gfx::Color themed = tirsane::Theme::Current()->Colors.Surface;
  int dark = 0;
  int own = 0;
  int all = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) {
      const tirsane::gfx::Color c(pixels[static_cast<std::size_t>(y * surface.Width() + x)]);
      ++all;
      if (0.299 * c.Red() + 0.587 * c.Green() + 0.114 * c.Blue() < 60) ++dark;
      if (c.Argb == themed.Argb) ++own;
    }
  if (all == 0) return {};
  return {static_cast<double>(dark) / all, static_cast<double>(own) / all};
}

// The admin edition composed as the window composes it (its pages are built under the theme the process
// starts in, Dark), then switched to Light as the app bar does for a profile that chose it. Over an
// install that answers nothing, each list page's details pane reads "Nothing selected".
class LightPanesTest : public ::testing::Test {
 protected:
  LightPanesTest() : theme_(tirsane::Theme::Current()) {
    tirsane::Theme::SetCurrent(tirsane::ThemeData::Dark());
  }
  ~LightPanesTest() override {
    if (app_) app_->Dispose();
    tirsane::Theme::SetCurrent(theme_);
  }

  void Settle(host::IHostedModule& module) {
    AdminEdition::WaitIdle(*app_);
    auto* source = dynamic_cast<host::IPendingWorkSource*>(&module);
    auto pending = source ? source->Pending() : nullptr;
    if (pending) AdminEdition::WaitIdle(*app_, *pending, std::chrono::seconds(2));
  }

  std::shared_ptr<tirsane::ThemeData> theme_;
  host_tests::TestHome home_;
  host_tests::TestFolder folder_;
  test_support::ScriptedInstall install_;
  std::shared_ptr<host::HaulvaneApp> app_;
};

TEST_F(LightPanesTest, EveryDetailsPaneIsDrawnFromTheTheme) {
  app_ = AdminEdition::Compose(AdminEdition::With({}), AdminEdition::Options(folder_.Path() / "profile"),
                               AdminEdition::RelayTo(install_));
  app_->Resize(1280, 820);
  auto shell = std::dynamic_pointer_cast<host::HaulvaneHostShell>(app_->Shell());
  ASSERT_TRUE(shell);
  struct Case {
    const char* module;
    const char* destination;
  };
  // The details pane is the right-hand column of these pages at 1280 by 820.
  const Case cases[] = {{"datafactory", "Pipelines"},       {"datafactory", "Datasets"},
                        {"datafactory", "Linked services"}, {"datafactory", "Triggers"},
                        {"datafactory", "Alerts"},          {"communications", "Message log"},
                        {"communications", "Channels"}};
  auto surface = tirsane::gfx::Surface::Create(1280, 820);
  for (const bool light : {false, true}) {
    tirsane::Theme::SetCurrent(light ? tirsane::ThemeData::Light() : tirsane::ThemeData::Dark());
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(light ? "Light " : "Dark ") + c.module + " / " + c.destination);
      ASSERT_TRUE(shell->Show(c.module));
      auto module = shell->CurrentModule();
      ASSERT_TRUE(module->Shell()->SelectDestination(c.destination));
      Settle(*module);
      app_->Scene()->Render(surface->Canvas(), 0);
      surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/light-panes-" + (light ? "light-" : "dark-") +
                       c.module + "-" + std::to_string(&c - cases) + ".png");
      const PaneShares shares = SharesOf(*surface, 942, 170, 1278, 720);
      // Under a few lines of text the pane is the current theme's surface, top to bottom.
      EXPECT_GT(shares.Surface, 0.9);
      if (light) {
        EXPECT_LT(shares.NearBlack, 0.05);
      }
    }
  }
}

}  // namespace
}  // namespace editions
