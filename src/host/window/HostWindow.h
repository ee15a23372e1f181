#pragma once

#include <functional>
#include <memory>

#include "host/window/WindowLink.h"

namespace host {

// The application window as the host hands it to its OnLoad option. Valid while the host runs; once
// the window has closed every operation does nothing.
class HostWindow {
 public:
  explicit HostWindow(std::shared_ptr<WindowLink> link) : link_(std::move(link)) {}

  // The GLFW window, or null once it has closed.
  GLFWwindow* NativeHandle() const { return link_->Window; }
  bool IsVisible() const;
  // Ends the window's loop after the current turn, as the close button does.
  void Close();
  // Hands the next frame, as drawn into the framebuffer, to `receive` before it is shown.
  void CaptureNextFrame(std::function<void(const FramebufferImage&)> receive);

 private:
  std::shared_ptr<WindowLink> link_;
};

}  // namespace host
