#include "host/window/HostWindow.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

namespace host {

bool HostWindow::IsVisible() const {
  return link_->Window && glfwGetWindowAttrib(link_->Window, GLFW_VISIBLE) == GLFW_TRUE;
}

void HostWindow::Close() {
  if (link_->Window) glfwSetWindowShouldClose(link_->Window, GLFW_TRUE);
}

void HostWindow::CaptureNextFrame(std::function<void(const FramebufferImage&)> receive) {
  if (link_->Window && receive) link_->Captures.push_back(std::move(receive));
}

}  // namespace host
