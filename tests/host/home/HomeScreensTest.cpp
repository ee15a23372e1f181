#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "host/TestFolder.h"
#include "host/home/AskPage.h"
#include "host/home/HomeShell.h"
#include "host/home/LiveFormPage.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/shell/NavigationView.h"
#include "tirsane/theme/Theme.h"

namespace host_tests {
namespace {

namespace fs = std::filesystem;

// Text is drawn with the fonts the toolkit's tests pin, so renders match from machine to machine.
const bool kFontsPinned = [] {
  fs::path conf = fs::path(__FILE__).parent_path().parent_path().parent_path() / "tirsane" / "fonts.conf";
  if (const char* source = std::getenv("QX_SOURCE_DIR")) conf = fs::path(source) / "tests/tirsane/fonts.conf";
  return ::setenv("FONTCONFIG_FILE", conf.c_str(), 1) == 0;
}();

class ThemeSwitch {
 public:
  explicit ThemeSwitch(std::shared_ptr<tirsane::ThemeData> theme) : saved_(tirsane::Theme::Current()) {
    tirsane::Theme::SetCurrent(std::move(theme));
  }
  ~ThemeSwitch() { tirsane::Theme::SetCurrent(saved_); }

 private:
  std::shared_ptr<tirsane::ThemeData> saved_;
};

// Renders the shell as the window would, a few frames so eased values settle, and keeps a PNG for
// looking at.
std::unique_ptr<tirsane::gfx::Surface> Render(const std::shared_ptr<host::HomeShell>& shell,
                                              const std::string& png) {
  tirsane::UiScene scene;
  scene.SetRoot(shell);
  scene.SetClearColor(tirsane::Theme::Current()->Colors.AppBackground);
  shell->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 820));
  auto surface = tirsane::gfx::Surface::Create(1280, 820);
  for (int frame = 0; frame < 3; ++frame) scene.Render(surface->Canvas(), 0.5f);
  surface->SavePng((fs::temp_directory_path() / png).string());
  return surface;
}

TEST(HomeScreens, RenderTheLandingAndGetStartedScreensInBothThemes) {
  ASSERT_TRUE(kFontsPinned);
  TestFolder profile;
  fs::path forms = profile.Path() / "forms";
  fs::create_directories(forms);

  for (auto [theme, name] :
       {std::pair{tirsane::ThemeData::Dark(), "dark"}, std::pair{tirsane::ThemeData::Light(), "light"}}) {
    SCOPED_TRACE(name);
    ThemeSwitch use(theme);
    const auto& colors = theme->Colors;

    auto empty = std::make_shared<host::HomeShell>(forms.string());
    auto getStarted = Render(empty, std::string("home-get-started-") + name + ".png");
    float pageLeft = empty->Nav()->PreferredWidth();
    // The Ask button is a primary button at the foot of the ask page.
    auto button = empty->Ask()->AskButton()->Bounds();
    EXPECT_EQ(button.Left, pageLeft + 40);
    EXPECT_EQ(button.Width(), 120);
    EXPECT_EQ(getStarted->ReadPixel(static_cast<int>(button.Left) + 6, static_cast<int>(button.Top) + 14),
              colors.Accent);
    EXPECT_EQ(getStarted->ReadPixel(1200, 780), colors.AppBackground);

    std::ofstream(forms / "quote-request.form.json") << R"({"Type":"Label","Text":"Pickup"})";
    auto landing = std::make_shared<host::HomeShell>(forms.string());
    auto withForm = Render(landing, std::string("home-landing-") + name + ".png");
    auto* bar = dynamic_cast<tirsane::InfoBar*>(landing->Pages()[0]->Content()->Children()[0].get());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Bounds().Left, pageLeft);
    // The bar takes the height it needs at the top of its 76-pixel row.
    EXPECT_EQ(bar->Bounds().Top, 0);
    EXPECT_GT(bar->Bounds().Height(), 0);
    EXPECT_LE(bar->Bounds().Height(), 76);
    EXPECT_NE(withForm->ReadPixel(static_cast<int>(pageLeft) + 300, 38), colors.AppBackground)
        << "the bar is drawn";
    fs::remove(forms / "quote-request.form.json");
  }
}

}  // namespace
}  // namespace host_tests
