#include "host/window/WindowFrame.h"

#include "host/window/FrameGuard.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiScene.h"

namespace host {

bool WindowFrame::Render(tirsane::UiScene& scene, FrameGuard& guard, int windowWidth, int windowHeight,
                         int framebufferWidth, int framebufferHeight, float elapsedSeconds,
                         const FrameSizeObserver& onFrameSize,
                         const std::optional<tirsane::gfx::Rect>& area) {
  if (windowWidth <= 0 || windowHeight <= 0 || framebufferWidth <= 0 || framebufferHeight <= 0) return true;
  const bool fresh =
      !surface_ || surface_->Width() != framebufferWidth || surface_->Height() != framebufferHeight;
  if (fresh) {
    surface_.reset();  // the old pixels go before the new ones are allocated
    surface_ = tirsane::gfx::Surface::Create(framebufferWidth, framebufferHeight);
  }
  auto& canvas = surface_->Canvas();
  const int saveCount = canvas.Save();
  // A new surface holds no last frame to draw over.
  if (area && !fresh) canvas.ClipRect(*area);
  canvas.Scale(static_cast<float>(framebufferWidth) / static_cast<float>(windowWidth));
  // The size callback is frame work on every road here (the frame drawn ahead of the loop too): what it
  // starts and awaits comes back to the frame.
  tirsane::FrameContextScope frameContext(scene.Dispatcher());
  if (onFrameSize) onFrameSize(static_cast<float>(windowWidth), static_cast<float>(windowHeight));
  bool rendered = guard.Render(scene, canvas, elapsedSeconds);
  canvas.RestoreToCount(saveCount);
  return rendered;
}

}  // namespace host
