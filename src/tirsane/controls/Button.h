#pragma once

#include <optional>
#include <string>

#include "base/Event.h"
#include "tirsane/controls/ButtonVariant.h"
#include "tirsane/gfx/Color.h"
#include "tirsane/gfx/Font.h"
#include "tirsane/icons/IconGlyph.h"
#include "tirsane/scene/Alignment.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

// The general push button: a visual role, a label and optional leading and trailing glyphs. Enter and
// Space click it while it has focus.
class Button : public UiElement {
 public:
  Button();

  const std::string& Text() const { return text_; }
  void SetText(std::string value) { Assign(text_, std::move(value)); }
  base::Event<> Clicked;
  ButtonVariant Variant() const { return variant_; }
  void SetVariant(ButtonVariant value) { Assign(variant_, value); }
  float FontSize() const { return fontSize_; }
  void SetFontSize(float value) { Assign(fontSize_, value); }
  // With an empty Text the glyph alone forms an icon button.
  IconGlyph Glyph() const { return glyph_; }
  void SetGlyph(IconGlyph value) { Assign(glyph_, value); }
  // Drawn after the label; menu-opening buttons carry ChevronDown.
  IconGlyph TrailingGlyph() const { return trailingGlyph_; }
  void SetTrailingGlyph(IconGlyph value) { Assign(trailingGlyph_, value); }
  // Start, End, else centred.
  Alignment ContentAlignment() const { return contentAlignment_; }
  void SetContentAlignment(Alignment value) { Assign(contentAlignment_, value); }
  // Inset for Start and End alignment, and the side padding of the measured width.
  float ContentPadding() const { return contentPadding_; }
  void SetContentPadding(float value) { Assign(contentPadding_, value); }
  // Take the width the content needs at the standard height of 28.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value) { Assign(autoSize_, value); }
  // None is 16.
  const std::optional<float>& GlyphSize() const { return glyphSize_; }
  void SetGlyphSize(std::optional<float> value) { Assign(glyphSize_, value); }
  // None is 6.
  const std::optional<float>& GlyphGap() const { return glyphGap_; }
  void SetGlyphGap(std::optional<float> value) { Assign(glyphGap_, value); }
  // None is the theme's medium radius; never more than half the height.
  const std::optional<float>& CornerRadius() const { return cornerRadius_; }
  void SetCornerRadius(std::optional<float> value) { Assign(cornerRadius_, value); }
  const std::optional<gfx::Color>& Background() const { return background_; }
  void SetBackground(std::optional<gfx::Color> value) { Assign(background_, value); }
  const std::optional<gfx::Color>& HoverBackground() const { return hoverBackground_; }
  void SetHoverBackground(std::optional<gfx::Color> value) { Assign(hoverBackground_, value); }
  const std::optional<gfx::Color>& PressedBackground() const { return pressedBackground_; }
  void SetPressedBackground(std::optional<gfx::Color> value) { Assign(pressedBackground_, value); }
  // Label and glyph colour.
  const std::optional<gfx::Color>& TextColor() const { return textColor_; }
  void SetTextColor(std::optional<gfx::Color> value) { Assign(textColor_, value); }

  // What dialogs and containers size a button by: content + 2 × padding (+ 16 with a trailing glyph).
  float MeasuredWidth() const;
  // Glyph, gap (only with both glyph and text) and label.
  float ContentWidth(const gfx::Font& font) const;
  float HoverValue() const { return hover_; }
  float PressValue() const { return press_; }

  void Update(float elapsedSeconds) override;
  void Layout() override;
  void OnDraw(gfx::Canvas& canvas) override;
  void OnClick() override;
  bool OnKeyDown(const KeyEvent& e) override;

 private:
  std::string text_;
  ButtonVariant variant_ = ButtonVariant::Primary;
  float fontSize_ = 13;
  IconGlyph glyph_ = IconGlyph::None;
  IconGlyph trailingGlyph_ = IconGlyph::None;
  Alignment contentAlignment_ = Alignment::Center;
  float contentPadding_ = 10;
  bool autoSize_ = false;
  std::optional<float> glyphSize_;
  std::optional<float> glyphGap_;
  std::optional<float> cornerRadius_;
  std::optional<gfx::Color> background_;
  std::optional<gfx::Color> hoverBackground_;
  std::optional<gfx::Color> pressedBackground_;
  std::optional<gfx::Color> textColor_;
  float hover_ = 0;
  float press_ = 0;
};

}  // namespace tirsane
