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
  hb_codepoint_t glyph = 0;
  // HarfBuzz reads the cmap without touching FreeType, so this needs no lock.
  return hb_font_get_nominal_glyph(impl_->HbFont, codepoint, &glyph) ? glyph : 0;
}

}  // namespace tirsane::gfx
