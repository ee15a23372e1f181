#include "tirsane/theme/FontDefaults.h"

#include "base/Text.h"
#include "tirsane/gfx/FontManager.h"

namespace tirsane {

namespace {

std::shared_ptr<gfx::Typeface> SystemMatch(std::string_view family, gfx::FontStyle style) {
  return gfx::FontManager::MatchFamilyStyle(family, style);
}

std::shared_ptr<gfx::Typeface> ResolveStyle(gfx::FontStyle style) {
  return FontDefaults::Resolve(style, SystemMatch, gfx::Typeface::Default());
}

}  // namespace

const std::vector<std::string>& FontDefaults::PreferredFamilies() {
  static const std::vector<std::string> families{"Segoe UI Variable Text", "Segoe UI", "Inter"};
  return families;
}

const std::vector<std::string>& FontDefaults::FixedPitchFamilies() {
  static const std::vector<std::string> families{
      "Menlo",           "Consolas",       "Cascadia Mono", "Cascadia Code", "DejaVu Sans Mono",
      "Liberation Mono", "Noto Sans Mono", "Ubuntu Mono",   "monospace",     "Courier New"};
  return families;
}

std::shared_ptr<gfx::Typeface> FontDefaults::Resolve(gfx::FontStyle style, const Matcher& match,
                                                     std::shared_ptr<gfx::Typeface> fallback) {
  for (const auto& family : PreferredFamilies()) {
    auto face = match(family, style);
    if (face && base::EqualsOrdinalIgnoreCase(face->FamilyName(), family)) return face;
  }
  return fallback;
}

std::shared_ptr<gfx::Typeface> FontDefaults::ResolveFixedPitch(const Matcher& match,
                                                               std::shared_ptr<gfx::Typeface> regular) {
  for (const auto& family : FixedPitchFamilies()) {
    auto face = match(family, gfx::FontStyle::Normal());
    if (face && face->IsFixedPitch()) return face;
  }
  return regular;
}

std::shared_ptr<gfx::Typeface> FontDefaults::Typeface() {
  static const auto face = ResolveStyle(gfx::FontStyle::Normal());
  return face;
}

std::shared_ptr<gfx::Typeface> FontDefaults::BoldTypeface() {
  static const auto face = ResolveStyle(gfx::FontStyle::Bold());
  return face;
}

std::shared_ptr<gfx::Typeface> FontDefaults::SemiBoldTypeface() {
  static const auto face = ResolveStyle({600, 5, gfx::FontSlant::Upright});
  return face;
}

std::shared_ptr<gfx::Typeface> FontDefaults::ItalicTypeface() {
  static const auto face = ResolveStyle(gfx::FontStyle::Italic());
  return face;
}

std::shared_ptr<gfx::Typeface> FontDefaults::BoldItalicTypeface() {
  static const auto face = ResolveStyle(gfx::FontStyle::BoldItalic());
  return face;
}

std::shared_ptr<gfx::Typeface> FontDefaults::FixedPitchTypeface() {
  static const auto face = ResolveFixedPitch(SystemMatch, Typeface());
  return face;
}

}  // namespace tirsane
