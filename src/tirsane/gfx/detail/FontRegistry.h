#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fontconfig/fontconfig.h>

#include "tirsane/gfx/FontStyle.h"

namespace tirsane::gfx {
class Typeface;
}

namespace tirsane::gfx::detail {

// Fontconfig behind the font manager: matching, per-character fallback lists, and one shared Typeface
// per font file and face index.
class FontRegistry {
 public:
  static FontRegistry& Instance();

  std::shared_ptr<Typeface> FromFile(const std::string& path, int index);
  // The best match; with requireFamily, null unless the match is that family (generic names excepted).
  std::shared_ptr<Typeface> Match(std::string_view family, FontStyle style, bool requireFamily);
  std::shared_ptr<Typeface> MatchCharacter(std::string_view family, FontStyle style, char32_t codepoint);
  std::shared_ptr<Typeface> Default();

 private:
  struct Candidate {
    std::string File;
    int Index = 0;
    FcCharSet* Chars = nullptr;
    bool Color = false;
  };
  struct Fallbacks {
    std::vector<Candidate> Fonts;
  };

  FontRegistry();
  FcPattern* MakePattern(std::string_view family, FontStyle style);
  std::shared_ptr<Typeface> FromFileLocked(const std::string& path, int index);
  const Fallbacks& FallbacksFor(std::string_view family, FontStyle style);
  bool FamilyInstalledLocked(std::string_view family);

  std::recursive_mutex mutex_;
  std::mutex defaultMutex_;
  FcConfig* config_ = nullptr;
  std::map<std::pair<std::string, int>, std::shared_ptr<Typeface>> byFile_;
  std::map<std::string, std::unique_ptr<Fallbacks>> fallbacks_;
  std::shared_ptr<Typeface> default_;
  // Every family name of every font, listed once on the first match that needs a family.
  std::vector<std::string> families_;
  bool familiesListed_ = false;
};

}  // namespace tirsane::gfx::detail
