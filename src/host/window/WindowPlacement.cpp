/*
 * Computes a new window's position and size within a work area.
 */
#include "host/window/WindowPlacement.h"

#include <algorithm>

namespace host {

WindowPlacement WindowPlacement::Fit(int width, int height, const WindowPlacement& workArea) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (workArea.Width <= 0 || workArea.Height <= 0) return {kOffset, kOffset, width, height};
  const int fittedWidth = std::min(width, workArea.Width);
  const int fittedHeight = std::min(height, workArea.Height);
  // With 1100 wide in a 1120 area, the offset shrinks from 50 to 20; a full-width window gets 0.
  return {workArea.X + std::min(kOffset, workArea.Width - fittedWidth),
          workArea.Y + std::min(kOffset, workArea.Height - fittedHeight), fittedWidth, fittedHeight};
}

}  // namespace host
