#include "host/window/AreaShow.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
#include <X11/Xlib.h>

#include "host/window/GlfwX11.h"

namespace host {

AreaShow::AreaShow(GLFWwindow* window) : window_(window) {
  if (window && glfwGetCurrentContext() == window && glfwExtensionSupported("GLX_MESA_copy_sub_buffer"))
    copy_ = reinterpret_cast<CopySubBuffer>(glfwGetProcAddress("glXCopySubBufferMESA"));
}

void AreaShow::Show(const tirsane::gfx::Rect& area, int framebufferHeight) const {
  if (!copy_) return;
  // GLX counts the rows from the bottom; the copy flushes what was drawn first.
  copy_(glfwGetX11Display(), glfwGetGLXWindow(window_), static_cast<int>(area.Left),
        framebufferHeight - static_cast<int>(area.Bottom), static_cast<int>(area.Width()),
        static_cast<int>(area.Height()));
}

}  // namespace host
