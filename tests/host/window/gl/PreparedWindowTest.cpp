// The window opened on a thread of its own while this thread builds the scene: needs an X server (run
// under xvfb-run -a), with xdotool.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/Exceptions.h"
#include "host/window/FrameGuard.h"
#include "host/window/RecordingBlock.h"
#include "host/window/TexturePresenter.h"
#include "host/window/TirsaneHost.h"
#include "host/window/WindowFrame.h"
#include "tirsane/animation/FrameRequests.h"
#include "tirsane/gfx/Image.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiScene.h"

extern char** environ;

namespace host {
namespace {

using testing::RecordingBlock;
using tirsane::gfx::Rect;

constexpr int kSceneWidth = 320;
constexpr int kSceneHeight = 200;

// Whether a window of this exact name exists on the display, shown or not.
bool WindowNamed(const std::string& name) {
  std::vector<std::string> args{"xdotool", "search", "--name", "^" + name + "$"};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int status = 0;
  const bool ran = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0 &&
                   waitpid(pid, &status, 0) == pid && WIFEXITED(status);
  posix_spawn_file_actions_destroy(&actions);
  EXPECT_TRUE(ran) << "xdotool did not run";
  return ran && WEXITSTATUS(status) == 0;
}

// GLFW is terminated: its timer answers 0 with a "not initialised" error.
bool GlfwTerminated() {
  glfwGetError(nullptr);
  const double time = glfwGetTime();
  return time == 0 && glfwGetError(nullptr) == GLFW_NOT_INITIALIZED;
}

// Flat fills, antialiased shapes and a marker drawn only by the scene's first frame, so that the first
// frame can be told from the ones after it.
std::shared_ptr<RecordingBlock> BuildScene(tirsane::UiScene& scene, int& draws) {
  auto root = std::make_shared<RecordingBlock>(0xFF1E1F22, Rect::FromXYWH(0, 0, kSceneWidth, kSceneHeight));
  root->AddChild(std::make_shared<RecordingBlock>(0xFF3B82F6, Rect::FromXYWH(16, 16, 120, 40)));
  root->onDraw = [&draws](tirsane::gfx::Canvas& canvas) {
    tirsane::gfx::Paint paint;
    paint.IsAntialias = true;
    paint.Color = 0xC0FF3060;
    canvas.DrawCircle(250, 130, 33.3f, paint);
    if (++draws == 1) {
      paint.Color = 0xFFFFD000;
      canvas.DrawRoundRect(Rect::FromXYWH(40.5f, 100.25f, 100, 60), 8, 8, paint);
    }
  };
  scene.SetRoot(root);
  return root;
}

std::vector<std::uint32_t> HeadlessFirstFrame() {
  tirsane::UiScene scene;
  int draws = 0;
  BuildScene(scene, draws);
  WindowFrame frame;
  FrameGuard guard;
  frame.Render(scene, guard, kSceneWidth, kSceneHeight, kSceneWidth, kSceneHeight, 0, {});
  auto pixels = frame.Surface()->PeekPixels();
  std::vector<std::uint32_t> words;
  for (int y = 0; y < kSceneHeight; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(pixels.Data + y * pixels.RowBytes);
    words.insert(words.end(), row, row + kSceneWidth);
  }
  return words;
}

void SaveForViewing(const std::vector<std::uint32_t>& pixels, const std::string& name) {
  const std::filesystem::path directory = std::filesystem::path(QX_TEST_OUTPUT_DIR) / "host_window";
  std::filesystem::create_directories(directory);
  auto surface = tirsane::gfx::Surface::Create(kSceneWidth, kSceneHeight);
  surface->Canvas().DrawImage(*tirsane::gfx::Image::FromPixels(kSceneWidth, kSceneHeight, pixels),
                              Rect::FromXYWH(0, 0, kSceneWidth, kSceneHeight));
  surface->SavePng((directory / (name + ".png")).string());
}

// The first frame a prepared window shows is the scene's first frame, pixel for pixel, drawn once:
// with an OnLoad it is drawn once the window is handed over, without one while the window's drawing
// gets ready. Both read what the first swap showed at the start of the second frame: llvmpipe keeps
// the back buffer across a swap.
TEST(PreparedWindow, ShowsTheScenesFirstFrameAsDrawnHeadless) {
  const std::vector<std::uint32_t> expected = HeadlessFirstFrame();
  for (const bool withOnLoad : {false, true}) {
    SCOPED_TRACE(withOnLoad ? "with an OnLoad" : "without an OnLoad");
    TirsaneHostOptions options;
    options.Title = "prepared-first-frame";
    options.Width = kSceneWidth;
    options.Height = kSceneHeight;
    std::optional<HostWindow> handle;
    if (withOnLoad) options.OnLoad = [&](HostWindow& window) { handle = window; };
    int draws = 0;
    int frames = 0;
    int drawsBeforeSecond = -1;
    std::vector<std::uint32_t> shown;
    options.OnFrameSize = [&](float, float) {
      tirsane::FrameRequests::Next();
      if (++frames == 2) {
        drawsBeforeSecond = draws;
        shown = TexturePresenter::ReadFramebuffer(kSceneWidth, kSceneHeight);
      }
      if (frames == 4) glfwSetWindowShouldClose(glfwGetCurrentContext(), GLFW_TRUE);
    };
    PreparedWindow prepared = TirsaneHost::Open(options);
    // Built after the window started opening, as the application composes its scene.
    tirsane::UiScene scene;
    BuildScene(scene, draws);
    EXPECT_EQ(TirsaneHost::Run(scene, std::move(prepared)), 0);
    EXPECT_TRUE(GlfwTerminated());
    EXPECT_EQ(withOnLoad, handle.has_value());
    EXPECT_EQ(drawsBeforeSecond, 1) << "the first frame was drawn more than once";
    ASSERT_EQ(shown.size(), expected.size());
    int different = 0;
    for (std::size_t i = 0; i < expected.size(); ++i)
      if (shown[i] != expected[i]) ++different;
    EXPECT_EQ(different, 0) << "pixels of the first frame that differ from the headless one";
    SaveForViewing(shown, withOnLoad ? "prepared-first-frame-onload" : "prepared-first-frame");
  }
}

// A composition that fails after the window started opening leaves no window and no GLFW behind,
// whether the window was still opening or ready; so does a scene the window refuses.
TEST(PreparedWindow, ClosesItsWindowWhenNeverRun) {
  struct Case {
    const char* Name;
    std::chrono::milliseconds Wait;
  };
  for (const Case& c : {Case{"while opening", std::chrono::milliseconds(0)},
                        Case{"once ready", std::chrono::milliseconds(1500)}}) {
    SCOPED_TRACE(c.Name);
    TirsaneHostOptions options;
    options.Title = "prepared-abandoned";
    options.Width = kSceneWidth;
    options.Height = kSceneHeight;
    EXPECT_THROW(
        {
          PreparedWindow prepared = TirsaneHost::Open(options);
          std::this_thread::sleep_for(c.Wait);
          throw base::InvalidOperationException("The composition failed.");
        },
        base::InvalidOperationException);
    EXPECT_TRUE(GlfwTerminated());
    EXPECT_FALSE(WindowNamed("prepared-abandoned"));
  }

  tirsane::UiScene scene;
  int draws = 0;
  BuildScene(scene, draws);
  std::shared_ptr<tirsane::FrameDispatcher> foreign;
  std::thread([&] { foreign = std::make_shared<tirsane::FrameDispatcher>(); }).join();
  scene.SetDispatcher(foreign);
  TirsaneHostOptions options;
  options.Title = "prepared-refused";
  EXPECT_THROW(TirsaneHost::Run(scene, TirsaneHost::Open(options)), base::InvalidOperationException);
  EXPECT_EQ(draws, 0);
  EXPECT_TRUE(GlfwTerminated());
  EXPECT_FALSE(WindowNamed("prepared-refused"));
}

// Without a display both entries refuse with the same sentence, from Run on this thread.
TEST(PreparedWindow, RefusesWithoutADisplayAsRunDoes) {
  const char* held = std::getenv("DISPLAY");
  const std::string display = held ? held : "";
  ASSERT_EQ(setenv("DISPLAY", ":4095", 1), 0);  // no server there
  auto messageOf = [](auto run) -> std::string {
    try {
      run();
    } catch (const base::InvalidOperationException& e) {
      return e.Message();
    }
    return "(nothing thrown)";
  };
  tirsane::UiScene scene;
  int draws = 0;
  BuildScene(scene, draws);
  const std::string direct = messageOf([&] { TirsaneHost::Run(scene); });
  const std::string prepared = messageOf([&] { TirsaneHost::Run(scene, TirsaneHost::Open()); });
  setenv("DISPLAY", display.c_str(), 1);
  EXPECT_EQ(direct.rfind("The window could not be opened: ", 0), 0u) << direct;
  EXPECT_NE(direct.find(". A display is needed (for tests, run under xvfb-run)."), std::string::npos)
      << direct;
  EXPECT_EQ(prepared, direct);
  EXPECT_EQ(draws, 0);
}

}  // namespace
}  // namespace host
