#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace host {

class HostWindow;

// How the window host opens its window.
struct TirsaneHostOptions {
  std::string Title = "Tirsane App";
  // Logical pixels.
  int Width = 1100;
  int Height = 720;
  // Called every frame, before the scene renders, with the window's logical size.
  std::function<void(float width, float height)> OnFrameSize;
  // Called once the window, its drawing and its input are ready.
  std::function<void(HostWindow&)> OnLoad;
  // Called once when the window has been made, or could not be, with its drawing ready: on the opening
  // thread when the window opens on one (TirsaneHost::Open), before any frame otherwise. What held back
  // to leave the window's making the process to itself may go on.
  std::function<void()> OnOpened;
  // Hears, on any thread, why the window's start-up ends the process: the display outlasted the
  // patience (QUARNIX_DISPLAY_PATIENCE seconds, 15 by default) or lost the connection while the window
  // opened. The process exits with 1 once it returns; standard error hears it when not set.
  std::function<void(std::exception_ptr)> OnStartAbandoned;
  // Receives a failing frame's fault, once per distinct fault; standard error when not set.
  std::function<void(std::exception_ptr)> OnRenderFault;
  // When set, the window is not allowed to become smaller.
  std::optional<std::pair<int, int>> MinimumSize;
};

}  // namespace host
