#pragma once

#include <memory>

#include "host/window/TirsaneHostOptions.h"

namespace host {

class WindowOpening;

// The application window while it opens on a thread of its own, so that the calling thread can compose
// what the window will show meanwhile. TirsaneHost::Open makes one and TirsaneHost::Run takes it; one
// that is never run closes its window, and GLFW with it, when it goes.
class PreparedWindow {
 public:
  PreparedWindow(PreparedWindow&&) noexcept;
  PreparedWindow& operator=(PreparedWindow&&) noexcept;
  ~PreparedWindow();

  // Waits until GLFW has started on the opening thread, or could not: whether there is a display. Work
  // begun after it doesn't compete with GLFW's start for the dynamic loader and the address space.
  bool WaitForDisplay();
  // Once WaitForDisplay has answered false: waits for the opening to end and throws why the window
  // could not open.
  [[noreturn]] void ThrowRefusal();

 private:
  friend class TirsaneHost;

  explicit PreparedWindow(std::unique_ptr<WindowOpening> opening);

  std::unique_ptr<WindowOpening> opening_;
};

}  // namespace host
