#include "host/window/TirsaneHost.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "host/dialogs/ShellFileDialogService.h"
#include "host/window/FrameGuard.h"
#include "host/window/GlfwSession.h"
#include "host/window/SilkClipboard.h"
#include "host/window/SilkCursorService.h"
#include "host/window/TexturePresenter.h"
#include "host/window/WindowFrame.h"
#include "host/window/WindowInput.h"
#include "host/window/WindowOpening.h"
#include "tirsane/animation/FrameRequests.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiScene.h"

namespace host {

namespace {

// The window is shown after its first frame, or after this long when no frame gets drawn.
constexpr double kShowAfterSeconds = 0.5;
// Input after a sleep this long first advances the scene's clock by the time slept.
constexpr double kCatchUpAfterSeconds = 0.05;

// Everything one open window needs, reached from GLFW's callbacks through the window's user pointer.
class WindowState {
 public:
  WindowState(tirsane::UiScene& scene, const TirsaneHostOptions& options, GLFWwindow* window)
      : scene_(scene), options_(options), link_(std::make_shared<WindowLink>()) {
    link_->Window = window;
    glfwSetWindowUserPointer(window, this);
  }

  // Closing: the GL objects go while their context is still current, then the window.
  ~WindowState() {
    GLFWwindow* window = link_->Window;
    presenter_.reset();
    for (GLFWcursor*& cursor : link_->Cursors) {
      if (cursor) glfwDestroyCursor(cursor);
      cursor = nullptr;
    }
    link_->Captures.clear();
    link_->Window = nullptr;
    glfwSetWindowUserPointer(window, nullptr);
    glfwDestroyWindow(window);
  }
  WindowState(const WindowState&) = delete;
  WindowState& operator=(const WindowState&) = delete;

  void Subscribe() {
    GLFWwindow* window = link_->Window;
    // What the window system does to the window (uncovered, resized, focused, left) is drawn.
    glfwSetWindowRefreshCallback(window, [](GLFWwindow* w) { Noticed(w); });
    glfwSetFramebufferSizeCallback(window, [](GLFWwindow* w, int, int) { Noticed(w); });
    glfwSetWindowFocusCallback(window, [](GLFWwindow* w, int) { Noticed(w); });
    glfwSetCursorEnterCallback(window, [](GLFWwindow* w, int) { Noticed(w); });
    if (options_.MinimumSize) glfwSetWindowSizeCallback(window, &WindowState::Resized);
    glfwSetCursorPosCallback(window, [](GLFWwindow* w, double x, double y) {
      Guarded(w, [&](WindowState& s) { s.input_->CursorMoved(x, y); });
    });
    glfwSetMouseButtonCallback(window, [](GLFWwindow* w, int button, int action, int) {
      Guarded(w, [&](WindowState& s) {
        double x = 0, y = 0;
        glfwGetCursorPos(w, &x, &y);
        s.input_->MouseButton(button, action, x, y);
      });
    });
    glfwSetScrollCallback(window, [](GLFWwindow* w, double dx, double dy) {
      Guarded(w, [&](WindowState& s) {
        double x = 0, y = 0;
        glfwGetCursorPos(w, &x, &y);
        s.input_->Wheel(x, y, dx, dy);
      });
    });
    glfwSetKeyCallback(window, [](GLFWwindow* w, int key, int, int action, int) {
      Guarded(w, [&](WindowState& s) { s.input_->KeyChanged(key, action); });
    });
    glfwSetCharCallback(window, [](GLFWwindow* w, unsigned int codepoint) {
      Guarded(w, [&](WindowState& s) { s.input_->Character(codepoint); });
    });
  }

  // Builds the presenter unless the window came with one.
  void Load(std::unique_ptr<TexturePresenter> presenter) {
    GLFWwindow* window = link_->Window;
    presenter_ = presenter ? std::move(presenter) : std::make_unique<TexturePresenter>();
    input_ = std::make_unique<WindowInput>(
        scene_, [window](int key) { return glfwGetKey(window, key) == GLFW_PRESS; });
    scene_.SetClipboard(std::make_shared<SilkClipboard>(link_));
    scene_.SetCursorService(std::make_shared<SilkCursorService>(link_));
    if (!scene_.FileDialogs()) scene_.SetFileDialogs(std::make_shared<ShellFileDialogService>());
    if (options_.OnLoad) {
      HostWindow handle(link_);
      options_.OnLoad(handle);
    }
  }

