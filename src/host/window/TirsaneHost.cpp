#include "host/window/TirsaneHost.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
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
#include "host/window/AreaShow.h"
#include "host/window/CloseSignal.h"
#include "host/window/DialogPlacement.h"
#include "host/window/DisplayWatchdog.h"
#include "host/window/FrameGuard.h"
#include "host/window/GlfwSession.h"
#include "host/window/SilkClipboard.h"
#include "host/window/SilkCursorService.h"
#include "host/window/TexturePresenter.h"
#include "host/window/WindowBackdrop.h"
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
  WindowState(tirsane::UiScene& scene, const TirsaneHostOptions& options)
      : scene_(scene), options_(options), link_(std::make_shared<WindowLink>()) {}

  // Closing: the GL objects go while their context is still current, then the window.
  ~WindowState() {
    GLFWwindow* window = link_->Window;
    if (!window) return;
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

  // Takes the window, whose context is current on this thread, and runs it until it closes. The window
  // comes with its presenter when it was prepared elsewhere.
  void Run(GLFWwindow* window, std::unique_ptr<TexturePresenter> presenter,
           std::shared_ptr<const WindowBackdrop> backdrop = nullptr) {
    link_->Window = window;
    backdrop_ = std::move(backdrop);
    glfwSetWindowUserPointer(window, this);
    glfwSwapInterval(1);
    Subscribe();
    Load(std::move(presenter));
    Loop();
  }

  // Draws the first frame before the window is handed over, at the sizes it was created with; the first
  // turn of the loop shows it when the window still has those sizes. Only the scene is touched.
  void RenderAhead(const WindowSizes& sizes) {
    SetSceneServices();
    frame_.Render(scene_, guard_, sizes.Width, sizes.Height, sizes.FramebufferWidth, sizes.FramebufferHeight,
                  0, options_.OnFrameSize);
    ahead_ = sizes;
    aheadAt_ = std::chrono::steady_clock::now();
  }

  // The surface of the frame drawn ahead, when it has the sizes it was drawn at.
  const tirsane::gfx::Surface* AheadSurface() {
    const tirsane::gfx::Surface* surface = frame_.Surface();
    if (!ahead_ || !surface || surface->Width() != ahead_->FramebufferWidth ||
        surface->Height() != ahead_->FramebufferHeight)
      return nullptr;
    return surface;
  }

 private:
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
      Guarded(w, [&](WindowState& s) { s.input_->MouseButton(button, action); });
    });
    glfwSetScrollCallback(window, [](GLFWwindow* w, double dx, double dy) {
      Guarded(w, [&](WindowState& s) { s.input_->Wheel(dx, dy); });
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
    areaShow_ = std::make_unique<AreaShow>(window);
    input_ = std::make_unique<WindowInput>(
        scene_, [window](int key) { return glfwGetKey(window, key) == GLFW_PRESS; },
        [window] {
          double x = 0, y = 0;
          glfwGetCursorPos(window, &x, &y);
          return tirsane::gfx::Point{static_cast<float>(x), static_cast<float>(y)};
        });
    if (!ahead_) SetSceneServices();
    if (options_.OnLoad) {
      HostWindow handle(link_);
      options_.OnLoad(handle);
    }
  }

  // The services reach the window through the link, and do nothing while it has no window.
  void SetSceneServices() {
    scene_.SetClipboard(std::make_shared<SilkClipboard>(link_));
    scene_.SetCursorService(std::make_shared<SilkCursorService>(link_));
    // A dialog opens on the window's screen: it is asked for a size that fits there.
    if (!scene_.FileDialogs())
      scene_.SetFileDialogs(std::make_shared<ShellFileDialogService>(
          nullptr,
          []() -> std::optional<ShellFileDialogService::Room> {
            GLFWmonitor* monitor = glfwGetPrimaryMonitor();
            if (!monitor) return std::nullopt;
            ShellFileDialogService::Room room;
            int x = 0, y = 0;
            glfwGetMonitorWorkarea(monitor, &x, &y, &room.Width, &room.Height);
            if (room.Width <= 0 || room.Height <= 0) return std::nullopt;
            return room;
          },
          [](pid_t child, ShellFileDialogService::Room size) {
            DialogPlacement::FitChildWindow(child, size.Width, size.Height, std::chrono::seconds(10));
          }));
  }

  // Runs until the window is asked to close. The loop sleeps while the picture stands still: it draws
  // when input arrives, when a thread posts work for the frame, when an element in motion or a timer
  // asks for a frame, and once more after a frame that changed, to see whether the picture settled.
  // Asked to close, it waits for the closing work (see Closing) before it ends.
  void Loop() {
    tirsane::FrameRequests::SetWake([] { glfwPostEmptyEvent(); });
    last_ = glfwGetTime();
    // The frame drawn ahead is the scene's clock's start: the next frame's time is counted from it.
    if (ahead_)
      aheadTime_ = last_ - std::chrono::duration<double>(std::chrono::steady_clock::now() - aheadAt_).count();
    CloseSignal signal([this] {
      signalled_ = true;
      glfwPostEmptyEvent();
    });
    for (;;) {
      // Whatever the window's events and the frame start awaits comes back to the frame: the scene's
      // dispatcher (read each turn: the start-up swaps it) is this thread's context. The closing work
      // starts and runs under it too.
      tirsane::FrameContextScope frameContext(scene_.Dispatcher());
      if (CloseAsked() && !Closing()) break;
      const bool draw = closing_ ? WaitWhileClosing() : WaitForFrame();
      // A handler that failed is reported and the window goes on: what the user has open stays.
      if (callbackFault_) guard_.Input(std::exchange(callbackFault_, nullptr));
      if (!draw || (CloseAsked() && !closing_)) continue;
      // What was asked for is taken as the frame starts. A frame that only areas asked for (a caret's
      // blink), with no input since the last, draws those alone.
      std::optional<tirsane::gfx::Rect> area = tirsane::FrameRequests::TakeDue();
      if (!quiet_) area.reset();
      double now = glfwGetTime();
      double elapsed = now - last_;
      last_ = now;
      Update(elapsed);
      Render(static_cast<float>(elapsed), area);
    }
    tirsane::FrameRequests::SetWake(nullptr);
  }

  bool CloseAsked() const { return signalled_ || glfwWindowShouldClose(link_->Window); }

  // Whether the close still waits: it starts the closing work the first time, and is over once that
  // work ended or outlasted the bound.
  bool Closing() {
    if (!closing_) {
      // A file dialog standing open ends with the window; its answer is no longer wanted.
      if (const auto& dialogs = scene_.FileDialogs()) dialogs->CloseOpen();
      if (!options_.OnClosing) return false;
      // What the user did before the close arrived (a click on Send just then) is handled first, so the
      // close keeps it; input after the close is not taken.
      glfwPollEvents();
      if (callbackFault_) guard_.Input(std::exchange(callbackFault_, nullptr));
      glfwHideWindow(link_->Window);
      closeUntil_ = std::chrono::steady_clock::now() + options_.CloseBound;
      try {
        closing_ = options_.OnClosing();
      } catch (...) {
        closing_ = base::FromException<void>(std::current_exception());
      }
    }
    if (closing_->IsCompleted()) return false;
    if (std::chrono::steady_clock::now() < closeUntil_) return true;
    if (options_.OnCloseOutlasted) options_.OnCloseOutlasted();
    return false;
  }

  // While closing, the frames that let queued work and replies end come at a short pace of their own.
  bool WaitWhileClosing() {
    quiet_ = false;
    tirsane::FrameRequests::BeginSleep();
    glfwWaitEventsTimeout(0.01);
    tirsane::FrameRequests::EndSleep();
    return true;
  }

  // Polls when a frame is due now, otherwise sleeps until an event, a request or the next deadline.
  // False when the sleep ended with nothing to draw: a request from another thread only moved the
  // deadline.
  bool WaitForFrame() {
    double wait = tirsane::FrameRequests::BeginSleep();
    if (!settled_ || !shown_) wait = 0;
    eventSeen_ = false;
    if (wait <= 0) {
      tirsane::FrameRequests::EndSleep();
      glfwPollEvents();
      quiet_ = settled_ && shown_ && !eventSeen_;
      return true;
    }
    const double until = glfwGetTime() + wait;
    sleeping_ = true;
    if (std::isinf(wait))
      glfwWaitEvents();
    else
      glfwWaitEventsTimeout(wait);
    sleeping_ = false;
    tirsane::FrameRequests::EndSleep();
    quiet_ = !eventSeen_;
    return eventSeen_ || glfwGetTime() >= until - 0.001;
  }

  // What input handlers throw must not unwind through GLFW's C frames: it is kept and reported by the
  // loop once GLFW has returned, and later events of the batch are dropped meanwhile.
  template <class F>
  static void Guarded(GLFWwindow* window, F&& handle) {
    auto* state = static_cast<WindowState*>(glfwGetWindowUserPointer(window));
    if (!state || state->callbackFault_ || !state->input_ || state->closing_) return;
    state->eventSeen_ = true;
    try {
      state->CatchUp();
      handle(*state);
    } catch (...) {
      state->callbackFault_ = std::current_exception();
    }
  }

  // Input that wakes the sleeping loop first lets the scene's clock catch up with the time slept, so
  // the transition the input starts runs its whole course instead of jumping to its end. Once per wake:
  // the rest of the batch of events comes after that frame, and a frame per event behind slow frames
  // would hold up what is queued behind them, the close among it.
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
    sleeping_ = false;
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
    if (shown_ || closing_) return;
    elapsedBeforeShown_ += elapsed;
    if (elapsedBeforeShown_ > kShowAfterSeconds) Show();
  }

  void Render(float elapsed, std::optional<tirsane::gfx::Rect> area = std::nullopt) {
    if (!presenter_) return;
    if (closing_) {
      // Hidden: the scene runs its frame's work, so posted work and replies end, and draws nothing.
      guard_.Advance(scene_, elapsed);
      return;
    }
    GLFWwindow* window = link_->Window;
    int width = 0, height = 0, fbWidth = 0, fbHeight = 0;
    glfwGetWindowSize(window, &width, &height);
    glfwGetFramebufferSize(window, &fbWidth, &fbHeight);
    if (area && RenderArea(*area, elapsed, width, height, fbWidth, fbHeight)) return;
    if (ahead_ && *ahead_ == WindowSizes{width, height, fbWidth, fbHeight}) {
      last_ = aheadTime_;
    } else {
      frame_.Render(scene_, guard_, width, height, fbWidth, fbHeight, elapsed, options_.OnFrameSize);
    }
    ahead_.reset();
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
    if (backdrop_) {
      WindowBackdrop::Drop(window);
      backdrop_.reset();
    }
    if (!shown_) Show();
    // Compared once the frame is on screen: the first frame's copy (the whole picture) would otherwise
    // hold the window back. Nothing has drawn into the surface since.
    if (presented) settled_ = SameAsLastFrame(*presented);
  }

  // Draws a frame inside the area alone, over the last frame's picture, and shows it: a settled picture
  // stays settled, for nothing else asked for the frame. False when a whole frame is needed instead.
  bool RenderArea(const tirsane::gfx::Rect& area, float elapsed, int width, int height, int fbWidth,
                  int fbHeight) {
    const tirsane::gfx::Surface* surface = frame_.Surface();
    if (closing_ || ahead_ || !shown_ || !areaShow_ || !link_->Captures.empty() || !surface ||
        surface->Width() != fbWidth || surface->Height() != fbHeight || lastFrame_.empty())
      return false;
    // Whole pixels, inside the picture.
    const tirsane::gfx::Rect whole = tirsane::gfx::Rect::FromLTRB(
        std::floor(area.Left), std::floor(area.Top), std::ceil(area.Right), std::ceil(area.Bottom));
    const tirsane::gfx::Rect shown = whole.Intersect(
        tirsane::gfx::Rect::FromXYWH(0, 0, static_cast<float>(fbWidth), static_cast<float>(fbHeight)));
    frame_.Render(scene_, guard_, width, height, fbWidth, fbHeight, elapsed, options_.OnFrameSize, shown);
    if (shown.IsEmpty()) return true;
    const tirsane::gfx::Surface::PixelView pixels = frame_.Surface()->PeekPixels();
    if (areaShow_->Available()) {
      presenter_->PresentArea(pixels, fbWidth, fbHeight, shown);
      areaShow_->Show(shown, fbHeight);
    } else {
      presenter_->Present(pixels, fbWidth, fbHeight, shown);
      glfwSwapBuffers(link_->Window);
    }
    // The copy the next whole frame is compared with takes the area's rows.
    const auto from = static_cast<std::size_t>(shown.Top) * static_cast<std::size_t>(pixels.RowBytes);
    const auto to = static_cast<std::size_t>(shown.Bottom) * static_cast<std::size_t>(pixels.RowBytes);
    if (lastFrame_.size() >= to) std::memcpy(lastFrame_.data() + from, pixels.Data + from, to - from);
    return true;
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
  std::unique_ptr<AreaShow> areaShow_;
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
  // The frame about to be drawn follows a settled one with no input between.
  bool quiet_ = false;
  std::vector<std::uint8_t> lastFrame_;
  // A close signal arrived (set on the signal's thread).
  std::atomic<bool> signalled_ = false;
  // The closing work, once the close began, and how long the loop waits for it.
  std::optional<base::Task<>> closing_;
  std::chrono::steady_clock::time_point closeUntil_;
  // The sizes of the first frame when it was drawn ahead, until it is shown; when it was drawn, on the
  // steady clock and on the loop's.
  std::optional<WindowSizes> ahead_;
  // The window went on screen with its first frame as its background, which the first swap replaces.
  std::shared_ptr<const WindowBackdrop> backdrop_;
  std::chrono::steady_clock::time_point aheadAt_;
  double aheadTime_ = 0;
};

}  // namespace

