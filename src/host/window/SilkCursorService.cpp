/*
 * Turns the scene's cursor kinds into GLFW standard cursors, creating each on first use and
 * keeping it in the window's link for later changes.
 */
#include "host/window/SilkCursorService.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

namespace host {

using tirsane::CursorType;

int SilkCursorService::ShapeFor(CursorType cursor) {
  switch (cursor) {
    case CursorType::Hand:
      return GLFW_HAND_CURSOR;
    case CursorType::IBeam:
      return GLFW_IBEAM_CURSOR;
    case CursorType::ResizeHorizontal:
      return GLFW_HRESIZE_CURSOR;
    case CursorType::ResizeVertical:
      return GLFW_VRESIZE_CURSOR;
    case CursorType::Crosshair:
      return GLFW_CROSSHAIR_CURSOR;
    default:
      return GLFW_ARROW_CURSOR;
  }
}

void SilkCursorService::SetCursor(CursorType cursor) {
  GLFWwindow* window = link_->Window;
  if (!window) return;
  // Set before the early return below, so a hidden or captured cursor comes back even when its
  // shape has not changed.
  glfwSetInputMode(window, GLFW_CURSOR, GLFW_CURSOR_NORMAL);
  int shape = ShapeFor(cursor);
  if (shape == current_) return;
  // GLFW numbers these shapes consecutively from the arrow, so the arrow takes slot 0 and the hand
  // slot 3.
  auto index = static_cast<std::size_t>(shape - GLFW_ARROW_CURSOR);
  if (!link_->Cursors[index]) link_->Cursors[index] = glfwCreateStandardCursor(shape);
  glfwSetCursor(window, link_->Cursors[index]);
  current_ = shape;
}

}  // namespace host
