#pragma once

#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "host/window/TirsaneHostOptions.h"

struct GLFWwindow;

namespace host {

class GlfwSession;
class TexturePresenter;
class WindowBackdrop;

// What an opened window hands to the thread that runs it. The session outlives the window, and the
// presenter needs the window's context current.
struct OpenedWindow {
  std::unique_ptr<GlfwSession> Glfw;
  GLFWwindow* Window = nullptr;
  std::unique_ptr<TexturePresenter> Presenter;
  // The window is already on screen with the offered picture as its background.
  bool ShownWithBackdrop = false;
};

// A window's sizes as GLFW reports them: the window's in screen coordinates, its framebuffer's in pixels.
struct WindowSizes {
  int Width = 0;
  int Height = 0;
  int FramebufferWidth = 0;
  int FramebufferHeight = 0;
  bool operator==(const WindowSizes&) const = default;
};

// Opens the window on a thread of its own: GLFW, the hidden window, its context and the presenter,
// whose first draw is made once into the hidden back buffer so the renderer has compiled it before the
// first frame. A first frame offered meanwhile goes on screen as soon as the window exists, as its
// background, before the presenter is ready. The context is released before the thread ends; nothing of GLFW
// is touched on the thread that made the opening until Take has joined it.
class WindowOpening {
 public:
  explicit WindowOpening(TirsaneHostOptions options);
  // Waits for the opening, then closes whatever Take did not hand on.
  ~WindowOpening();
  WindowOpening(const WindowOpening&) = delete;
  WindowOpening& operator=(const WindowOpening&) = delete;

  const TirsaneHostOptions& Options() const { return options_; }

  // Waits until GLFW has started or could not: whether there is a display to open the window on.
  bool WaitForDisplay();

  // The sizes, once the window exists; nothing while it is still being made or when it could not be.
  std::optional<WindowSizes> KnownSizes();

  // Once WaitForDisplay answered true: the sizes the window is made at (the options' own, fitted to the
  // screen), which X11 gives it unless its manager decides otherwise.
  WindowSizes PlacedSizes();

  // Offers the first frame, drawn at these sizes and sent to the server: once the window exists at the
  // same sizes, it is shown with it as its background without waiting for its drawing to get ready.
  void Offer(std::shared_ptr<const WindowBackdrop> backdrop, const WindowSizes& sizes);

  // Waits for the window and makes its context current on the calling thread; throws what kept it from
  // opening, as opening it on this thread would have. Once only.
  OpenedWindow Take();

 private:
  // The opening thread: Opening, then the options' OnOpened.
  void Open(const std::string& title, int width, int height);
  void Opening(const std::string& title, int width, int height);
  void Close();
  void Sized(std::optional<WindowSizes> sizes);
  void Started(bool started, WindowSizes placed = {});
  // Shows the window with the offered picture when there is one of its sizes and it is not shown yet.
  void ShowOffered(GLFWwindow* window, const WindowSizes& sizes);

  TirsaneHostOptions options_;
  OpenedWindow opened_;
  std::exception_ptr fault_;
  std::mutex sizing_;
  std::condition_variable sizesReady_;
  // Set once GLFW started or could not, and whether it did.
  bool startKnown_ = false;
  bool started_ = false;
  WindowSizes placed_;
  // Set once the window exists or could not be made.
  bool sizesKnown_ = false;
  std::optional<WindowSizes> sizes_;
  std::shared_ptr<const WindowBackdrop> offered_;
  WindowSizes offeredSizes_;
  bool shown_ = false;
  std::thread thread_;
};

}  // namespace host
