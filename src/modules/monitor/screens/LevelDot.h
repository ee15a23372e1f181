#pragma once

#include <string>

#include "modules/monitor/contracts/FaultLevel.h"
#include "tirsane/gfx/Color.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {
struct ColorTokens;
}

namespace modules::monitor {

// A level's coloured dot, with an optional label to its right. Draws with the current theme.
class LevelDot : public tirsane::UiElement {
 public:
  const std::string& Label() const { return label_; }
  void SetLabel(std::string value) { Assign(label_, std::move(value)); }
  FaultLevel Level() const { return level_; }
  void SetLevel(FaultLevel value) { Assign(level_, value); }
  float FontSize() const { return fontSize_; }
  void SetFontSize(float value) { Assign(fontSize_, value); }

  // The overview's level palette, shared by the dot and the bar. An unnamed level reads as Warning.
  static tirsane::gfx::Color ColorFor(FaultLevel level, const tirsane::ColorTokens& colors);

  void OnDraw(tirsane::gfx::Canvas& canvas) override;

 private:
  std::string label_;
  FaultLevel level_ = FaultLevel::Warning;
  float fontSize_ = 12.5f;
};

}  // namespace modules::monitor
