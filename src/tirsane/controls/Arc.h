#pragma once

#include <optional>

#include "tirsane/gfx/Color.h"
#include "tirsane/gfx/Path.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

// An arc of the ellipse inscribed in its bounds, or a pie slice when Closed. Angles in degrees,
// 0 = three o'clock, positive = clockwise.
class Arc : public UiElement {
 public:
  float StartAngle() const { return startAngle_; }
  void SetStartAngle(float value) { startAngle_ = value; }
  // An open sweep of 360 or more is the whole ellipse; a closed one stops short of it.
  float SweepAngle() const { return sweepAngle_; }
  void SetSweepAngle(float value) { sweepAngle_ = value; }
  float StrokeWidth() const { return strokeWidth_; }
  void SetStrokeWidth(float value) { strokeWidth_ = value; }
  bool Closed() const { return closed_; }
  void SetClosed(bool value) { closed_ = value; }
  // Drawn only for a closed arc.
  const std::optional<gfx::Color>& Fill() const { return fill_; }
  void SetFill(std::optional<gfx::Color> value) { fill_ = value; }
  const std::optional<gfx::Color>& Stroke() const { return stroke_; }
  void SetStroke(std::optional<gfx::Color> value) { stroke_ = value; }

  void OnDraw(gfx::Canvas& canvas) override;
  // The arc or slice for the current bounds.
  gfx::Path BuildPath() const;

 private:
  float startAngle_ = -90;
  float sweepAngle_ = 270;
  float strokeWidth_ = 2;
  bool closed_ = false;
  std::optional<gfx::Color> fill_;
  std::optional<gfx::Color> stroke_;
};

}  // namespace tirsane
