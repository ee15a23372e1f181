#pragma once

#include <chrono>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "base/Task.h"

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
  // Called on the frame thread once the window is asked to close (its close button, the window manager's
  // close, SIGTERM or SIGINT, HostWindow::Close): the window hides at once, and its frames go on unseen
  // until the task ends or CloseBound has passed, so that what is still being written is written.
  std::function<base::Task<>()> OnClosing;
  std::chrono::milliseconds CloseBound{5000};
  // Called on the frame thread when the bound passed before the closing task ended, just before the loop
  // ends: it says what could not be written.
  std::function<void()> OnCloseOutlasted;
  // When set, the window is not allowed to become smaller.
  std::optional<std::pair<int, int>> MinimumSize;
};

}  // namespace host
