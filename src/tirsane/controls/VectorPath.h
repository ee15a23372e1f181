#pragma once

#include <optional>
#include <string>

#include "tirsane/gfx/Color.h"
#include "tirsane/gfx/Path.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

// SVG path data scaled uniformly to fit and centred in its bounds; the outline keeps its on-screen
// width at any scale.
class VectorPath : public UiElement {
 public:
  const std::string& Data() const { return data_; }
  // Parsed at once; invalid data leaves no path and raises nothing.
  void SetData(std::string value);
  float StrokeWidth() const { return strokeWidth_; }
  void SetStrokeWidth(float value) { strokeWidth_ = value; }
  const std::optional<gfx::Color>& Fill() const { return fill_; }
  void SetFill(std::optional<gfx::Color> value) { fill_ = value; }
  const std::optional<gfx::Color>& Stroke() const { return stroke_; }
  void SetStroke(std::optional<gfx::Color> value) { stroke_ = value; }
  // The parsed path, or none.
  const std::optional<gfx::Path>& ParsedPath() const { return path_; }

  void OnDraw(gfx::Canvas& canvas) override;

 private:
  std::string data_;
  float strokeWidth_ = 1;
  std::optional<gfx::Color> fill_;
  std::optional<gfx::Color> stroke_;
  std::optional<gfx::Path> path_;
};

}  // namespace tirsane
