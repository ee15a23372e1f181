/*
 * Passes close and capture requests to the window's loop through the shared link: each records its
 * request first and then asks for a frame, so that a sleeping loop finds the work when it wakes.
 */
#include "host/window/HostWindow.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "tirsane/animation/FrameRequests.h"

namespace host {

bool HostWindow::IsVisible() const {
  return link_->Window && glfwGetWindowAttrib(link_->Window, GLFW_VISIBLE) == GLFW_TRUE;
}

void HostWindow::Close() {
  if (!link_->Window) return;
  glfwSetWindowShouldClose(link_->Window, GLFW_TRUE);
  tirsane::FrameRequests::Next();  // a sleeping loop wakes to close
}

void HostWindow::CaptureNextFrame(std::function<void(const FramebufferImage&)> receive) {
  if (!link_->Window || !receive) return;
  link_->Captures.push_back(std::move(receive));
  tirsane::FrameRequests::Next();
}

}  // namespace host
