#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "tirsane/gfx/Color.h"
#include "tirsane/gfx/Font.h"
#include "tirsane/gfx/Image.h"
#include "tirsane/gfx/Matrix.h"
#include "tirsane/gfx/Paint.h"
#include "tirsane/gfx/Path.h"
#include "tirsane/gfx/Rect.h"
#include "tirsane/gfx/SamplingOptions.h"
#include "tirsane/gfx/TextAlign.h"
#include "tirsane/gfx/TextBlob.h"

namespace tirsane::gfx {

class DrawRecorder;

namespace detail {
class CanvasImpl;
}

// Draws into a Surface. Coordinates pass through the current matrix; the matrix, the clip and open
// layers are saved and restored together. Use it on one thread at a time.
class Canvas {
 public:
  explicit Canvas(std::unique_ptr<detail::CanvasImpl> impl);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // Saves matrix and clip; returns the save count before the call. The count starts at 1.
  int Save();
  // Like Save, and later drawing goes to a transparent layer that Restore composites with `alpha`
  // (0–255). With bounds, the layer is limited to them.
  int SaveLayer(uint8_t alpha);
  int SaveLayer(const Rect& bounds, uint8_t alpha);
  // Does nothing when only the initial state remains.
  void Restore();
  // Restores until SaveCount() is `count` (at least 1).
  void RestoreToCount(int count);
  int SaveCount() const;

  void Translate(float dx, float dy);
  void Scale(float sx, float sy);
  void Scale(float s) { Scale(s, s); }
  // Clockwise on screen.
  void Rotate(float degrees);
  void Concat(const Matrix& matrix);
  void SetMatrix(const Matrix& matrix);
  void ResetMatrix() { SetMatrix(Matrix::Identity()); }
  Matrix TotalMatrix() const;

  // Clips intersect the current clip. Without antialiasing, a pixel is in when its centre is.
  void ClipRect(const Rect& rect, bool antialias = false);
  void ClipRoundRect(const Rect& rect, float rx, float ry, bool antialias = false);
  void ClipPath(const Path& path, bool antialias = false);
  // The clip of a viewport over content that scrolls (rounded when `radius` is positive): what it cuts is
  // scrolled out of view, so a recorder does not count text it cuts as cut.
  void ClipViewport(const Rect& rect, float radius = 0);
  // Takes out of the clip the pixels an opaque fill of `rect` is about to replace, whatever lies under
  // them: those wholly inside it that the clip lets through whole (not its anti-aliased edge). Nothing
  // is taken under a rotation or a skew. Meant for a blurred shape (a shadow) under a surface: its mask
  // is blended unchanged where it is not taken, while a shape the drawing library rasterises cut by
  // the hole, as by any clip, may come out a level different in the odd pixel of its edge.
  void ClipOutCovered(const Rect& rect);
  // The clip's bounds in device pixels (empty when nothing can be drawn).
  Rect DeviceClipBounds() const;

  // Replaces every pixel inside the clip with the colour (no blending).
  void Clear(Color color = Colors::Transparent);
  void DrawRect(const Rect& rect, const Paint& paint);
  void DrawRoundRect(const Rect& rect, float rx, float ry, const Paint& paint);
  void DrawOval(const Rect& oval, const Paint& paint);
  void DrawCircle(float cx, float cy, float radius, const Paint& paint);
  // Angles in degrees, 0 = three o'clock, positive = clockwise. With useCenter, a pie slice.
  void DrawArc(const Rect& oval, float startAngle, float sweepAngle, bool useCenter, const Paint& paint);
  // Always stroked, whatever the paint's style.
  void DrawLine(float x0, float y0, float x1, float y1, const Paint& paint);
  void DrawPath(const Path& path, const Paint& paint);
  // The whole image scaled into `dest`.
  void DrawImage(const Image& image, const Rect& dest, SamplingOptions sampling = {});
  // The `source` part of the image (in image pixels) scaled into `dest`, blended with `alpha` (0–255).
  // Pixels just outside `source` may bleed into its edges when scaled with linear sampling.
  void DrawImageRect(const Image& image, const Rect& source, const Rect& dest, SamplingOptions sampling = {},
                     uint8_t alpha = 255);
  // One line of UTF-8 text with its baseline at y. Text is always filled with the paint's colour or
  // shader; characters the font lacks draw as its missing glyph (fallback is the caller's choice).
  void DrawText(std::string_view text, float x, float y, TextAlign align, const Font& font,
                const Paint& paint);
  void DrawText(std::string_view text, float x, float y, const Font& font, const Paint& paint) {
    DrawText(text, x, y, TextAlign::Left, font, paint);
  }
  // The text's coverage grown by `radius`, filled with the paint: a halo drawn before the text keeps it
  // readable over a busy background. Left-aligned like DrawText.
  void DrawTextHalo(std::string_view text, float x, float y, const Font& font, float radius,
                    const Paint& paint);
  void DrawTextBlob(const TextBlob& blob, float x, float y, const Paint& paint);

  // While set (not owned), every text run, opaque fill and clip is also recorded there; null stops.
  void SetRecorder(DrawRecorder* recorder);
  DrawRecorder* Recorder() const;

  // While a fingerprint is taken, every call that draws, and every change of the matrix or the clip, is
  // folded into one value; with `draw` false nothing reaches the pixels, while the matrix and clip still
  // follow, so what is drawn may ask for them as ever. Two passes with the same fingerprint, begun on
  // canvases of the same size, matrix and saves, leave the same pixels. One at a time.
  void BeginFingerprint(bool draw);
  // The fingerprint since BeginFingerprint; none when something was drawn that it cannot stand for (a
  // surface whose pixels may change, bands drawn on other threads, a save closed that it did not open)
  // or a save it opened is still open.
  std::optional<std::uint64_t> EndFingerprint();
  // Every pixel of the canvas's own target, as premultiplied ARGB words row by row: for a picture drawn
  // once and laid back on later frames. Only while no layer is open and nothing clips (false then, and
  // for a target that is not a plain image); CopyPixelsFrom also refuses pixels of another size, and
  // leaves as they are the whole pixels inside `keep` (in the canvas's coordinates, under a matrix that
  // keeps rectangles upright): a part about to be painted over opaquely.
  bool CopyPixelsTo(std::vector<std::uint32_t>& pixels) const;
  bool CopyPixelsFrom(std::span<const std::uint32_t> pixels, const Rect& keep = {});

  detail::CanvasImpl& Impl() const { return *impl_; }

 private:
  void RecordRun(std::string_view text, const Font& font, const Rect& ink, float x, float y);
  void RecordCover(const Rect& rect, float inset, const Paint& paint);
  void NarrowCutting(const Rect& rect);

  std::unique_ptr<detail::CanvasImpl> impl_;
  bool viewport_ = false;
};

}  // namespace tirsane::gfx
