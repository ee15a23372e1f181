#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tirsane/gfx/Color.h"
#include "tirsane/gfx/Font.h"
#include "tirsane/gfx/Size.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

// One line of plain text, elided to the element's width, drawn through GlyphFallback. Pointer input
// passes through it to what it stands on (a card, a row), unless it has a tooltip to show.
class Label : public UiElement {
 public:
  const std::string& Text() const { return text_; }
  void SetText(std::string value) { Assign(text_, std::move(value)); }
  float FontSize() const { return fontSize_; }
  void SetFontSize(float value) { Assign(fontSize_, value); }
  // Extra pixels between user-perceived characters; 0 or less is normal spacing.
  float Tracking() const { return tracking_; }
  void SetTracking(float value) { Assign(tracking_, value); }
  bool Bold() const { return bold_; }
  void SetBold(bool value) { Assign(bold_, value); }
  // The theme's fixed-pitch face, for identifiers and codes; wins over Bold.
  bool FixedPitch() const { return fixedPitch_; }
  void SetFixedPitch(bool value) { Assign(fixedPitch_, value); }
  // Takes the measured text size as the element's size.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value) { Assign(autoSize_, value); }
  // None draws in the theme's Text colour.
  const std::optional<gfx::Color>& Color() const { return color_; }
  void SetColor(std::optional<gfx::Color> value) { Assign(color_, value); }

  void Layout() override;
  void OnDraw(gfx::Canvas& canvas) override;
  bool HitTest(gfx::Point point) const override;
  // Width of the text in the primary face (plus tracking) and the font's line height.
  gfx::Size Measure() const;

 private:
  // What the text was last elided to, and for what: a label is drawn every frame, and elision
  // measures it character by character.
  struct Fitted {
    std::string Text;
    std::uint32_t Typeface = 0;
    float Size = 0;
    float Width = 0;
    std::optional<std::string> Line;
  };

  gfx::Font MakeFont() const;
  // The text elided to `width` in `font`; none when not even an ellipsis fits.
  const std::optional<std::string>& FittedLine(const gfx::Font& font, float width);

  std::string text_;
  float fontSize_ = 13;
  float tracking_ = 0;
  bool bold_ = false;
  bool fixedPitch_ = false;
  bool autoSize_ = false;
  std::optional<gfx::Color> color_;
  std::optional<Fitted> fitted_;
};

}  // namespace tirsane