  // Runs until the window is asked to close. The loop sleeps while the picture stands still: it draws
  // when input arrives, when a thread posts work for the frame, when an element in motion or a timer
  // asks for a frame, and once more after a frame that changed, to see whether the picture settled.
  void Loop() {
    GLFWwindow* window = link_->Window;
    tirsane::FrameRequests::SetWake([] { glfwPostEmptyEvent(); });
    last_ = glfwGetTime();
    while (!glfwWindowShouldClose(window)) {
      const bool draw = WaitForFrame();
      if (callbackFault_) std::rethrow_exception(std::exchange(callbackFault_, nullptr));
      if (!draw || glfwWindowShouldClose(window)) continue;
      double now = glfwGetTime();
      double elapsed = now - last_;
      last_ = now;
      Update(elapsed);
      Render(static_cast<float>(elapsed));
    }
    tirsane::FrameRequests::SetWake(nullptr);
  }

 private:
  // Polls when a frame is due now, otherwise sleeps until an event, a request or the next deadline.
  // False when the sleep ended with nothing to draw: a request from another thread only moved the
  // deadline.
  bool WaitForFrame() {
    double wait = tirsane::FrameRequests::BeginSleep();
    if (!settled_ || !shown_) wait = 0;
    if (wait <= 0) {
      tirsane::FrameRequests::EndSleep();
      glfwPollEvents();
      return true;
    }
    const double until = glfwGetTime() + wait;
    eventSeen_ = false;
    sleeping_ = true;
    if (std::isinf(wait))
      glfwWaitEvents();
    else
      glfwWaitEventsTimeout(wait);
    sleeping_ = false;
    tirsane::FrameRequests::EndSleep();
    return eventSeen_ || glfwGetTime() >= until - 0.001;
  }

  // What input handlers throw must not unwind through GLFW's C frames: it is kept and rethrown by the
  // loop once GLFW has returned, and later events are dropped meanwhile.
  template <class F>
  static void Guarded(GLFWwindow* window, F&& handle) {
    auto* state = static_cast<WindowState*>(glfwGetWindowUserPointer(window));
    if (!state || state->callbackFault_ || !state->input_) return;
    state->eventSeen_ = true;
    try {
      state->CatchUp();
      handle(*state);
    } catch (...) {
      state->callbackFault_ = std::current_exception();
    }
  }

  // Input that wakes the sleeping loop first lets the scene's clock catch up with the time slept, so
  // the transition the input starts runs its whole course instead of jumping to its end.
  void CatchUp() {
    if (!sleeping_ || !presenter_) return;
    double now = glfwGetTime();
    if (now - last_ < kCatchUpAfterSeconds) return;
    GLFWwindow* window = link_->Window;
    int width = 0, height = 0, fbWidth = 0, fbHeight = 0;
    glfwGetWindowSize(window, &width, &height);
    glfwGetFramebufferSize(window, &fbWidth, &fbHeight);
    frame_.Render(scene_, guard_, width, height, fbWidth, fbHeight, static_cast<float>(now - last_),
                  options_.OnFrameSize);
    last_ = now;
    settled_ = false;
  }

  static void Noticed(GLFWwindow* window) {
    if (auto* state = static_cast<WindowState*>(glfwGetWindowUserPointer(window))) state->eventSeen_ = true;
  }

  static void Resized(GLFWwindow* window, int width, int height) {
    auto* state = static_cast<WindowState*>(glfwGetWindowUserPointer(window));
    if (!state || !state->options_.MinimumSize) return;
    auto [minWidth, minHeight] = *state->options_.MinimumSize;
    int w = std::max(width, minWidth);
    int h = std::max(height, minHeight);
    if (w != width || h != height) glfwSetWindowSize(window, w, h);
  }

  void Update(double elapsed) {
    if (shown_) return;
    elapsedBeforeShown_ += elapsed;
    if (elapsedBeforeShown_ > kShowAfterSeconds) Show();
  }

