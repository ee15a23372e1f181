#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tirsane/gfx/Color.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

// A count or short text in a pill; without either, a small dot. Sizes itself at its left and top.
class Badge : public UiElement {
 public:
  Badge() { SetIsHitTestVisible(false); }

  // Wins over Count when set.
  const std::optional<std::string>& Text() const { return text_; }
  void SetText(std::optional<std::string> value) { Assign(text_, std::move(value)); }
  std::int32_t Count() const { return count_; }
  void SetCount(std::int32_t value) { Assign(count_, value); }
  float FontSize() const { return fontSize_; }
  void SetFontSize(float value) { Assign(fontSize_, value); }
  // None is Accent.
  const std::optional<gfx::Color>& Background() const { return background_; }
  void SetBackground(std::optional<gfx::Color> value) { Assign(background_, value); }

  // Text, else "99+" from 100, nothing at 0 or below, else the count.
  std::string Content() const;
  void Layout() override;
  void OnDraw(gfx::Canvas& canvas) override;

 private:
  std::optional<std::string> text_;
  std::int32_t count_ = 0;
  float fontSize_ = 11;
  std::optional<gfx::Color> background_;
};

}  // namespace tirsane
