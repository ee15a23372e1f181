#pragma once

#include <memory>

#include "host/window/WindowLink.h"
#include "tirsane/scene/ICursorService.h"

namespace host {

// The scene's mouse cursor: GLFW's standard shapes over the window.
class SilkCursorService : public tirsane::ICursorService {
 public:
  explicit SilkCursorService(std::shared_ptr<WindowLink> link) : link_(std::move(link)) {}

  void SetCursor(tirsane::CursorType cursor) override;

  // The GLFW standard shape for a cursor kind; the arrow for anything unknown.
  static int ShapeFor(tirsane::CursorType cursor);

 private:
  std::shared_ptr<WindowLink> link_;
  int current_ = 0;  // the GLFW shape last set; none yet
};

}  // namespace host
