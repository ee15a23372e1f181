#pragma once

#include "tirsane/gfx/Rect.h"

struct GLFWwindow;

namespace host {

// Puts part of the window's back buffer on screen without swapping the whole of it, where GLX offers
// that (GLX_MESA_copy_sub_buffer): a frame that changed only a caret shows only the caret, and the rest
// of the window keeps what the last swap put there. Made while the window's context is current.
class AreaShow {
 public:
  explicit AreaShow(GLFWwindow* window);

  // False where the driver has no such copy: such a window swaps whole frames.
  bool Available() const { return copy_ != nullptr; }
  // The area in framebuffer pixels, rows counted from the top.
  void Show(const tirsane::gfx::Rect& area, int framebufferHeight) const;

 private:
  using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

  GLFWwindow* window_;
  CopySubBuffer copy_ = nullptr;
};

}  // namespace host
