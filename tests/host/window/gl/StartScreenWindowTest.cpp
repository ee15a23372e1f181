// The application's own start: an empty isolated profile launched with "--connect" shows the start
// screen in the window, and the window shows what the same scene draws headless; launched without it,
// the window the application prepares while it composes shows Home's first frame as drawn headless.
#include <gtest/gtest.h>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "editions/EditionExtensions.h"
#include "editions/HaulvaneApps.h"
#include "host/HostThread.h"
#include "host/TestFolder.h"
#include "host/root/HaulvaneAppComposition.h"
#include "host/startup/HaulvaneStartup.h"
#include "host/startup/StartScreen.h"
#include "host/window/FrameGuard.h"
#include "host/window/TexturePresenter.h"
#include "host/window/TirsaneHost.h"
#include "host/window/WindowFrame.h"
#include "tirsane/animation/FrameRequests.h"
#include "tirsane/gfx/Image.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiScene.h"

namespace host {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 820;

std::shared_ptr<HaulvaneStartup> Begin(const HaulvaneAppOptions& options, bool connect = true,
                                       HostExtensions extensions = {}) {
  return HostThread::Run<std::shared_ptr<HaulvaneStartup>>(
      [&]() -> base::Task<std::shared_ptr<HaulvaneStartup>> {
        auto beginning =
            HaulvaneStartup::BeginAsync(editions::HaulvaneApps::Admin(), options, connect, {}, extensions);
        co_return co_await std::move(beginning);
      });
}

int CountDifferent(const tirsane::gfx::Surface::PixelView& pixels, const std::vector<std::uint32_t>& shown) {
  int different = 0;
  for (int y = 0; y < kHeight; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(pixels.Data + y * pixels.RowBytes);
    for (int x = 0; x < kWidth; ++x)
      if (row[x] != shown[static_cast<std::size_t>(y) * kWidth + x]) ++different;
  }
  return different;
}

TEST(StartScreenWindow, ConnectOnAnEmptyProfileShowsTheStartScreenAsDrawnHeadless) {
  host_tests::TestFolder folder;
  HaulvaneAppOptions options{folder / "profile", true, true};
  auto startup = Begin(options);
  ASSERT_NE(startup->Screen(), nullptr);
  EXPECT_EQ(startup->Scene()->Root(), startup->Screen());
  EXPECT_EQ(startup->App(), nullptr);

  TirsaneHostOptions window =
      HaulvaneAppComposition::HostOptions(editions::HaulvaneApps::Admin(), [&] { return startup->App(); });
  window.Width = kWidth;
  window.Height = kHeight;
  std::optional<HostWindow> host;
  std::optional<FramebufferImage> shot;
  int frame = 0;
  window.OnLoad = [&](HostWindow& w) { host = w; };
  window.OnFrameSize = [&](float width, float height) {
    startup->Resize(width, height);
    tirsane::FrameRequests::Next();  // a frame a step, however still the screen
    if (frame == 5) host->CaptureNextFrame([&](const FramebufferImage& image) { shot = image; });
    if (frame++ >= 8) host->Close();
  };
  EXPECT_EQ(TirsaneHost::Run(*startup->Scene(), &window), 0);
  ASSERT_TRUE(shot.has_value());
  ASSERT_EQ(shot->Width, kWidth);
  ASSERT_EQ(shot->Height, kHeight);

  // The same start, drawn without a window as the screen walk draws: same frames, same size.
  host_tests::TestFolder other;
  auto headless = Begin({other / "profile", true, true});
  headless->Resize(kWidth, kHeight);
  WindowFrame frames;
  FrameGuard guard;
  for (int i = 0; i <= 5; ++i)
    frames.Render(*headless->Scene(), guard, kWidth, kHeight, kWidth, kHeight, 0.5f, {});
  EXPECT_EQ(CountDifferent(frames.Surface()->PeekPixels(), shot->Pixels), 0)
      << "pixels that differ between the window and the headless start screen";
}

// As quarnix-admin starts: the window opens while Home is composed, and its first frame is drawn
// before the window's drawing is ready. What the first swap showed is read back at the start of the
// second frame (llvmpipe keeps the back buffer across a swap).
TEST(StartScreenWindow, APreparedWindowShowsHomesFirstFrameAsDrawnHeadless) {
  host_tests::TestFolder folder;
  std::shared_ptr<HaulvaneStartup> startup;
  TirsaneHostOptions window =
      HaulvaneStartup::HostOptions(editions::HaulvaneApps::Admin(), [&] { return startup; });
  window.Width = kWidth;
  window.Height = kHeight;
  int frame = 0;
  std::vector<std::uint32_t> shown;
  window.OnFrameSize = [&, resize = window.OnFrameSize](float width, float height) {
    resize(width, height);
    tirsane::FrameRequests::Next();
    if (++frame == 2) shown = TexturePresenter::ReadFramebuffer(kWidth, kHeight);
    if (frame == 3) glfwSetWindowShouldClose(glfwGetCurrentContext(), GLFW_TRUE);
  };
  PreparedWindow prepared = TirsaneHost::Open(window);
  startup = Begin({folder / "profile", false, true}, false, editions::EditionExtensions::Create());
  ASSERT_NE(startup->App(), nullptr);
  EXPECT_EQ(TirsaneHost::Run(*startup->Scene(), std::move(prepared)), 0);
  ASSERT_EQ(shown.size(), static_cast<std::size_t>(kWidth) * kHeight);

  host_tests::TestFolder other;
  auto headless = Begin({other / "profile", false, true}, false, editions::EditionExtensions::Create());
  headless->Resize(kWidth, kHeight);
  WindowFrame frames;
  FrameGuard guard;
  frames.Render(*headless->Scene(), guard, kWidth, kHeight, kWidth, kHeight, 0, {});
  EXPECT_EQ(CountDifferent(frames.Surface()->PeekPixels(), shown), 0)
      << "pixels that differ between the window's first frame and Home drawn headless";
  std::filesystem::create_directories(std::filesystem::path(QX_TEST_OUTPUT_DIR) / "host_window");
  auto image = tirsane::gfx::Surface::Create(kWidth, kHeight);
  image->Canvas().DrawImage(*tirsane::gfx::Image::FromPixels(kWidth, kHeight, shown),
                            tirsane::gfx::Rect::FromXYWH(0, 0, kWidth, kHeight));
  image->SavePng(QX_TEST_OUTPUT_DIR "/host_window/prepared-home-first-frame.png");
}

}  // namespace
}  // namespace host