int TirsaneHost::Run(tirsane::UiScene& scene, const TirsaneHostOptions* options) {
  EnsureDispatcherOwnedByThisThread(scene);
  const TirsaneHostOptions defaults;
  const TirsaneHostOptions& settings = options ? *options : defaults;
  std::optional<DisplayWatchdog> watchdog(std::in_place, settings.OnStartAbandoned);
  GlfwSession glfw(*watchdog);
  GLFWwindow* window = nullptr;
  try {
    window = glfw.CreateWindow(settings.Title, settings.Width, settings.Height);
    watchdog.reset();
  } catch (...) {
    if (settings.OnOpened) settings.OnOpened();
    throw;
  }
  if (settings.OnOpened) settings.OnOpened();
  glfwMakeContextCurrent(window);
  WindowState state(scene, settings);
  state.Run(window, nullptr);
  return 0;
}

PreparedWindow TirsaneHost::Open(TirsaneHostOptions options) {
  return PreparedWindow(std::make_unique<WindowOpening>(std::move(options)));
}

int TirsaneHost::Run(tirsane::UiScene& scene, PreparedWindow window) {
  if (!window.opening_) throw base::ArgumentException("The prepared window has been moved from.", "window");
  EnsureDispatcherOwnedByThisThread(scene);
  WindowOpening& opening = *window.opening_;
  const TirsaneHostOptions& settings = opening.Options();
  // Declared first: GLFW outlives the state, which closes the window and its drawing.
  OpenedWindow opened;
  // The first frame as the server holds it, for the window to show while its drawing gets ready.
  std::shared_ptr<const WindowBackdrop> backdrop;
  WindowState state(scene, settings);
  // Nothing needs the window for the first frame but its sizes: it is drawn here while the window and
  // its drawing get ready on the opening thread. An OnLoad is promised the window before any frame, so
  // with one the first frame waits for the window, as in the other Run.
  // Once there is a display, while the window is still being made, the frame is drawn at the sizes
  // the window is made at, which X11 gives a window unless its manager decides otherwise, and offered to the
  // opening: a window of those sizes goes on screen with it at once.
  if (!settings.OnLoad && opening.WaitForDisplay()) {
    const WindowSizes sizes = opening.KnownSizes().value_or(opening.PlacedSizes());
    state.RenderAhead(sizes);
    if (const tirsane::gfx::Surface* surface = state.AheadSurface())
      if (auto uploaded = WindowBackdrop::Upload(surface->PeekPixels())) backdrop = std::move(uploaded);
    if (backdrop) opening.Offer(backdrop, sizes);
  }
  opened = opening.Take();
  state.Run(opened.Window, std::move(opened.Presenter),
            opened.ShownWithBackdrop ? std::move(backdrop) : nullptr);
  return 0;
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
