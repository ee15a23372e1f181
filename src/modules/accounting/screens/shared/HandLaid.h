#pragma once

#include <memory>
#include <string>

#include "tirsane/controls/ButtonVariant.h"
#include "tirsane/gfx/Rect.h"

namespace tirsane {
class Button;
class TextBlock;
class UiElement;
}  // namespace tirsane

namespace modules::accounting {

// What the accounting pages that lay themselves out by hand share: their texts and buttons made one
// way, and a hidden control that takes no room.
class HandLaid {
 public:
  static std::shared_ptr<tirsane::TextBlock> Text(std::string text, float size, bool bold = false);
  static std::shared_ptr<tirsane::Button> Button(std::string text, tirsane::ButtonVariant variant);
  // A subtle button whose text starts at its left edge: one line of a list the page draws itself.
  static std::shared_ptr<tirsane::Button> Row(std::string text, tirsane::ButtonVariant variant);
  static void Shown(tirsane::UiElement& element, const tirsane::gfx::Rect& rect);
  static void Hidden(tirsane::UiElement& element);
};

}  // namespace modules::accounting
