/*
 * Holds the settings and input state of a chip whose size follows from its content: Layout
 * overwrites the given width and height with MeasuredWidth and the pill height, and keeps the left
 * and top. Colours left unset come from the current theme at drawing time. A click ends in either
 * Removed or the Clicked callback, never both.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/Event.h"
#include "tirsane/gfx/Color.h"
#include "tirsane/icons/IconGlyph.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

// A rounded label with an optional leading glyph and an optional ✕ that removes it.
class Chip : public UiElement {
 public:
  const std::string& Text() const { return text_; }
  void SetText(std::string value) { Assign(text_, std::move(value)); }
  IconGlyph Glyph() const { return glyph_; }
  void SetGlyph(IconGlyph value) { Assign(glyph_, value); }
  float FontSize() const { return fontSize_; }
  void SetFontSize(float value) { Assign(fontSize_, value); }
  float PillHeight() const { return pillHeight_; }
  void SetPillHeight(float value) { Assign(pillHeight_, value); }
  float PaddingX() const { return paddingX_; }
  // Applied at both ends; it also shifts the ✕ and its press zone.
  void SetPaddingX(float value) { Assign(paddingX_, value); }
  bool IsRemovable() const { return isRemovable_; }
  void SetIsRemovable(bool value) { Assign(isRemovable_, value); }
  // Off draws only the outline.
  bool Filled() const { return filled_; }
  void SetFilled(bool value) { Assign(filled_, value); }
  const std::optional<gfx::Color>& BorderColor() const { return borderColor_; }
  // None takes the theme's Border. A disabled chip ignores this and uses the theme's disabled
  // border.
  void SetBorderColor(std::optional<gfx::Color> value) { Assign(borderColor_, value); }
  const std::optional<gfx::Color>& TextColor() const { return textColor_; }
  // Colours the text and the leading glyph while enabled; the ✕ keeps its own theme colour.
  void SetTextColor(std::optional<gfx::Color> value) { Assign(textColor_, value); }
  // Called on a click outside the remove zone.
  const std::function<void()>& Clicked() const { return clicked_; }
  void SetClicked(std::function<void()> value) { Assign(clicked_, std::move(value)); }
  // Raised on a click whose press began on the ✕.
  base::Event<> Removed;

  // Depends on the current theme's font as well as the settings, so the result can change with the
  // theme.
  float MeasuredWidth() const;
  // Computed from Bounds, so it is meaningful once the chip has been laid out.
  float RemoveZoneLeft() const;
  float HoverValue() const { return hover_; }

  void Update(float elapsedSeconds) override;
  void Layout() override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnClick() override;
  void OnDraw(gfx::Canvas& canvas) override;

 private:
  std::string text_;
  IconGlyph glyph_ = IconGlyph::None;
  float fontSize_ = 13;
  float pillHeight_ = 28;
  float paddingX_ = 12;
  bool isRemovable_ = false;
  bool filled_ = true;
  std::optional<gfx::Color> borderColor_;
  std::optional<gfx::Color> textColor_;
  std::function<void()> clicked_;
  // Blend weight from the plain fill towards the hover fill; it has no effect when filled_ is off.
  float hover_ = 0;
  // Rewritten at each press and read by OnClick, which is given no position of its own.
  bool pressInRemoveZone_ = false;
};

}  // namespace tirsane
