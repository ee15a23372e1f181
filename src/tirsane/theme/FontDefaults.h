#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tirsane/gfx/FontStyle.h"
#include "tirsane/gfx/Typeface.h"

namespace tirsane {

// The user-interface typefaces, each resolved once per process on first use.
class FontDefaults {
 public:
  // Asks for a family in a style; null when the family is not installed.
  using Matcher =
      std::function<std::shared_ptr<gfx::Typeface>(std::string_view family, gfx::FontStyle style)>;

  // In order of preference. Inter is this platform's user-interface font.
  static const std::vector<std::string>& PreferredFamilies();
  // Tried in order for the fixed-pitch face; the first match that is fixed-pitch wins.
  static const std::vector<std::string>& FixedPitchFamilies();

  static std::shared_ptr<gfx::Typeface> Typeface();
  static std::shared_ptr<gfx::Typeface> BoldTypeface();
  // Weight 600.
  static std::shared_ptr<gfx::Typeface> SemiBoldTypeface();
  static std::shared_ptr<gfx::Typeface> ItalicTypeface();
  static std::shared_ptr<gfx::Typeface> BoldItalicTypeface();
  static std::shared_ptr<gfx::Typeface> FixedPitchTypeface();
  // Starts resolving the six typefaces above on pool threads, side by side, and returns at once: the
  // first layout then finds them made or waits on what is still under way. A face that fails to resolve
  // fails again, as before, on the thread that asks for it.
  static void Preload();

  // The first preferred family the matcher answers with that very family (ignoring case), else
  // `fallback`.
  static std::shared_ptr<gfx::Typeface> Resolve(gfx::FontStyle style, const Matcher& match,
                                                std::shared_ptr<gfx::Typeface> fallback);
  // The first fixed-pitch answer over FixedPitchFamilies, else `regular`.
  static std::shared_ptr<gfx::Typeface> ResolveFixedPitch(const Matcher& match,
                                                          std::shared_ptr<gfx::Typeface> regular);
};

}  // namespace tirsane
