/*
 * Hands both lookups to the one shared FontRegistry, which does the matching; nothing is kept
 * here. The true passed by MatchFamilyStyle is fixed, so callers cannot choose it.
 */
#include "tirsane/gfx/FontManager.h"

#include "tirsane/gfx/detail/FontRegistry.h"

namespace tirsane::gfx {

std::shared_ptr<Typeface> FontManager::MatchFamilyStyle(std::string_view family, FontStyle style) {
  return detail::FontRegistry::Instance().Match(family, style, true);
}

std::shared_ptr<Typeface> FontManager::MatchFamilyStyleCharacter(std::string_view family, FontStyle style,
                                                                 char32_t codepoint) {
  return detail::FontRegistry::Instance().MatchCharacter(family, style, codepoint);
}

}  // namespace tirsane::gfx
