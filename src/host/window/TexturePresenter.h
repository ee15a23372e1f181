#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "tirsane/gfx/Rect.h"
#include "tirsane/gfx/Surface.h"

namespace host {

struct GlFunctions;

// Draws the canvas layer's pixels into the current OpenGL context's default framebuffer: the surface
// is uploaded into one texture, reallocated only when its size changes, and drawn as one quad, pixel
// for pixel. Needs a current OpenGL 3.3 core context for its whole life.
class TexturePresenter {
 public:
  TexturePresenter();
  ~TexturePresenter();
  TexturePresenter(const TexturePresenter&) = delete;
  TexturePresenter& operator=(const TexturePresenter&) = delete;

  // Uploads the pixels and draws them over the whole framebuffer of that size. With an area (whole
  // pixels, inside the picture) only that part is uploaded: the rest of the last frame's stands.
  void Present(const tirsane::gfx::Surface::PixelView& pixels, int framebufferWidth, int framebufferHeight,
               const std::optional<tirsane::gfx::Rect>& area = std::nullopt);
  // Uploads the area's pixels and draws that area alone into the back buffer, whatever the rest of it
  // holds: for a window that then shows the area alone. A picture of another size is presented whole.
  void PresentArea(const tirsane::gfx::Surface::PixelView& pixels, int framebufferWidth,
                   int framebufferHeight, const tirsane::gfx::Rect& area);

  // Allocates the texture for frames of this size and draws it once into the back buffer, waiting
  // until drawn: the renderer compiles its program for that texture and state on its first draw, which
  // is then done before the first frame comes. The back buffer's pixels are left undefined.
  void Prepare(int framebufferWidth, int framebufferHeight);

  // The back buffer's pixels as premultiplied ARGB words, top row first.
  static std::vector<std::uint32_t> ReadFramebuffer(int width, int height);

 private:
  // Binds the window's framebuffer at that size, nothing clipping it.
  void Begin(int framebufferWidth, int framebufferHeight);
  void Upload(const tirsane::gfx::Surface::PixelView& pixels, const std::optional<tirsane::gfx::Rect>& area);
  void AllocateTexture(int width, int height, const void* pixels);
  void Draw();

  // Resolved in the context the presenter is made in.
  std::unique_ptr<const GlFunctions> gl_;
  unsigned int program_ = 0;
  unsigned int vertexArray_ = 0;
  unsigned int texture_ = 0;
  int textureWidth_ = 0;
  int textureHeight_ = 0;
  int imageUniform_ = -1;
};

}  // namespace host
