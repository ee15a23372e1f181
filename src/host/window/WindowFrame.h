#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "tirsane/gfx/Rect.h"
#include "tirsane/gfx/Surface.h"

namespace tirsane {
class UiScene;
}

namespace host {

class FrameGuard;

// The drawing half of a window frame: the backing surface at framebuffer size, kept across frames and
// reallocated only when the framebuffer's size changes, into which the scene renders in logical pixels
// scaled to physical ones.
class WindowFrame {
 public:
  using FrameSizeObserver = std::function<void(float width, float height)>;

  // Clears to the theme's background, scales by framebuffer width over window width, tells the
  // observer the logical size, then renders the scene through the guard. False when the guard caught a
  // fault; nothing is drawn (and true returned) while either size is empty, as when minimised. With an
  // area (framebuffer pixels) the scene draws inside it only, over the last frame's picture.
  bool Render(tirsane::UiScene& scene, FrameGuard& guard, int windowWidth, int windowHeight,
              int framebufferWidth, int framebufferHeight, float elapsedSeconds,
              const FrameSizeObserver& onFrameSize,
              const std::optional<tirsane::gfx::Rect>& area = std::nullopt);

  // The surface of the last frame; null before the first.
  tirsane::gfx::Surface* Surface() const { return surface_.get(); }

 private:
  std::unique_ptr<tirsane::gfx::Surface> surface_;
};

}  // namespace host
