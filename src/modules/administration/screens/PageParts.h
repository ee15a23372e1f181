#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "tirsane/controls/Button.h"
#include "tirsane/controls/ButtonVariant.h"
#include "tirsane/gfx/Rect.h"
#include "tirsane/icons/IconGlyph.h"
#include "tirsane/icons/IconGlyphNames.h"
#include "tirsane/scene/UiElement.h"

namespace modules::administration::page_parts {

// The glyph of an icon-table name; None for a name the table lacks.
inline tirsane::IconGlyph Glyph(std::string_view name) {
  auto glyph = tirsane::IconGlyph::None;
  if (!tirsane::IconGlyphNames::TryParse(name, glyph)) glyph = tirsane::IconGlyph::None;
  return glyph;
}

// Asks for a fixed size in logical pixels: a size set before layout is the element's request.
template <class T>
std::shared_ptr<T> Sized(std::shared_ptr<T> element, float width, float height) {
  element->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, width, height));
  return element;
}

inline std::shared_ptr<tirsane::Button> MakeButton(std::string text, std::string_view glyph,
                                                   tirsane::ButtonVariant variant, float width) {
  auto button = Sized(std::make_shared<tirsane::Button>(), width, 28);
  button->SetText(std::move(text));
  button->SetGlyph(glyph.empty() ? tirsane::IconGlyph::None : Glyph(glyph));
  button->SetVariant(variant);
  return button;
}

}  // namespace modules::administration::page_parts
