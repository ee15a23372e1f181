/*
 * Translates a FontStyle to and from the weight, width and slant properties of a Fontconfig
 * pattern. Both directions share one width table, so a width written by one is read back unchanged
 * by the other.
 */
#include "tirsane/gfx/detail/FontconfigStyle.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace tirsane::gfx::detail {
namespace {

// Ordered from narrowest to widest: a style's Width is the index here plus one, so normal, at
// index 4, is 5.
constexpr double kWidths[] = {FC_WIDTH_ULTRACONDENSED, FC_WIDTH_EXTRACONDENSED, FC_WIDTH_CONDENSED,
                              FC_WIDTH_SEMICONDENSED,  FC_WIDTH_NORMAL,         FC_WIDTH_SEMIEXPANDED,
                              FC_WIDTH_EXPANDED,       FC_WIDTH_EXTRAEXPANDED,  FC_WIDTH_ULTRAEXPANDED};

}  // namespace

// The style passed in supplies the value of each property the pattern lacks.
FontStyle StyleFromPattern(FcPattern* pattern, FontStyle style) {
  double weight = 0;
  if (FcPatternGetDouble(pattern, FC_WEIGHT, 0, &weight) == FcResultMatch) {
    style.Weight = static_cast<int>(std::lround(FcWeightToOpenTypeDouble(weight)));
  } else {
    int w = 0;
    if (FcPatternGetInteger(pattern, FC_WEIGHT, 0, &w) == FcResultMatch) style.Weight = FcWeightToOpenType(w);
  }
  double width = 0;
  int iwidth = 0;
  if (FcPatternGetDouble(pattern, FC_WIDTH, 0, &width) == FcResultMatch ||
      (FcPatternGetInteger(pattern, FC_WIDTH, 0, &iwidth) == FcResultMatch && (width = iwidth, true))) {
    // Picks the closest entry: 80 lies 5 from condensed (75) and 7 from semi-condensed (87),
    // giving Width 3. A tie goes to the narrower one, as min_element keeps the first.
    auto nearest = std::min_element(std::begin(kWidths), std::end(kWidths), [&](double a, double b) {
      return std::abs(a - width) < std::abs(b - width);
    });
    style.Width = static_cast<int>(nearest - std::begin(kWidths)) + 1;
  }
  int slant = 0;
  if (FcPatternGetInteger(pattern, FC_SLANT, 0, &slant) == FcResultMatch) {
    style.Slant = slant == FC_SLANT_ITALIC    ? FontSlant::Italic
                  : slant == FC_SLANT_OBLIQUE ? FontSlant::Oblique
                                              : FontSlant::Upright;
  }
  return style;
}

void AddStyleToPattern(FcPattern* pattern, FontStyle style) {
  FcPatternAddDouble(pattern, FC_WEIGHT, FcWeightFromOpenTypeDouble(std::clamp(style.Weight, 1, 1000)));
  // The clamp keeps the index within the table: Width 0 uses the first entry, 12 the last.
  FcPatternAddDouble(pattern, FC_WIDTH, kWidths[std::clamp(style.Width, 1, 9) - 1]);
  FcPatternAddInteger(pattern, FC_SLANT,
                      style.Slant == FontSlant::Italic    ? FC_SLANT_ITALIC
                      : style.Slant == FontSlant::Oblique ? FC_SLANT_OBLIQUE
                                                          : FC_SLANT_ROMAN);
}

}  // namespace tirsane::gfx::detail
