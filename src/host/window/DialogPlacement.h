#pragma once

#include <sys/types.h>

#include <chrono>

namespace host {

// The system's file chooser picks its own size (it ignores the size zenity is asked for) and can open
// larger than the screen, its buttons out of reach. Once the child's window is shown, it is resized to
// `width` × `height` and centred on the screen, through a connection of its own to the window's
// display. Gives up after `patience` without a window of the child's; call it off the frame thread.
class DialogPlacement {
 public:
  static bool FitChildWindow(pid_t child, int width, int height, std::chrono::milliseconds patience);
};

}  // namespace host
