#pragma once

#include <memory>
#include <optional>
#include <string>

#include "tirsane/gfx/Color.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {

// A bordered status strip: optional leading content, a text, and the other children aligned right.
class StatusBar : public Panel {
 public:
  StatusBar() { SetCornerRadius(6); }

  const std::string& Text() const { return text_; }
  void SetText(std::string value) { Assign(text_, std::move(value)); }
  // None is TextMuted.
  const std::optional<gfx::Color>& TextColor() const { return textColor_; }
  void SetTextColor(std::optional<gfx::Color> value) { Assign(textColor_, value); }
  float FontSize() const { return fontSize_; }
  void SetFontSize(float value) { Assign(fontSize_, value); }
  float Spacing() const { return spacing_; }
  void SetSpacing(float value) { Assign(spacing_, value); }
  // Pinned to the far left, before the text; replaces the previous one among the children.
  const std::shared_ptr<UiElement>& LeadingContent() const { return leading_; }
  void SetLeadingContent(std::shared_ptr<UiElement> value);
  // Where the text may run, from the last layout.
  float TextLeft() const { return textLeft_; }
  float TextRightLimit() const { return textRight_; }

  void Layout() override;
  void OnDraw(gfx::Canvas& canvas) override;
  gfx::Color ResolveBackground(const ColorTokens& colors) const override;

 private:
  std::string text_;
  std::optional<gfx::Color> textColor_;
  float fontSize_ = 12.5f;
  float spacing_ = 12;
  std::shared_ptr<UiElement> leading_;
  float textLeft_ = 0;
  float textRight_ = 0;
};

}  // namespace tirsane
