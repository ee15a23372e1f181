#pragma once

namespace host {

// Where a new window goes and how large it is, in screen coordinates.
struct WindowPlacement {
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
  bool operator==(const WindowPlacement&) const = default;

  // How far from the work area's corner a window that has room is placed.
  static constexpr int kOffset = 50;

  // The window asked for, made to fit `workArea` (the part of the monitor that panels leave free): no
  // larger than it, and moved towards its corner as far as it needs to stay inside. Nothing is changed
  // when the work area is empty, as when the monitor could not be asked.
  static WindowPlacement Fit(int width, int height, const WindowPlacement& workArea);
};

}  // namespace host
