#pragma once

#include <memory>

#include "tirsane/gfx/Surface.h"

struct GLFWwindow;

namespace host {

// The window's first picture through the window system rather than OpenGL. The picture is sent to the
// X server over a connection of its own while the window is still being made; the hidden window then
// takes it as its background and is mapped, so the server paints it the moment the window appears,
// while the renderer still compiles what OpenGL needs to draw it. The first frame drawn through OpenGL
// covers the same pixels, and the background is dropped again so that later exposures show no stale
// picture.
class WindowBackdrop {
 public:
  // Makes Xlib safe for threads. Before the window opens on another thread, so that it is the first
  // Xlib call of the process.
  static void PrepareThreads();

  // Sends these pixels (Cairo's premultiplied ARGB words) to the server as a picture at the screen's
  // depth; nothing when there is no display or the screen does not hold such words.
  static std::unique_ptr<WindowBackdrop> Upload(const tirsane::gfx::Surface::PixelView& pixels);

  ~WindowBackdrop();
  WindowBackdrop(const WindowBackdrop&) = delete;
  WindowBackdrop& operator=(const WindowBackdrop&) = delete;

  // Shows the hidden window with the picture as its background. False, with nothing changed, when the
  // window is not the picture's size or not of its depth. On the thread that runs GLFW.
  bool ShowOn(GLFWwindow* window) const;

  // Takes the background away again; what is exposed afterwards waits for the next frame, as before.
  // On the thread that runs GLFW.
  static void Drop(GLFWwindow* window);

 private:
  struct Connection;
  explicit WindowBackdrop(std::unique_ptr<Connection> connection);

  std::unique_ptr<Connection> connection_;
};

}  // namespace host
