#include "host/window/WindowOpening.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <clocale>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "host/window/DisplayWatchdog.h"
#include "host/window/GlfwSession.h"
#include "host/window/TexturePresenter.h"
#include "host/window/WindowBackdrop.h"
#include "host/window/WindowPlacement.h"

namespace host {

WindowOpening::WindowOpening(TirsaneHostOptions options) : options_(std::move(options)) {
  // glfwInit sets LC_CTYPE from the environment when it is still "C", for its input method, and
  // setlocale must not run while another thread reads the locale (text shaping reads it on this one).
  // So the same change is made here, before the thread starts, and glfwInit finds nothing to change.
  if (std::strcmp(std::setlocale(LC_CTYPE, nullptr), "C") == 0) std::setlocale(LC_CTYPE, "");
  // The window's first picture goes to the server over a connection of this thread's while the window
  // is made on the other.
  WindowBackdrop::PrepareThreads();
  // GLFW asks for its window functions on the main thread because of macOS. On X11, the only platform
  // this window opens on, they run on any thread as long as no two threads are inside GLFW at once:
  // this thread makes every GLFW and GL call of the opening, the caller makes none until Take has
  // joined it, and after that every call stays on the caller's thread. In particular nothing reaches
  // GLFW from the caller meanwhile: the frame requests' wake is set only by the window's loop.
  thread_ = std::thread([this, title = options_.Title, width = options_.Width, height = options_.Height] {
    Open(title, width, height);
  });
}

WindowOpening::~WindowOpening() {
  if (thread_.joinable()) thread_.join();
  Close();
}

OpenedWindow WindowOpening::Take() {
  if (thread_.joinable()) thread_.join();
  if (fault_) std::rethrow_exception(fault_);
  glfwMakeContextCurrent(opened_.Window);
  return std::exchange(opened_, {});
}

void WindowOpening::Open(const std::string& title, int width, int height) {
  Opening(title, width, height);
  // Made or refused: either way nothing of the opening competes with what waited for it any longer.
  if (options_.OnOpened) options_.OnOpened();
}

void WindowOpening::Opening(const std::string& title, int width, int height) {
  try {
    std::optional<DisplayWatchdog> watchdog(std::in_place, options_.OnStartAbandoned);
    auto glfw = std::make_unique<GlfwSession>(*watchdog);
    const WindowPlacement placement = glfw->Placement(width, height);
    Started(true, {placement.Width, placement.Height, placement.Width, placement.Height});
    GLFWwindow* window = glfw->CreateWindow(title, width, height);
    watchdog.reset();
    try {
      WindowSizes sizes;
      glfwGetWindowSize(window, &sizes.Width, &sizes.Height);
      glfwGetFramebufferSize(window, &sizes.FramebufferWidth, &sizes.FramebufferHeight);
      Sized(sizes);
      // The first frame is usually drawn by now: it goes on screen before OpenGL is ready to draw it.
      ShowOffered(window, sizes);
      glfwMakeContextCurrent(window);
      auto presenter = std::make_unique<TexturePresenter>();
      presenter->Prepare(sizes.FramebufferWidth, sizes.FramebufferHeight);
      glfwMakeContextCurrent(nullptr);
      ShowOffered(window, sizes);
      std::lock_guard lock(sizing_);
      opened_ = {std::move(glfw), window, std::move(presenter), shown_};
    } catch (...) {
      glfwMakeContextCurrent(nullptr);
      glfwDestroyWindow(window);
      throw;
    }
  } catch (...) {
    fault_ = std::current_exception();
    Started(false);
    Sized(std::nullopt);  // after the fault, which Take then reports
  }
}

void WindowOpening::Sized(std::optional<WindowSizes> sizes) {
  {
    std::lock_guard lock(sizing_);
    if (sizesKnown_) return;
    sizesKnown_ = true;
    sizes_ = sizes;
  }
  sizesReady_.notify_all();
}

void WindowOpening::Offer(std::shared_ptr<const WindowBackdrop> backdrop, const WindowSizes& sizes) {
  std::lock_guard lock(sizing_);
  offered_ = std::move(backdrop);
  offeredSizes_ = sizes;
}

void WindowOpening::ShowOffered(GLFWwindow* window, const WindowSizes& sizes) {
  std::shared_ptr<const WindowBackdrop> offered;
  {
    std::lock_guard lock(sizing_);
    if (shown_ || !offered_ || !(offeredSizes_ == sizes)) return;
    offered = offered_;
  }
  const bool shown = offered->ShowOn(window);
  std::lock_guard lock(sizing_);
  shown_ = shown;
}

void WindowOpening::Started(bool started, WindowSizes placed) {
  {
    std::lock_guard lock(sizing_);
    if (startKnown_) return;
    startKnown_ = true;
    started_ = started;
    placed_ = placed;
  }
  sizesReady_.notify_all();
}

bool WindowOpening::WaitForDisplay() {
  std::unique_lock lock(sizing_);
  sizesReady_.wait(lock, [this] { return startKnown_; });
  return started_;
}

std::optional<WindowSizes> WindowOpening::KnownSizes() {
  std::lock_guard lock(sizing_);
  return sizes_;
}

WindowSizes WindowOpening::PlacedSizes() {
  std::lock_guard lock(sizing_);
  return placed_;
}

void WindowOpening::Close() {
  if (!opened_.Window) return;
  glfwMakeContextCurrent(opened_.Window);
  opened_.Presenter.reset();
  glfwMakeContextCurrent(nullptr);
  glfwDestroyWindow(opened_.Window);
  opened_.Window = nullptr;
  opened_.Glfw.reset();
}

}  // namespace host
