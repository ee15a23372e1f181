#pragma once

#include <optional>
#include <span>
#include <vector>

#include "tirsane/gfx/Color.h"
#include "tirsane/gfx/Point.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane::charts {

// A small trend line without axes, for tiles and table cells. Takes no pointer input.
class Sparkline : public UiElement {
 public:
  Sparkline();

  // Oldest first.
  std::vector<double>& Values() {
    CheckDrawThread();
    return values_;
  }
  const std::vector<double>& Values() const { return values_; }
  void SetValues(std::span<const double> values) {
    CheckDrawThread();
    values_.assign(values.begin(), values.end());
  }
  float LineWidth() const { return lineWidth_; }
  void SetLineWidth(float value) { Assign(lineWidth_, value); }
  bool ShowFill() const { return showFill_; }
  void SetShowFill(bool value) { Assign(showFill_, value); }
  bool ShowLastPoint() const { return showLastPoint_; }
  void SetShowLastPoint(bool value) { Assign(showLastPoint_, value); }
  // None draws in the theme's accent.
  const std::optional<gfx::Color>& Color() const { return color_; }
  void SetColor(std::optional<gfx::Color> value) { Assign(color_, value); }

  // Where the line runs in the current bounds; empty when nothing is drawn.
  std::vector<gfx::Point> LinePoints() const;

  void OnDraw(gfx::Canvas& canvas) override;

 private:
  float Inset() const;

  std::vector<double> values_;
  float lineWidth_ = 1.5f;
  bool showFill_ = true;
  bool showLastPoint_ = true;
  std::optional<gfx::Color> color_;
};

}  // namespace tirsane::charts
