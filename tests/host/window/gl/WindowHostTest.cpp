// Opens real windows: needs an X server (run under xvfb-run -a), with xdotool for the input tests.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/Exceptions.h"
#include "base/Task.h"
#include "host/window/FrameGuard.h"
#include "host/window/RecordingBlock.h"
#include "host/window/TirsaneHost.h"
#include "host/window/WindowFrame.h"
#include "tirsane/animation/FrameRequests.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/gfx/Font.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/gfx/Typeface.h"
#include "tirsane/scene/IClipboard.h"
#include "tirsane/scene/ICursorService.h"
#include "tirsane/scene/IFileDialogService.h"
#include "tirsane/scene/UiScene.h"

extern char** environ;

namespace host {
namespace {

using testing::RecordingBlock;
using tirsane::gfx::Rect;

// The tests' pinned fonts, before anything asks for one.
const bool kFontsPinned = [] {
  const char* source = std::getenv("QX_SOURCE_DIR");
  std::string conf = std::string(source ? source : QX_TEST_SOURCE_DIR) + "/tests/tirsane/fonts.conf";
  return setenv("FONTCONFIG_FILE", conf.c_str(), 1) == 0;
}();

struct ToolResult {
  int ExitCode = -1;
  std::string Output;
};

// Runs a program from PATH with these arguments (no shell) and waits for it.
ToolResult RunTool(const std::vector<std::string>& args) {
  int out[2];
  if (pipe(out) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  ToolResult result;
  char buffer[256];
  for (ssize_t n; spawned == 0 && (n = read(out[0], buffer, sizeof buffer)) > 0;)
    result.Output.append(buffer, n);
  close(out[0]);
  int status = 0;
  if (spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
    result.ExitCode = WEXITSTATUS(status);
  return result;
}

// Runs the window with a script called at the start of every frame with the frame's number; the window
// closes when the script returns false, or after 20 seconds, which fails the test.
int RunScripted(tirsane::UiScene& scene, TirsaneHostOptions options,
                const std::function<bool(int frame, HostWindow& window)>& step) {
  std::optional<HostWindow> window;
  int frame = 0;
  double deadline = 0;
  options.OnLoad = [&](HostWindow& w) {
    window = w;
    deadline = glfwGetTime() + 20;
  };
  options.OnFrameSize = [&](float, float) {
    tirsane::FrameRequests::Next();  // the script steps a frame at a time, however still the scene
    if (glfwGetTime() > deadline) {
      ADD_FAILURE() << "the script did not finish in time (frame " << frame << ")";
      window->Close();
    } else if (!step(frame++, *window)) {
      window->Close();
    }
  };
  return TirsaneHost::Run(scene, &options);
}

// A small scene with flat fills, antialiased shapes and text, to compare pixel by pixel.
std::shared_ptr<RecordingBlock> BuildSampleScene(tirsane::UiScene& scene) {
  auto root = std::make_shared<RecordingBlock>(0xFF1E1F22, Rect::FromXYWH(0, 0, 320, 200));
  root->AddChild(std::make_shared<RecordingBlock>(0xFF3B82F6, Rect::FromXYWH(16, 16, 120, 40)));
  root->AddChild(std::make_shared<RecordingBlock>(0x80FF8000, Rect::FromXYWH(100, 40, 80, 80)));
  root->onDraw = [](tirsane::gfx::Canvas& canvas) {
    tirsane::gfx::Paint paint;
    paint.IsAntialias = true;
    paint.Color = 0xFFE0E0E0;
    canvas.DrawRoundRect(Rect::FromXYWH(200.5f, 20.25f, 100, 60), 8, 8, paint);
    paint.Color = 0xC0FF3060;
    canvas.DrawCircle(250, 150, 33.3f, paint);
    paint.Color = 0xFFFFFFFF;
    tirsane::gfx::Font font(tirsane::gfx::Typeface::FromFamilyName("Inter"), 14);
    canvas.DrawText("Quarnix Admin — 1280×820", 16, 180, font, paint);
  };
  scene.SetRoot(root);
  return root;
}

// Holds the window's frame thread inside one frame while input queues behind it, as a slow frame does.
// The frame calls AtFrame first; the input's own thread calls Queue, which finds the window by its title,
// waits for the frame to be held, sends the input with the window's id and, once the input has reached
// the server, lets the frame go.
class HeldFrame {
 public:
  void AtFrame() {
    if (!hold_.exchange(false)) return;
    holding_ = true;
    for (int i = 0; i < 1000 && !released_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  void Queue(const std::string& title, const std::function<void(const std::string& id)>& input,
             const std::function<void()>& beforeRelease = {}) {
    const auto found = RunTool({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^" + title + "$"});
    const std::string id = found.Output.substr(0, found.Output.find('\n'));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    hold_ = true;
    tirsane::FrameRequests::Next();
    for (int i = 0; i < 500 && !holding_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    input(id);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    if (beforeRelease) beforeRelease();
    released_ = true;
  }
  bool Held() const { return holding_; }

 private:
  std::atomic<bool> hold_{false}, holding_{false}, released_{false};
};

TEST(WindowHost, TheWindowShowsExactlyWhatTheSceneDrawsHeadless) {
  tirsane::UiScene scene;
  BuildSampleScene(scene);
  TirsaneHostOptions options;
  options.Title = "window-host-pixels";
  options.Width = 320;
  options.Height = 200;
  std::optional<FramebufferImage> shot;
  std::vector<bool> visible;
  int code = RunScripted(scene, options, [&](int frame, HostWindow& window) {
    visible.push_back(window.IsVisible());
    if (frame == 3) window.CaptureNextFrame([&](const FramebufferImage& image) { shot = image; });
    return frame < 5;
  });
  EXPECT_EQ(code, 0);
  // Hidden until the first frame has been drawn.
  ASSERT_GE(visible.size(), 2u);
  EXPECT_FALSE(visible[0]);
  EXPECT_TRUE(visible[1]);

  ASSERT_TRUE(shot.has_value());
  ASSERT_EQ(shot->Width, 320);
  ASSERT_EQ(shot->Height, 200);

  tirsane::UiScene headless;
  BuildSampleScene(headless);
  WindowFrame frame;
  FrameGuard guard;
  for (int i = 0; i < 3; ++i) frame.Render(headless, guard, 320, 200, 320, 200, 0.016f, {});
  auto pixels = frame.Surface()->PeekPixels();
  int different = 0;
  for (int y = 0; y < 200; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(pixels.Data + y * pixels.RowBytes);
    for (int x = 0; x < 320; ++x)
      if (row[x] != shot->Pixels[static_cast<std::size_t>(y) * 320 + x]) ++different;
  }
  EXPECT_EQ(different, 0) << "pixels that differ between the window and the headless frame";
}

TEST(WindowHost, WithoutOptionsTheWindowHasTheDefaultTitleAndSize) {
  tirsane::UiScene scene;
  auto root = std::make_shared<RecordingBlock>(0xFF000000, Rect::FromXYWH(0, 0, 10, 10));
  scene.SetRoot(root);
  int width = 0, height = 0, frames = 0;
  std::string title;
  // No options, so no script: the scene itself closes the window after a few frames.
  root->onDraw = [&](tirsane::gfx::Canvas&) {
    GLFWwindow* window = glfwGetCurrentContext();
    tirsane::FrameRequests::Next();
    if (++frames < 3) return;
    glfwGetWindowSize(window, &width, &height);
    title =
        RunTool({"xdotool", "search", "--onlyvisible", "--name", "^Tirsane App$", "getwindowname"}).Output;
    glfwSetWindowShouldClose(window, GLFW_TRUE);
  };
  EXPECT_EQ(TirsaneHost::Run(scene), 0);
  EXPECT_EQ(width, 1100);
  EXPECT_EQ(height, 720);
  EXPECT_EQ(title, "Tirsane App\n");
}

// A still scene is drawn until it settles, then not again until something asks: a request from
// another thread wakes the loop, a timer's request is answered when it falls due, not before. Each step
// waits for what the loop does rather than for a fixed time, so a loaded machine answers late, never
// wrongly.
TEST(WindowHost, AStillSceneDrawsNothingUntilAFrameIsAskedFor) {
  tirsane::UiScene scene;
  auto root = std::make_shared<RecordingBlock>(0xFF336699, Rect::FromXYWH(0, 0, 200, 100));
  scene.SetRoot(root);
  std::mutex lock;
  std::vector<double> drawn;  // glfwGetTime() of every frame
  root->onDraw = [&](tirsane::gfx::Canvas&) {
    std::lock_guard guard(lock);
    drawn.push_back(glfwGetTime());
  };
  auto framesSince = [&](double t) {
    std::lock_guard guard(lock);
    return static_cast<long>(std::count_if(drawn.begin(), drawn.end(), [t](double at) { return at >= t; }));
  };
  auto firstFrameSince = [&](double t) {
    std::lock_guard guard(lock);
    auto at = std::find_if(drawn.begin(), drawn.end(), [t](double when) { return when >= t; });
    return at == drawn.end() ? -1.0 : *at;
  };
  auto waitUntil = [](const std::function<bool()>& done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  };
  // Settled: a first frame came and none for the last 300 ms.
  auto settle = [&] {
    waitUntil([&] {
      std::lock_guard guard(lock);
      return !drawn.empty() && glfwGetTime() - drawn.back() >= 0.3;
    });
  };
  std::thread script;
  double timerAt = 0, timerFrameAt = -1;
  long stillFrames = -1, wokenFrames = -1, afterTimer = -1;
  TirsaneHostOptions options;
  options.OnLoad = [&](HostWindow& window) {
    script = std::thread([&, window]() mutable {
      settle();
      double settledAt = glfwGetTime();
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      stillFrames = framesSince(settledAt);
      double askedAt = glfwGetTime();
      tirsane::FrameRequests::Next();
      waitUntil([&] { return framesSince(askedAt) >= 1; });
      settle();
      wokenFrames = framesSince(askedAt);
      timerAt = glfwGetTime();
      tirsane::FrameRequests::Within(0.3);
      waitUntil([&] { return framesSince(timerAt) >= 1; });
      afterTimer = framesSince(timerAt);
      timerFrameAt = firstFrameSince(timerAt);
      window.Close();
    });
  };
  EXPECT_EQ(TirsaneHost::Run(scene, &options), 0);
  script.join();
  EXPECT_EQ(stillFrames, 0) << "frames drawn while nothing changed";
  EXPECT_GE(wokenFrames, 1) << "a request from another thread did not wake the loop";
  EXPECT_LE(wokenFrames, 3);
  EXPECT_GE(afterTimer, 1) << "the timer's frame never came";
  // A frame timer falls due 0.3 s after it was asked for; the loop's clock may round a little.
  EXPECT_GE(timerFrameAt - timerAt, 0.29) << "the timer's frame came early";
}

// A blinking caret on a settled window costs only its own part of the picture: each blink is one frame,
// drawn inside the text box alone, and no frame follows it to see whether the picture settled.
TEST(WindowHost, ACaretBlinksInFramesOfItsOwnArea) {
  tirsane::UiScene scene;
  auto root = std::make_shared<RecordingBlock>(0xFF202020, Rect::FromXYWH(0, 0, 300, 200));
  auto box = std::make_shared<tirsane::TextBox>();
  box->SetText("caret");
  box->SetBounds(Rect::FromXYWH(20, 20, 200, 32));
  root->AddChild(box);
  scene.SetRoot(root);
  scene.SetFocus(box.get());
  struct Drawn {
    double At;
    Rect Clip;
  };
  std::mutex lock;
  std::vector<Drawn> drawn;
  root->onDraw = [&](tirsane::gfx::Canvas& canvas) {
    std::lock_guard guard(lock);
    drawn.push_back({glfwGetTime(), canvas.DeviceClipBounds()});
  };
  auto since = [&](double t) {
    std::lock_guard guard(lock);
    std::vector<Drawn> frames;
    for (const Drawn& d : drawn)
      if (d.At >= t) frames.push_back(d);
    return frames;
  };
  std::thread script;
  std::vector<Drawn> blinks;
  TirsaneHostOptions options;
  options.Width = 300;
  options.Height = 200;
  options.OnLoad = [&](HostWindow& window) {
    script = std::thread([&, window]() mutable {
      std::this_thread::sleep_for(std::chrono::milliseconds(1500));
      const double from = glfwGetTime();
      std::this_thread::sleep_for(std::chrono::milliseconds(2100));
      blinks = since(from);
      window.Close();
    });
  };
  EXPECT_EQ(TirsaneHost::Run(scene, &options), 0);
  script.join();
  // Four turns of the caret in 2.1 s, one frame each.
  EXPECT_GE(blinks.size(), 3u);
  EXPECT_LE(blinks.size(), 5u);
  const Rect area = box->Bounds().Inflate(1, 1);
  for (const Drawn& d : blinks) {
    EXPECT_GE(d.Clip.Left, area.Left);
    EXPECT_GE(d.Clip.Top, area.Top);
    EXPECT_LE(d.Clip.Right, area.Right);
    EXPECT_LE(d.Clip.Bottom, area.Bottom);
  }
}

TEST(WindowHost, ScriptedMouseAndKeyboardReachTheScene) {
  tirsane::UiScene scene;
  auto root = std::make_shared<RecordingBlock>(0xFF202020, Rect::FromXYWH(0, 0, 300, 200));
  auto button = std::make_shared<RecordingBlock>(0xFF3B82F6, Rect::FromXYWH(20, 20, 100, 40));
  auto field = std::make_shared<RecordingBlock>(0xFF404040, Rect::FromXYWH(20, 80, 200, 30));
  field->SetIsFocusable(true);
  root->AddChild(button);
  root->AddChild(field);
  scene.SetRoot(root);

  TirsaneHostOptions options;
  options.Title = "window-host-input";
  options.Width = 300;
  options.Height = 200;
  std::string id;
  int stage = 0;
  int waitUntil = 0;
  auto xdotool = [&](std::vector<std::string> args) {
    args.insert(args.begin(), "xdotool");
    EXPECT_EQ(RunTool(args).ExitCode, 0) << args[1];
  };
  int code = RunScripted(scene, options, [&](int frame, HostWindow& window) {
    if (frame < waitUntil) return true;
    switch (stage) {
      case 0:  // once shown, find the window
        if (!window.IsVisible()) return true;
        id = RunTool({"xdotool", "search", "--onlyvisible", "--name", "^window-host-input$"}).Output;
        id = id.substr(0, id.find('\n'));
        if (id.empty()) return true;
        glfwFocusWindow(window.NativeHandle());
        xdotool({"mousemove", "--sync", "--window", id, "60", "40", "click", "1"});
        ++stage;
        break;
      case 1:  // the button was clicked; now press the field and type into it
        if (button->clicks == 0) return true;
        xdotool({"mousemove", "--sync", "--window", id, "50", "95", "click", "1"});
        xdotool({"type", "--delay", "20", "hi!"});
        xdotool({"key", "BackSpace"});
        ++stage;
        break;
      case 2:
        if (field->text.size() < 3 || field->keyUps.empty() ||
            field->keyUps.back().Key != tirsane::Key::Backspace)
          return true;
        return false;
    }
    waitUntil = frame + 2;
    return true;
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(button->clicks, 1);
  ASSERT_EQ(button->downs.size(), 1u);
  EXPECT_EQ(button->downs[0].Position, (tirsane::gfx::Point{60, 40}));
  EXPECT_EQ(scene.Focused(), field.get());
  EXPECT_EQ(field->text, u"hi!");
  ASSERT_FALSE(field->keyDowns.empty());
  EXPECT_EQ(field->keyDowns.back(),
            (tirsane::KeyEvent{tirsane::Key::Backspace, tirsane::KeyModifiers::None}));
}

// A press lands where it was made: while a slow frame holds the loop, a click on the button and a move
// away queue behind it, and the press and the release are still taken on the button, not where the
// pointer stands when they are handled.
TEST(WindowHost, AQueuedClickLandsWhereItWasMade) {
  tirsane::UiScene scene;
  auto root = std::make_shared<RecordingBlock>(0xFF202020, Rect::FromXYWH(0, 0, 300, 200));
  auto button = std::make_shared<RecordingBlock>(0xFF3B82F6, Rect::FromXYWH(20, 20, 100, 40));
  root->AddChild(button);
  scene.SetRoot(root);
  TirsaneHostOptions options;
  options.Title = "window-host-queued-click";
  options.Width = 300;
  options.Height = 200;
  std::optional<HostWindow> window;
  HeldFrame held;
  std::atomic<bool> done{false};
  std::thread clicker;
  options.OnLoad = [&](HostWindow& w) {
    window = w;
    clicker = std::thread([&] {
      held.Queue(options.Title, [](const std::string& id) {
        EXPECT_EQ(RunTool({"xdotool", "mousemove", "--window", id, "60", "40", "click", "1", "mousemove",
                           "--window", id, "250", "150"})
                      .ExitCode,
                  0);
      });
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      done = true;
      tirsane::FrameRequests::Next();
    });
  };
  options.OnFrameSize = [&](float, float) {
    held.AtFrame();
    if (done) window->Close();
  };
  const int code = TirsaneHost::Run(scene, &options);
  if (clicker.joinable()) clicker.join();
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(held.Held());
  ASSERT_EQ(button->downs.size(), 1u) << "the press went where the pointer was later";
  EXPECT_EQ(button->downs[0].Position, (tirsane::gfx::Point{60, 40}));
  ASSERT_EQ(button->ups.size(), 1u);
  EXPECT_EQ(button->ups[0].Position, (tirsane::gfx::Point{60, 40}));
  EXPECT_EQ(button->clicks, 1);
}

TEST(WindowHost, AFailingFrameIsReportedOncePerFaultAndTheLoopGoesOn) {
  tirsane::UiScene scene;
  auto root = std::make_shared<RecordingBlock>(0xFF202020, Rect::FromXYWH(0, 0, 100, 100));
  scene.SetRoot(root);
  int drawn = 0;
  root->onDraw = [&](tirsane::gfx::Canvas&) {
    ++drawn;
    if (drawn > 2) throw base::InvalidOperationException(drawn % 2 ? "odd frame" : "even frame");
  };
  TirsaneHostOptions options;
  options.Title = "window-host-faults";
  options.Width = 100;
  options.Height = 100;
  ::testing::internal::CaptureStderr();
  int code = RunScripted(scene, options, [](int frame, HostWindow&) { return frame < 40; });
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 0);
  EXPECT_GE(drawn, 40);
  EXPECT_EQ(err,
            "[Tirsane] A frame could not be drawn: odd frame\n"
            "[Tirsane] A frame could not be drawn: even frame\n");
}

TEST(WindowHost, TheSceneGetsClipboardCursorAndFileDialogsThatDoNothingOnceClosed) {
  struct KeptDialogs : tirsane::IFileDialogService {
    Answer OpenFileAsync(const std::string&, const std::string&, const std::string&) override {
      return base::FromResult<std::optional<std::string>>({});
    }
    Answer SaveFileAsync(const std::string&, const std::string&, const std::string&) override {
      return base::FromResult<std::optional<std::string>>({});
    }
    Answer PickFolderAsync(const std::string&, const std::string&) override {
      return base::FromResult<std::optional<std::string>>({});
    }
  };
  TirsaneHostOptions options;
  options.Title = "window-host-services";
  options.Width = 100;
  options.Height = 100;

  tirsane::UiScene scene;
  scene.SetRoot(std::make_shared<RecordingBlock>(0xFF202020, Rect::FromXYWH(0, 0, 100, 100)));
  std::optional<std::string> pasted;
  int code = RunScripted(scene, options, [&](int frame, HostWindow&) {
    if (frame == 1) {
      scene.Clipboard()->SetText("Grüße ✓");
      pasted = scene.Clipboard()->GetText();
      for (int kind = 0; kind <= 6; ++kind)
        scene.CursorService()->SetCursor(static_cast<tirsane::CursorType>(kind));
    }
    return frame < 2;
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(pasted, "Grüße ✓");
  EXPECT_NE(scene.FileDialogs(), nullptr);
  // The window is gone: the services the scene still holds must not reach for it.
  ASSERT_NE(scene.Clipboard(), nullptr);
  EXPECT_EQ(scene.Clipboard()->GetText(), std::nullopt);
  scene.Clipboard()->SetText("after");
  scene.CursorService()->SetCursor(tirsane::CursorType::Hand);

  // File dialogs the application set itself are kept.
  tirsane::UiScene own;
  own.SetRoot(std::make_shared<RecordingBlock>(0xFF202020, Rect::FromXYWH(0, 0, 100, 100)));
  auto dialogs = std::make_shared<KeptDialogs>();
  own.SetFileDialogs(dialogs);
  EXPECT_EQ(RunScripted(own, options, [](int frame, HostWindow&) { return frame < 1; }), 0);
  EXPECT_EQ(own.FileDialogs(), dialogs);
}

TEST(WindowHost, AMinimumSizeIsKeptWhenTheWindowIsMadeSmaller) {
  tirsane::UiScene scene;
  scene.SetRoot(std::make_shared<RecordingBlock>(0xFF202020, Rect::FromXYWH(0, 0, 100, 100)));
  TirsaneHostOptions options;
  options.Title = "window-host-minimum";
  options.Width = 400;
  options.Height = 300;
  options.MinimumSize = std::pair{350, 250};
  auto onFrame = [&](int frame, HostWindow& window) {
    if (frame == 2) glfwSetWindowSize(window.NativeHandle(), 200, 280);
    if (frame > 2) {
      int w = 0, h = 0;
      glfwGetWindowSize(window.NativeHandle(), &w, &h);
      if (w == 350 && h == 280) return false;
    }
    return true;
  };
  EXPECT_EQ(RunScripted(scene, options, onFrame), 0);
}

}  // namespace
}  // namespace host

namespace host {
namespace {

// Asked to close (by the window, or by SIGTERM as a session ends), the window hides and its frames go on
// without drawing until the closing work ends; work that outlasts the bound is said, and the loop ends
// all the same.
TEST(WindowHost, TheCloseWaitsForTheClosingWorkWithinItsBound) {
  struct Case {
    const char* name;
    bool bySignal;
    bool ends;
  };
  for (const Case c : {Case{"the window's close", false, true}, Case{"SIGTERM", true, true},
                       Case{"work that never ends", false, false}}) {
    SCOPED_TRACE(c.name);
    tirsane::UiScene scene;
    auto root = BuildSampleScene(scene);
    base::TaskCompletionSource<void> work;
    int closingFrames = 0, closingDraws = 0;
    bool closing = false, outlasted = false;
    TirsaneHostOptions options;
    options.Width = 320;
    options.Height = 200;
    options.CloseBound = std::chrono::milliseconds(c.ends ? 20000 : 150);
    options.OnClosing = [&] {
      closing = true;
      return work.GetTask();
    };
    options.OnCloseOutlasted = [&] { outlasted = true; };
    // Frames go on while the window closes; the work ends on the third.
    root->onUpdate = [&] {
      if (closing && ++closingFrames == 3 && c.ends) work.TrySetResult();
    };
    const auto draw = root->onDraw;
    root->onDraw = [&](tirsane::gfx::Canvas& canvas) {
      closingDraws += closing ? 1 : 0;
      draw(canvas);
    };
    const auto start = std::chrono::steady_clock::now();
    const int code = RunScripted(scene, options, [&](int frame, HostWindow&) {
      if (frame == 3 && c.bySignal) std::raise(SIGTERM);
      return frame < 3 || c.bySignal;
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(closing);
    EXPECT_GE(closingFrames, c.ends ? 3 : 1);
    EXPECT_EQ(closingDraws, 0);
    EXPECT_EQ(outlasted, !c.ends);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  }
}

// Input that wakes the sleeping window lets the scene's clock catch up with one frame for the whole
// batch of events, never one frame per event: behind frames slower than the catch-up's threshold, a
// batch of pointer moves would otherwise draw a frame each, and hold up whatever is queued behind them
// (the close among it). The moves are queued while a frame holds the loop, so they come as one batch.
TEST(WindowHost, ABatchOfInputAfterASleepCatchesUpWithOneFrame) {
  tirsane::UiScene scene;
  scene.SetRoot(std::make_shared<RecordingBlock>(0xFF202020, Rect::FromXYWH(0, 0, 300, 200)));
  TirsaneHostOptions options;
  options.Title = "window-host-catch-up";
  options.Width = 300;
  options.Height = 200;
  std::optional<HostWindow> window;
  std::atomic<int> frames{0};
  std::atomic<bool> slow{false}, done{false};
  HeldFrame held;
  int during = -1;
  std::thread mover;
  options.OnLoad = [&](HostWindow& w) {
    window = w;
    mover = std::thread([&] {
      int before = 0;
      held.Queue(
          options.Title,
          [](const std::string& id) {
            std::vector<std::string> moves{"xdotool"};
            for (int i = 0; i < 20; ++i)
              for (const std::string& part : {std::string("mousemove"), std::string("--window"), id,
                                              std::to_string(20 + 5 * i), std::to_string(20 + 3 * i)})
                moves.push_back(part);
            EXPECT_EQ(RunTool(moves).ExitCode, 0);
          },
          [&] {
            slow = true;
            before = frames;
          });
      std::this_thread::sleep_for(std::chrono::milliseconds(2500));
      during = frames - before;
      slow = false;
      done = true;
      tirsane::FrameRequests::Next();
    });
  };
  options.OnFrameSize = [&](float, float) {
    ++frames;
    if (slow) std::this_thread::sleep_for(std::chrono::milliseconds(80));
    held.AtFrame();
    if (done) window->Close();
  };
  const int code = TirsaneHost::Run(scene, &options);
  if (mover.joinable()) mover.join();
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(held.Held());
  EXPECT_LE(during, 4) << "frames drawn for one batch of twenty pointer moves";
}

}  // namespace
}  // namespace host
