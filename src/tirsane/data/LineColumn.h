#pragma once

#include <memory>
#include <string>

#include "tirsane/data/ItemTemplate.h"
#include "tirsane/layout/GridLength.h"

namespace tirsane {

// One column of a line grid: its caption, its width and the template that makes and binds its cells
// (Bind receives the cell, the line and the column index).
struct LineColumn {
  std::string Header;
  GridLength Width = GridLength::Star(1);
  std::shared_ptr<const ItemTemplate> Cell;
};

}  // namespace tirsane
