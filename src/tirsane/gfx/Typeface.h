#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tirsane/gfx/FontStyle.h"

namespace tirsane::gfx {

namespace detail {
class TypefaceImpl;
}

// One face of one font file. Typefaces found through the font manager are shared: asking twice for the
// same file gives the same object, so typefaces compare by identity.
class Typeface {
 public:
  explicit Typeface(std::unique_ptr<detail::TypefaceImpl> impl);
  ~Typeface();
  Typeface(const Typeface&) = delete;
  Typeface& operator=(const Typeface&) = delete;

  // The UI typeface: Inter when it is installed, else the system's sans-serif.
  static std::shared_ptr<Typeface> Default();
  // The closest installed match for the family and style; never null (the default when nothing is close).
  static std::shared_ptr<Typeface> FromFamilyName(std::string_view family, FontStyle style = {});
  // Throws base::IOException when the file is missing or not a font.
  static std::shared_ptr<Typeface> FromFile(const std::string& path, int index = 0);
  // A font held in memory (an embedded resource). Throws base::ArgumentException when it is not a font.
  static std::shared_ptr<Typeface> FromData(std::span<const uint8_t> data, int index = 0);

  const std::string& FamilyName() const;
  FontStyle Style() const;
  bool IsFixedPitch() const;
  // Colour glyphs (emoji bitmaps), drawn in their own colours.
  bool HasColorGlyphs() const;
  int UnitsPerEm() const;
  // Distinct per typeface for the life of the process.
  uint32_t UniqueId() const;
  // The glyph for a code point, 0 when the typeface has none.
  uint32_t GetGlyph(char32_t codepoint) const;
  bool ContainsGlyph(char32_t codepoint) const { return GetGlyph(codepoint) != 0; }

  detail::TypefaceImpl& Impl() const { return *impl_; }

 private:
  std::unique_ptr<detail::TypefaceImpl> impl_;
};

}  // namespace tirsane::gfx
