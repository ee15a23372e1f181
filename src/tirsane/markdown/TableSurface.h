#pragma once

#include <memory>

#include "tirsane/markdown/PanSurface.h"

namespace tirsane {
class Grid;
}

namespace tirsane {

// A table's grid of cells, panned sideways when it is wider than the surface, with a rule under the
// header row.
class TableSurface : public PanSurface {
 public:
  explicit TableSurface(std::shared_ptr<tirsane::Grid> grid);

  tirsane::Grid& Grid() const { return *grid_; }

  // The resolved column widths plus the gaps between them.
  float ContentWidth() const override;
  void Layout() override;
  void OnDraw(gfx::Canvas& canvas) override;

 private:
  std::shared_ptr<tirsane::Grid> grid_;
};

}  // namespace tirsane
