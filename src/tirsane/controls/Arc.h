#pragma once

#include <optional>

#include "tirsane/controls/OutlinedShape.h"
#include "tirsane/gfx/Color.h"
#include "tirsane/gfx/Path.h"

namespace tirsane {

// An arc of the ellipse inscribed in its bounds, or a pie slice when Closed. Angles in degrees,
// 0 = three o'clock, positive = clockwise.
class Arc : public OutlinedShape {
 public:
  Arc() : OutlinedShape(2) {}

  float StartAngle() const { return startAngle_; }
  void SetStartAngle(float value) { Assign(startAngle_, value); }
  // An open sweep of 360 or more is the whole ellipse; a closed one stops short of it.
  float SweepAngle() const { return sweepAngle_; }
  void SetSweepAngle(float value) { Assign(sweepAngle_, value); }
  bool Closed() const { return closed_; }
  void SetClosed(bool value) { Assign(closed_, value); }

  void OnDraw(gfx::Canvas& canvas) override;
  // The arc or slice for the current bounds.
  gfx::Path BuildPath() const;

 private:
  float startAngle_ = -90;
  float sweepAngle_ = 270;
  bool closed_ = false;
};

}  // namespace tirsane
