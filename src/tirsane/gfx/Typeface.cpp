/*
 * Answers for a face from its TypefaceImpl, finds installed and file fonts through the one
 * FontRegistry, and keeps looked-up glyphs in a table of atomic slots in front of HarfBuzz.
 */
#include "tirsane/gfx/Typeface.h"

#include "tirsane/gfx/detail/FontRegistry.h"
#include "tirsane/gfx/detail/TypefaceImpl.h"

namespace tirsane::gfx {

Typeface::Typeface(std::unique_ptr<detail::TypefaceImpl> impl) : impl_(std::move(impl)) {}
Typeface::~Typeface() = default;

std::shared_ptr<Typeface> Typeface::Default() {
  return detail::FontRegistry::Instance().Default();
}

std::shared_ptr<Typeface> Typeface::FromFamilyName(std::string_view family, FontStyle style) {
  auto typeface = detail::FontRegistry::Instance().Match(family, style, false);
  return typeface ? typeface : Default();
}

std::shared_ptr<Typeface> Typeface::FromFile(const std::string& path, int index) {
  return detail::FontRegistry::Instance().FromFile(path, index);
}

// Goes round the registry: each call makes a new object, so two typefaces from the same bytes are
// not identical.
std::shared_ptr<Typeface> Typeface::FromData(std::span<const uint8_t> data, int index) {
  return std::make_shared<Typeface>(detail::TypefaceImpl::OpenData(data, index));
}

const std::string& Typeface::FamilyName() const {
  return impl_->Family;
}
FontStyle Typeface::Style() const {
  return impl_->Style;
}
bool Typeface::IsFixedPitch() const {
  return impl_->FixedPitch;
}
bool Typeface::HasColorGlyphs() const {
  return impl_->HasColor;
}
int Typeface::UnitsPerEm() const {
  return impl_->UnitsPerEm;
}
uint32_t Typeface::UniqueId() const {
  return impl_->Id;
}

uint32_t Typeface::GetGlyph(char32_t codepoint) const {
  const bool kept = codepoint <= 0x10FFFF;
  // The added one keeps a slot holding zero from passing for code point 0.
  const std::uint64_t tag = static_cast<std::uint64_t>(codepoint) + 1;
  std::atomic<std::uint64_t>& slot = impl_->GlyphSlots[codepoint % detail::TypefaceImpl::GlyphSlotCount];
  // Code points with the same remainder share a slot and overwrite each other; the tag tells whose
  // glyph it holds.
  if (kept) {
    const std::uint64_t held = slot.load(std::memory_order_relaxed);
    if ((held >> 32) == tag) return static_cast<uint32_t>(held);
  }
  hb_codepoint_t glyph = 0;
  // HarfBuzz reads the cmap without touching FreeType, so this needs no lock.
  if (!hb_font_get_nominal_glyph(impl_->HbFont, codepoint, &glyph)) glyph = 0;
  // Tag and glyph share one atomic word, so relaxed order is enough: no reader can pair one's tag
  // with another's glyph. Code point 0x41 with glyph 36 is stored as 0x42 above, 36 below. A
  // missing glyph is kept too, as 0.
  if (kept) slot.store(tag << 32 | glyph, std::memory_order_relaxed);
  return glyph;
}

}  // namespace tirsane::gfx
