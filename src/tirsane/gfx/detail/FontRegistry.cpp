#include "tirsane/gfx/detail/FontRegistry.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "base/Exceptions.h"
#include "base/Text.h"
#include "tirsane/gfx/Typeface.h"
#include "tirsane/gfx/detail/FontconfigStyle.h"
#include "tirsane/gfx/detail/TypefaceImpl.h"

namespace tirsane::gfx::detail {
namespace {

constexpr std::array<std::string_view, 9> kGenericFamilies = {
    "sans-serif", "serif", "monospace", "cursive", "fantasy", "system-ui", "emoji", "math", "sans"};
constexpr const char* kEmojiFamily = "Noto Color Emoji";

// Pictographs and the joiners and selectors inside emoji sequences: these prefer a colour emoji font
// even where a text font also has a glyph.
bool IsEmoji(char32_t c) {
  return (c >= 0x1F000 && c <= 0x1FAFF) || c == 0x200D || c == 0xFE0F || c == 0x20E3 ||
         (c >= 0xE0020 && c <= 0xE007F);
}

}  // namespace

FontRegistry& FontRegistry::Instance() {
  static auto* instance = new FontRegistry();
  return *instance;
}

FontRegistry::FontRegistry() {
  // Honours FONTCONFIG_FILE, which the tests use to pin their fonts.
  config_ = FcInitLoadConfigAndFonts();
  if (!config_) throw base::InvalidOperationException("Fontconfig could not load its configuration.");
}

std::shared_ptr<Typeface> FontRegistry::FromFile(const std::string& path, int index) {
  auto key = std::make_pair(path, index);
  {
    std::lock_guard lock(mutex_);
    auto it = byFile_.find(key);
    if (it != byFile_.end()) return it->second;
  }
  // Opened outside the lock so that threads resolving different fonts do it side by side (FreeType's
  // own lock still guards the face's creation). Two threads opening one file keep the first's typeface.
  auto typeface = std::make_shared<Typeface>(TypefaceImpl::OpenFile(path, index));
  std::lock_guard lock(mutex_);
  return byFile_.emplace(std::move(key), std::move(typeface)).first->second;
}

std::shared_ptr<Typeface> FontRegistry::FromFileLocked(const std::string& path, int index) {
  auto key = std::make_pair(path, index);
  auto it = byFile_.find(key);
  if (it != byFile_.end()) return it->second;
  auto typeface = std::make_shared<Typeface>(TypefaceImpl::OpenFile(path, index));
  byFile_.emplace(std::move(key), typeface);
  return typeface;
}

FcPattern* FontRegistry::MakePattern(std::string_view family, FontStyle style) {
  FcPattern* pattern = FcPatternCreate();
  std::string name(family);
  if (!name.empty()) FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
  AddStyleToPattern(pattern, style);
  FcConfigSubstitute(config_, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  return pattern;
}

bool FontRegistry::FamilyInstalledLocked(std::string_view family) {
  if (!familiesListed_) {
    FcPattern* any = FcPatternCreate();
    FcObjectSet* names = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* set = FcFontList(config_, any, names);
    for (int i = 0; set && i < set->nfont; ++i) {
      FcChar8* name = nullptr;
      for (int n = 0; FcPatternGetString(set->fonts[i], FC_FAMILY, n, &name) == FcResultMatch; ++n)
        families_.emplace_back(reinterpret_cast<const char*>(name));
    }
    if (set) FcFontSetDestroy(set);
    FcObjectSetDestroy(names);
    FcPatternDestroy(any);
    familiesListed_ = true;
  }
  return std::any_of(families_.begin(), families_.end(),
                     [&](const std::string& name) { return base::EqualsOrdinalIgnoreCase(name, family); });
}

std::shared_ptr<Typeface> FontRegistry::Match(std::string_view family, FontStyle style, bool requireFamily) {
  bool accepted = !requireFamily ||
                  std::any_of(kGenericFamilies.begin(), kGenericFamilies.end(),
                              [&](std::string_view g) { return base::EqualsOrdinalIgnoreCase(g, family); });
  // The match carries the family names of the font it found: where no font carries the name, what is
  // found is another family, to be refused. The theme asks for several families that are seldom there.
  if (!accepted) {
    std::lock_guard lock(mutex_);
    if (!FamilyInstalledLocked(family)) return nullptr;
  }
  FcPattern* pattern = MakePattern(family, style);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config_, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return nullptr;
  FcChar8* name = nullptr;
  for (int i = 0; !accepted && FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    accepted = base::EqualsOrdinalIgnoreCase(reinterpret_cast<const char*>(name), family);
  }
  FcChar8* file = nullptr;
  int index = 0;
  std::shared_ptr<Typeface> typeface;
  if (accepted && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    try {
      typeface = FromFile(reinterpret_cast<const char*>(file), index);
    } catch (const base::IOException&) {
      // A font listed in fontconfig's cache but gone from disk counts as no match.
    }
  }
  FcPatternDestroy(match);
  return typeface;
}

const FontRegistry::Fallbacks& FontRegistry::FallbacksFor(std::string_view family, FontStyle style) {
  std::string key =
      fmt::format("{}\n{}\n{}\n{}", family, style.Weight, style.Width, static_cast<int>(style.Slant));
  auto it = fallbacks_.find(key);
  if (it != fallbacks_.end()) return *it->second;
  auto list = std::make_unique<Fallbacks>();
  FcPattern* pattern = MakePattern(family, style);
  FcResult result = FcResultNoMatch;
  // Sorted by closeness to the family and style; trimming drops fonts that add no new characters.
  FcFontSet* set = FcFontSort(config_, pattern, FcTrue, nullptr, &result);
  FcPatternDestroy(pattern);
  for (int i = 0; set && i < set->nfont; ++i) {
    FcPattern* font = set->fonts[i];
    FcChar8* file = nullptr;
    FcCharSet* chars = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch ||
        FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch) {
      continue;
    }
    Candidate c;
    c.File = reinterpret_cast<const char*>(file);
    FcPatternGetInteger(font, FC_INDEX, 0, &c.Index);
    c.Chars = FcCharSetCopy(chars);
    FcBool color = FcFalse;
    c.Color = FcPatternGetBool(font, FC_COLOR, 0, &color) == FcResultMatch && color;
    list->Fonts.push_back(std::move(c));
  }
  if (set) FcFontSetDestroy(set);
  return *fallbacks_.emplace(std::move(key), std::move(list)).first->second;
}

std::shared_ptr<Typeface> FontRegistry::MatchCharacter(std::string_view family, FontStyle style,
                                                       char32_t codepoint) {
  std::lock_guard lock(mutex_);
  auto open = [&](const Candidate& c) -> std::shared_ptr<Typeface> {
    try {
      return FromFileLocked(c.File, c.Index);
    } catch (const base::IOException&) {
      return nullptr;
    }
  };
  if (IsEmoji(codepoint)) {
    for (const Candidate& c : FallbacksFor(kEmojiFamily, style).Fonts) {
      if (c.Color && FcCharSetHasChar(c.Chars, codepoint)) {
        if (auto t = open(c)) return t;
      }
    }
  }
  for (const Candidate& c : FallbacksFor(family, style).Fonts) {
    if (FcCharSetHasChar(c.Chars, codepoint)) {
      if (auto t = open(c)) return t;
    }
  }
  return nullptr;
}

std::shared_ptr<Typeface> FontRegistry::Default() {
  // Its own lock, not the registry's: threads that all need the default wait for one match of it,
  // while matches of other fonts go on.
  std::lock_guard resolving(defaultMutex_);
  {
    std::lock_guard lock(mutex_);
    if (default_) return default_;
  }
  auto found = Match("Inter", FontStyle{}, true);
  if (!found) found = Match("sans-serif", FontStyle{}, false);
  if (!found) throw base::InvalidOperationException("No font is installed.");
  std::lock_guard lock(mutex_);
  default_ = std::move(found);
  return default_;
}

}  // namespace tirsane::gfx::detail
