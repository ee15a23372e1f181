#pragma once

#include <optional>
#include <vector>

#include "tirsane/controls/LineDirection.h"
#include "tirsane/gfx/Color.h"
#include "tirsane/gfx/Path.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

// A line across its bounds with a filled triangular head at either end.
class Arrow : public UiElement {
 public:
  LineDirection Direction() const { return direction_; }
  void SetDirection(LineDirection value) { Assign(direction_, value); }
  // 0 or less draws nothing.
  float StrokeWidth() const { return strokeWidth_; }
  void SetStrokeWidth(float value) { Assign(strokeWidth_, value); }
  float HeadLength() const { return headLength_; }
  void SetHeadLength(float value) { Assign(headLength_, value); }
  bool ArrowStart() const { return arrowStart_; }
  void SetArrowStart(bool value) { Assign(arrowStart_, value); }
  bool ArrowEnd() const { return arrowEnd_; }
  void SetArrowEnd(bool value) { Assign(arrowEnd_, value); }
  const std::optional<gfx::Color>& Stroke() const { return stroke_; }
  void SetStroke(std::optional<gfx::Color> value) { Assign(stroke_, value); }

  void OnDraw(gfx::Canvas& canvas) override;
  // The closed triangles of the heads for the current bounds: none for a shaft shorter than 0.001,
  // where there is no direction to point in.
  std::vector<gfx::Path> Heads() const;

 private:
  LineDirection direction_ = LineDirection::Horizontal;
  float strokeWidth_ = 2;
  float headLength_ = 10;
  bool arrowStart_ = false;
  bool arrowEnd_ = true;
  std::optional<gfx::Color> stroke_;
};

}  // namespace tirsane
