/*
 * Paints part of an image scaled into a target rectangle. Draw first describes the call to the
 * canvas's fingerprint, if it is folding one, and paints only when that says the call draws.
 * PaintImagePiece then does the Cairo work with antialiasing off, leaving the context's state as
 * it found it.
 */
#include "tirsane/gfx/ImageTile.h"

#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/detail/CanvasImpl.h"
#include "tirsane/gfx/detail/ImageImpl.h"
#include "tirsane/gfx/detail/ImagePiece.h"

namespace tirsane::gfx {

namespace detail {

void PaintImagePiece(cairo_t* cr, const Image& image, const Rect& source, const Rect& dest,
                     SamplingOptions sampling, uint8_t alpha, bool antialias) {
  Rect s = source.Sorted(), d = dest.Sorted();
  // An empty source would make the scale below divide by zero. Returning before cairo_save keeps
  // save and restore paired.
  if (s.IsEmpty() || d.IsEmpty() || alpha == 0) return;
  cairo_save(cr);
  cairo_translate(cr, d.Left, d.Top);
  // From here one unit is one source pixel: a source 50 wide drawn 100 wide scales by 2, and the
  // rectangle is given as 0 to 50.
  cairo_scale(cr, d.Width() / s.Width(), d.Height() / s.Height());
  cairo_surface_t* pixels = SourceFor(cr, image.Impl().Surface);
  cairo_set_source_surface(cr, pixels, -s.Left, -s.Top);
  cairo_surface_destroy(pixels);  // the pattern holds it
  cairo_pattern_t* pattern = cairo_get_source(cr);
  cairo_pattern_set_filter(pattern, sampling.Filter == FilterMode::Nearest ? CAIRO_FILTER_NEAREST
                                    : sampling.Mipmap == MipmapMode::None  ? CAIRO_FILTER_BILINEAR
                                                                           : CAIRO_FILTER_GOOD);
  // Repeats the border pixels outwards, so filtering at the image's edge does not mix in
  // transparency.
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  cairo_rectangle(cr, 0, 0, s.Width(), s.Height());
  cairo_set_antialias(cr, antialias ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
  if (alpha == 255) {
    cairo_fill(cr);
  } else {
    // cairo_fill takes no alpha, so the rectangle becomes a clip and is painted through;
    // cairo_restore lifts the clip.
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, alpha / 255.0);
  }
  cairo_restore(cr);
}

}  // namespace detail

void ImageTile::Draw(Canvas& canvas, const Image& image, const Rect& source, const Rect& dest,
                     SamplingOptions sampling, uint8_t alpha) {
  // Every argument that affects the result is added; a new parameter must join them, or differing
  // calls would look the same.
  if (auto* print = canvas.Impl().Folding(detail::DrawFingerprint::Call::ImageTile);
      print && !print->Add(image).Add(source).Add(dest).Add(sampling).Word(alpha).Draws())
    return;
  detail::PaintImagePiece(canvas.Impl().Cr, image, source, dest, sampling, alpha, false);
}

}  // namespace tirsane::gfx
