#pragma once

#include <optional>
#include <string>

#include "tirsane/controls/OutlinedShape.h"
#include "tirsane/gfx/Color.h"
#include "tirsane/gfx/Path.h"

namespace tirsane {

// SVG path data scaled uniformly to fit and centred in its bounds; the outline keeps its on-screen
// width at any scale.
class VectorPath : public OutlinedShape {
 public:
  VectorPath() : OutlinedShape(1) {}

  const std::string& Data() const { return data_; }
  // Parsed at once; invalid data leaves no path and raises nothing.
  void SetData(std::string value);
  // The parsed path, or none.
  const std::optional<gfx::Path>& ParsedPath() const { return path_; }

  void OnDraw(gfx::Canvas& canvas) override;

 private:
  std::string data_;
  std::optional<gfx::Path> path_;
};

}  // namespace tirsane
