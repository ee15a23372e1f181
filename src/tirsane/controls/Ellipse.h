#pragma once

#include <optional>

#include "tirsane/controls/OutlinedShape.h"
#include "tirsane/gfx/Color.h"

namespace tirsane {

// The ellipse inscribed in its bounds.
class Ellipse : public OutlinedShape {
 public:
  Ellipse() : OutlinedShape(1) {}

  void OnDraw(gfx::Canvas& canvas) override;

 private:
};

}  // namespace tirsane
