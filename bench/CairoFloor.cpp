// The floor of the screen walk's cold start: a bare process that sets fontconfig up, draws a line of
// text with Cairo into a 1280 × 820 surface and writes it as PNG, what any headless renderer pays
// before its first picture.
//   cairo_floor OUT.png
#include <cairo-ft.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: cairo_floor OUT.png\n");
    return 2;
  }
  if (!FcInit()) return 1;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Inter:size=13"));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1280, 820);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 0.12, 0.12, 0.13);
  cairo_paint(cr);
  cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(match ? match : pattern);
  cairo_set_font_face(cr, face);
  cairo_set_font_size(cr, 13);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_move_to(cr, 24, 40);
  cairo_show_text(cr, "Home · Settings · Quotes, bookings and orders");
  const bool written = cairo_surface_write_to_png(surface, argv[1]) == CAIRO_STATUS_SUCCESS;
  cairo_font_face_destroy(face);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return written ? 0 : 1;
}
