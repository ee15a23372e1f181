#pragma once

#include <optional>

#include "tirsane/controls/OutlinedShape.h"
#include "tirsane/gfx/Color.h"

namespace tirsane {

// A filled and outlined (rounded) rectangle over its bounds.
class Rectangle : public OutlinedShape {
 public:
  Rectangle() : OutlinedShape(1) {}

  float CornerRadius() const { return cornerRadius_; }
  void SetCornerRadius(float value) { Assign(cornerRadius_, value); }

  void OnDraw(gfx::Canvas& canvas) override;

 private:
  float cornerRadius_ = 0;
};

}  // namespace tirsane
