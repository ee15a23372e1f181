#pragma once

#include "modules/monitor/contracts/FaultLevel.h"
#include "tirsane/scene/UiElement.h"

namespace modules::monitor {

// A level's share as a bar over the theme's surface colour; solid, a block of the level's colour
// whose size the parent chooses. Draws in LevelDot's palette.
class LevelBar : public tirsane::UiElement {
 public:
  FaultLevel Level() const { return level_; }
  void SetLevel(FaultLevel value) { Assign(level_, value); }
  // The filled fraction; drawn clamped to 0..1, and NaN fills nothing.
  double Value() const { return value_; }
  void SetValue(double value) { Assign(value_, value); }
  bool Solid() const { return solid_; }
  void SetSolid(bool value) { Assign(solid_, value); }

  void OnDraw(tirsane::gfx::Canvas& canvas) override;

 private:
  FaultLevel level_ = FaultLevel::Error;
  double value_ = 0;
  bool solid_ = false;
};

}  // namespace modules::monitor
