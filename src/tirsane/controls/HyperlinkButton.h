#pragma once

#include <optional>
#include <string>

#include "base/Event.h"
#include "tirsane/gfx/Color.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

// A text link that sizes itself to its text and underlines while hovered. Enter and Space follow it
// while it has focus.
class HyperlinkButton : public UiElement {
 public:
  HyperlinkButton();

  const std::string& Text() const { return text_; }
  void SetText(std::string value) { Assign(text_, std::move(value)); }
  base::Event<> Clicked;
  float FontSize() const { return fontSize_; }
  void SetFontSize(float value) { Assign(fontSize_, value); }
  bool HoverUnderline() const { return hoverUnderline_; }
  void SetHoverUnderline(bool value) { Assign(hoverUnderline_, value); }
  // None is Accent.
  const std::optional<gfx::Color>& Color() const { return color_; }
  void SetColor(std::optional<gfx::Color> value) { Assign(color_, value); }
  const std::optional<gfx::Color>& HoverColor() const { return hoverColor_; }
  void SetHoverColor(std::optional<gfx::Color> value) { Assign(hoverColor_, value); }
  float HoverValue() const { return hover_; }

  void Update(float elapsedSeconds) override;
  void Layout() override;
  void OnDraw(gfx::Canvas& canvas) override;
  void OnClick() override;
  bool OnKeyDown(const KeyEvent& e) override;

 private:
  std::string text_;
  float fontSize_ = 13;
  bool hoverUnderline_ = true;
  std::optional<gfx::Color> color_;
  std::optional<gfx::Color> hoverColor_;
  float hover_ = 0;
};

}  // namespace tirsane
