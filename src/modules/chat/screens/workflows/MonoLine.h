#pragma once

#include <optional>
#include <string>
#include <utility>

#include "tirsane/gfx/Color.h"
#include "tirsane/scene/UiElement.h"

namespace modules::chat {

// One line in the theme's fixed-pitch face, drawn as it is: long text runs past the edge.
class MonoLine : public tirsane::UiElement {
 public:
  const std::string& Text() const { return text_; }
  void SetText(std::string value) { Assign(text_, std::move(value)); }
  float FontSize() const { return fontSize_; }
  void SetFontSize(float value) { Assign(fontSize_, value); }
  // None draws in the theme's Text colour.
  void SetColor(std::optional<tirsane::gfx::Color> value) { Assign(color_, value); }

  void OnDraw(tirsane::gfx::Canvas& canvas) override;

 private:
  std::string text_;
  float fontSize_ = 12;
  std::optional<tirsane::gfx::Color> color_;
};

}  // namespace modules::chat
