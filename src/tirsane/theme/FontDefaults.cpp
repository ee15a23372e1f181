/*
 * Finds the six user-interface typefaces and keeps each in a function-local static, so the first
 * call does the search and later calls return the same pointer. The five styled faces go through
 * ResolveStyle and Resolve; the fixed-pitch one has its own search and falls back to the regular
 * face. Preload merely calls the same getters on pool threads: C++ makes a second caller of a
 * static still being initialised wait for the first.
 */
#include "tirsane/theme/FontDefaults.h"

#include <array>
#include <exception>

#include "base/Text.h"
#include "base/ThreadPool.h"
#include "tirsane/gfx/FontManager.h"

namespace tirsane {

namespace {

std::shared_ptr<gfx::Typeface> SystemMatch(std::string_view family, gfx::FontStyle style) {
  return gfx::FontManager::MatchFamilyStyle(family, style);
}

std::shared_ptr<gfx::Typeface> ResolveStyle(gfx::FontStyle style) {
  // The default is asked for only when no preferred family answers: styles resolving side by side then
  // do not all wait on its match first.
  auto face = FontDefaults::Resolve(style, SystemMatch, nullptr);
  // The default takes no style, so a bold or italic request that ends here gets the same face as a
  // regular one.
  return face ? face : gfx::Typeface::Default();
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
    // A font system may answer with a substitute for a family it lacks. If "Segoe UI" came back as
    // some other family, the name check would reject it and the loop would go on to "Inter".
    if (face && base::EqualsOrdinalIgnoreCase(face->FamilyName(), family)) return face;
  }
  return fallback;
}

std::shared_ptr<gfx::Typeface> FontDefaults::ResolveFixedPitch(const Matcher& match,
                                                               std::shared_ptr<gfx::Typeface> regular) {
  for (const auto& family : FixedPitchFamilies()) {
    auto face = match(family, gfx::FontStyle::Normal());
    // The name is not compared here, only the pitch, so a generic name such as "monospace" may
    // answer with a face called something else.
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
  // Needs the regular face first, so this call may wait for Typeface(). The dependency must stay
  // one-way: a static whose initialiser re-enters itself is undefined behaviour.
  static const auto face = ResolveFixedPitch(SystemMatch, Typeface());
  return face;
}

void FontDefaults::Preload() {
  using Resolver = std::shared_ptr<gfx::Typeface> (*)();
  static constexpr std::array<Resolver, 6> resolvers{
      &FontDefaults::Typeface,       &FontDefaults::BoldTypeface,       &FontDefaults::SemiBoldTypeface,
      &FontDefaults::ItalicTypeface, &FontDefaults::BoldItalicTypeface, &FontDefaults::FixedPitchTypeface};
  for (Resolver resolve : resolvers) {
    base::ThreadPool::QueueUserWorkItem([resolve] {
      try {
        // When an initialiser throws, C++ leaves the static uninitialised, which is what makes the
        // later retry possible.
        resolve();
      } catch (...) {
        // Left unresolved: whoever asks next resolves it again and meets the failure there.
      }
    });
  }
}

}  // namespace tirsane