  void Render(float elapsed) {
    if (!presenter_) return;
    GLFWwindow* window = link_->Window;
    int width = 0, height = 0, fbWidth = 0, fbHeight = 0;
    glfwGetWindowSize(window, &width, &height);
    glfwGetFramebufferSize(window, &fbWidth, &fbHeight);
    frame_.Render(scene_, guard_, width, height, fbWidth, fbHeight, elapsed, options_.OnFrameSize);
    tirsane::gfx::Surface* surface = frame_.Surface();
    settled_ = false;
    std::optional<tirsane::gfx::Surface::PixelView> presented;
    if (surface && surface->Width() == fbWidth && surface->Height() == fbHeight) {
      presented = surface->PeekPixels();
      presenter_->Present(*presented, fbWidth, fbHeight);
      if (!link_->Captures.empty()) {
        auto receivers = std::exchange(link_->Captures, {});
        FramebufferImage image{fbWidth, fbHeight, TexturePresenter::ReadFramebuffer(fbWidth, fbHeight)};
        for (auto& receive : receivers) receive(image);
      }
    }
    glfwSwapBuffers(window);
    if (!shown_) Show();
    // Compared once the frame is on screen: the first frame's copy (the whole picture) would otherwise
    // hold the window back. Nothing has drawn into the surface since.
    if (presented) settled_ = SameAsLastFrame(*presented);
  }

  // Whether the frame just drawn equals the one before; keeps a copy for the next comparison.
  bool SameAsLastFrame(const tirsane::gfx::Surface::PixelView& pixels) {
    const std::size_t size =
        static_cast<std::size_t>(pixels.RowBytes) * static_cast<std::size_t>(pixels.Height);
    const bool same = lastFrame_.size() == size && std::memcmp(lastFrame_.data(), pixels.Data, size) == 0;
    if (!same) lastFrame_.assign(pixels.Data, pixels.Data + size);
    return same;
  }

  void Show() {
    glfwShowWindow(link_->Window);
    shown_ = true;
  }

  tirsane::UiScene& scene_;
  const TirsaneHostOptions& options_;
  std::shared_ptr<WindowLink> link_;
  std::unique_ptr<TexturePresenter> presenter_;
  std::unique_ptr<WindowInput> input_;
  WindowFrame frame_;
  FrameGuard guard_{options_.OnRenderFault};
  bool shown_ = false;
  double elapsedBeforeShown_ = 0;
  std::exception_ptr callbackFault_;
  // The loop's clock: when the last frame's time was taken.
  double last_ = 0;
  // The last frame drew what the one before it drew.
  bool settled_ = false;
  // Inside the wait for events, and whether an event of the window's came during it.
  bool sleeping_ = false;
  bool eventSeen_ = false;
  std::vector<std::uint8_t> lastFrame_;
};

// Runs an opened window whose context is current on this thread until it closes.
int RunOpened(tirsane::UiScene& scene, const TirsaneHostOptions& settings, OpenedWindow opened) {
  WindowState state(scene, settings, opened.Window);
  glfwSwapInterval(1);
  state.Subscribe();
  state.Load(std::move(opened.Presenter));
  state.Loop();
  return 0;
}

}  // namespace

int TirsaneHost::Run(tirsane::UiScene& scene, const TirsaneHostOptions* options) {
  EnsureDispatcherOwnedByThisThread(scene);
  const TirsaneHostOptions defaults;
  const TirsaneHostOptions& settings = options ? *options : defaults;
  OpenedWindow opened;
  opened.Glfw = std::make_unique<GlfwSession>();
  opened.Window = opened.Glfw->CreateWindow(settings.Title, settings.Width, settings.Height);
  glfwMakeContextCurrent(opened.Window);
  return RunOpened(scene, settings, std::move(opened));
}

PreparedWindow TirsaneHost::Open(TirsaneHostOptions options) {
  return PreparedWindow(std::make_unique<WindowOpening>(std::move(options)));
}

int TirsaneHost::Run(tirsane::UiScene& scene, PreparedWindow window) {
  if (!window.opening_) throw base::ArgumentException("The prepared window has been moved from.", "window");
  EnsureDispatcherOwnedByThisThread(scene);
  return RunOpened(scene, window.opening_->Options(), window.opening_->Take());
}

void TirsaneHost::EnsureDispatcherOwnedByThisThread(const tirsane::UiScene& scene) {
  const auto& dispatcher = scene.Dispatcher();
  if (dispatcher && !dispatcher->IsOwnerThread())
    throw base::InvalidOperationException(
        "The scene's FrameDispatcher is owned by another thread, but this thread would render it. The thread "
        "that builds the scene and registers the dispatcher must be the one that opens the window: start the "
        "host with TirsaneHost.Run(async () => { …; return scene; }, options), and never await between "
        "building the scene and TirsaneHost.Run.");
}

}  // namespace host
