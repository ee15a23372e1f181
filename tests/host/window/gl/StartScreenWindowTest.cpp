// The application's own start: an empty isolated profile launched with "--connect" shows the start
// screen in the window, and the window shows what the same scene draws headless.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>

#include "editions/HaulvaneApps.h"
#include "host/HostThread.h"
#include "host/TestFolder.h"
#include "host/root/HaulvaneAppComposition.h"
#include "host/startup/HaulvaneStartup.h"
#include "host/startup/StartScreen.h"
#include "host/window/FrameGuard.h"
#include "host/window/TirsaneHost.h"
#include "host/window/WindowFrame.h"
#include "tirsane/animation/FrameRequests.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiScene.h"

namespace host {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 820;

std::shared_ptr<HaulvaneStartup> Begin(const HaulvaneAppOptions& options) {
  return HostThread::Run<std::shared_ptr<HaulvaneStartup>>(
      [&]() -> base::Task<std::shared_ptr<HaulvaneStartup>> {
        auto beginning = HaulvaneStartup::BeginAsync(editions::HaulvaneApps::Admin(), options, true);
        co_return co_await std::move(beginning);
      });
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
  auto pixels = frames.Surface()->PeekPixels();
  int different = 0;
  for (int y = 0; y < kHeight; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(pixels.Data + y * pixels.RowBytes);
    for (int x = 0; x < kWidth; ++x)
      if (row[x] != shot->Pixels[static_cast<std::size_t>(y) * kWidth + x]) ++different;
  }
  EXPECT_EQ(different, 0) << "pixels that differ between the window and the headless start screen";
}

}  // namespace
}  // namespace host
